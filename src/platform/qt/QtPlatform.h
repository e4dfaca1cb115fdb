#pragma once
// The program's platform: Qt's event loop, settings, locale and folders.
#include <QElapsedTimer>
#include <QLocale>
#include <QObject>
#include <QTimer>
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

class QtFolders final : public Folders {
 public:
  std::string programFolder() override;
  std::string currentFolder() override;
  void setCurrentFolder(const std::string& path) override;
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
  // The sound device is given by the program; it may be silent.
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
  std::unique_ptr<SoundDevice> sound_;
  QtFolders folders_;
  QtEventLoop events_;
};

}  // namespace poker
