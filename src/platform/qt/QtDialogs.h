#pragma once
// The system's file and message windows, through Qt Widgets.
#include "platform/Platform.h"

namespace poker {

// Modal over whichever window of the program is active.
class QtCommonDialogs final : public CommonDialogs {
 public:
  std::string askSaveFile(const std::string& title, const std::string& filter) override;
  std::string askOpenFile(const std::string& title, const std::string& filter) override;
  void showMessage(const std::string& title, const std::string& text) override;
};

}  // namespace poker
