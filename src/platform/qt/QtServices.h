#pragma once
// The program's services over Qt Core: settings, number formats, folders and
// the event loop. No widget here: the tests' platform stands on these too.
#include <QElapsedTimer>
#include <QLocale>
#include <QObject>
#include <QTimer>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Platform.h"

namespace poker {

class QtSettingsStore final : public SettingsStore {
 public:
  std::string read(const std::string& app, const std::string& section,
                   const std::string& key) override;
  void write(const std::string& app, const std::string& section, const std::string& key,
             const std::string& value) override;
};

class QtNumberFormat final : public NumberFormat {
 public:
  explicit QtNumberFormat(QLocale locale = QLocale::system());
  std::string format(double value, std::string_view pattern) override;
  std::string singleToText(float value) override;
  std::optional<float> textToSingle(std::string_view text) override;
  bool isNumeric(std::string_view text) override;

 private:
  QLocale locale_;
};

// The folder the sound commands' paths start from is the game's own: it
// starts as the process's current folder, and changing it moves nothing else
// (a file window still opens where the player last was).
class QtFolders final : public Folders {
 public:
  QtFolders();
  std::string programFolder() override;
  std::string currentFolder() override;
  void setCurrentFolder(const std::string& path) override;

 private:
  std::string current_;
};

// Blocks in Qt's event processing; one precise single-shot timer stands for
// whichever game timer is due next.
class QtEventLoop final : public QObject, public EventLoop {
  Q_OBJECT
 public:
  QtEventLoop();
  void attach(TimerSource* source) override;
  std::int64_t now() override;
  void timersChanged() override;
  void processEvents() override;

 private:
  void fire();
  TimerSource* source_ = nullptr;
  QTimer wake_;
  QElapsedTimer clock_;
};

}  // namespace poker
