#include "platform/qt/LazySoundDevice.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <cstdio>

namespace poker {

LazySoundDevice::LazySoundDevice(Folders& folders, std::string modulePath)
    : folders_(folders), modulePath_(std::move(modulePath)) {}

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
    const QByteArray file = QFileInfo(path).absoluteFilePath().toLocal8Bit();
    // The module's own file, by its own name: the loader's words for a file
    // that is not there would name other files it tried.
    void* module = QFileInfo::exists(path) ? dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL) : nullptr;
    const auto make =
        module ? reinterpret_cast<MakeSoundDevice>(dlsym(module, kSoundModuleEntry)) : nullptr;
    if (!make) {
      const QByteArray why = !QFileInfo::exists(path) ? file + ": arquivo não encontrado"
                             : module                 ? file + ": não é o módulo de som"
                                                      : QByteArray(dlerror());
      std::fprintf(stderr, "PokerVORA: sem som: %s\n", why.constData());
      std::fflush(stderr);
      return;
    }
    device_.reset(make(&folders_));
  }
  device_->execute(command);
}

}  // namespace poker
