#pragma once
// The program's platform: Qt's event loop, settings, locale and folders.
#include <QElapsedTimer>
#include <QLocale>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/Platform.h"
#include "platform/qt/QtFiles.h"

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

class QtPlatform final : public Platform {
 public:
  // The sound device is made by the program, given the folders its
  // commands' paths start from.
  using SoundMaker = std::function<std::unique_ptr<SoundDevice>(Folders&)>;
  explicit QtPlatform(const SoundMaker& makeSound);
  // A device that reads no paths (it records, or is silent).
  explicit QtPlatform(std::unique_ptr<SoundDevice> sound);
  ~QtPlatform() override;
  Random& random() override { return random_; }
  SettingsStore& settings() override { return settings_; }
  NumberFormat& numbers() override { return numbers_; }
  SoundDevice& sound() override { return *sound_; }
  Folders& folders() override { return folders_; }
  EventLoop& events() override { return events_; }
  FileStore& files() override { return files_; }
  CommonDialogs& dialogs() override { return dialogs_; }
  ProgramVersion version() override;
  [[noreturn]] void endProgramNow() override;

 private:
  QtFileStore files_;
  QtCommonDialogs dialogs_;
  MixingGenerator random_;
  QtSettingsStore settings_;
  QtNumberFormat numbers_;
  QtFolders folders_;  // before the sound device, which reads it
  std::unique_ptr<SoundDevice> sound_;
  QtEventLoop events_;
};

}  // namespace poker
