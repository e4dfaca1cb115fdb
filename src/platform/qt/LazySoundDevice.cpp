#include "platform/qt/LazySoundDevice.h"

#include "platform/qt/QtSoundDevice.h"

#include <QCoreApplication>
#include <QLibrary>
#include <cctype>
#include <cstdio>

namespace poker {

LazySoundDevice::LazySoundDevice(std::string modulePath) : modulePath_(std::move(modulePath)) {
  // At start-up, while the program has one thread: by the first sound others
  // run, and the module's own call then finds the choice made.
  chooseMediaBackend();
}

// The module stays loaded for the life of the process: its code may still
// run from the event loop after the device is gone.
LazySoundDevice::~LazySoundDevice() = default;

namespace {

bool isPlay(const std::string& command) {
  std::size_t i = command.find_first_not_of(' ');
  if (i == std::string::npos || command.size() - i < 5) return false;
  for (const char c : std::string("play")) {
    if (std::tolower(static_cast<unsigned char>(command[i])) != c) return false;
    ++i;
  }
  return command[i] == ' ';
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
    device_.reset(make());
  }
  device_->execute(command);
}

}  // namespace poker
