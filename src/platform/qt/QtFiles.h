#pragma once
// Files read and written through Qt Core.
#include "platform/Platform.h"

namespace poker {

class QtFileStore final : public FileStore {
 public:
  std::optional<std::string> readText(const std::string& path, std::size_t maxBytes,
                                      std::string& error) override;
  bool writeTextAtomically(const std::string& path, const std::string& text,
                           std::string& error) override;
};

}  // namespace poker
