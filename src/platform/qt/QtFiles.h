#pragma once
// Files and the system's file and message windows, through Qt.
#include "platform/Platform.h"

namespace poker {

class QtFileStore final : public FileStore {
 public:
  std::optional<std::string> readText(const std::string& path, std::size_t maxBytes,
                                      std::string& error) override;
  bool writeTextAtomically(const std::string& path, const std::string& text,
                           std::string& error) override;
};

// Modal over whichever window of the program is active.
class QtCommonDialogs final : public CommonDialogs {
 public:
  std::string askSaveFile(const std::string& title, const std::string& filter) override;
  std::string askOpenFile(const std::string& title, const std::string& filter) override;
  void showMessage(const std::string& title, const std::string& text) override;
};

}  // namespace poker
