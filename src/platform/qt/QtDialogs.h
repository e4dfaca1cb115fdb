#pragma once
// The system's file and message windows, through Qt Widgets.
#include <QString>

#include "platform/Platform.h"

namespace poker {

// Modal over whichever window of the program is active. The save and the
// load window both open in the folder the player was last in with either;
// the first one in his documents folder (his home folder without one).
class QtCommonDialogs final : public CommonDialogs {
 public:
  std::string askSaveFile(const std::string& title, const std::string& filter) override;
  std::string askOpenFile(const std::string& title, const std::string& filter) override;
  void showMessage(const std::string& title, const std::string& text) override;

 private:
  QString lastFolder_;  // empty until a file window has closed
};

}  // namespace poker
