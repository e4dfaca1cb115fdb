#include "platform/qt/LazySoundDevice.h"

#include <QCoreApplication>
#include <QLibrary>
#include <cstdio>

#include "platform/qt/QtSoundDevice.h"

namespace poker {

LazySoundDevice::LazySoundDevice(Folders& folders, std::string modulePath)
    : folders_(folders), modulePath_(std::move(modulePath)) {
  // At start-up, while the program has one thread: by the first sound others
  // run, and the module's own call then finds the choice made.
  chooseMediaBackend();
}

// The module stays loaded for the life of the process: its code may still
// run from the event loop after the device is gone.
LazySoundDevice::~LazySoundDevice() = default;

namespace {

// A verb and a path, as the device reads a command.
bool isPlay(const std::string& command) {
  const QString text = QString::fromStdString(command).trimmed();
  return text.contains(QLatin1Char(' ')) &&
         text.section(QLatin1Char(' '), 0, 0).compare(QLatin1String("play"), Qt::CaseInsensitive) == 0;
}

}  // namespace

void LazySoundDevice::execute(const std::string& command) {
  if (!device_) {
    // Before any file plays, nothing is open to pause, stop or close.
    if (tried_ || !isPlay(command)) return;
    tried_ = true;
    const QString path = modulePath_.empty()
                             ? QCoreApplication::applicationDirPath() + "/pokervora_sound.so"
                             : QString::fromStdString(modulePath_);
    QLibrary module(path);
    const auto make = reinterpret_cast<MakeSoundDevice>(module.resolve(kSoundModuleEntry));
    if (!make) {
      std::fprintf(stderr, "PokerVORA: sem som: %s\n", module.errorString().toLocal8Bit().constData());
      std::fflush(stderr);
      return;
    }
    device_.reset(make(&folders_));
  }
  device_->execute(command);
}

}  // namespace poker
