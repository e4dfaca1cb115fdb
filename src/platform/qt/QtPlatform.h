#pragma once
// The program's platform: Qt's event loop, settings, locale and folders, the
// system's file windows, and the sound device the program makes.
#include <functional>
#include <memory>

#include "platform/Platform.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtFiles.h"
#include "platform/qt/QtServices.h"

namespace poker {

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
  void closeBegins() override { budget_.start(); }
  [[noreturn]] void endProgramNow() override;

 private:
  QtFileStore files_;
  QtCommonDialogs dialogs_;
  MixingGenerator random_;
  CloseBudget budget_;  // before the store, which waits within it
  QtSettingsStore settings_{&budget_};
  QtNumberFormat numbers_;
  QtFolders folders_;  // before the sound device, which reads it
  std::unique_ptr<SoundDevice> sound_;
  QtEventLoop events_;
};

}  // namespace poker
