#include "platform/qt/LazySoundDevice.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace poker {

// The folders the module's device sees: the game's, but for a command that
// waited for the module, which belongs to the folder of its own moment.
class LazySoundDevice::CommandFolders final : public Folders {
 public:
  explicit CommandFolders(Folders& game) : game_(game) {}
  std::string programFolder() override { return game_.programFolder(); }
  std::string currentFolder() override { return sentFrom ? *sentFrom : game_.currentFolder(); }
  void setCurrentFolder(const std::string& path) override { game_.setCurrentFolder(path); }
  static thread_local const std::string* sentFrom;

 private:
  Folders& game_;
};
thread_local const std::string* LazySoundDevice::CommandFolders::sentFrom = nullptr;

LazySoundDevice::LazySoundDevice(Folders& folders, std::string modulePath)
    : folders_(folders),
      modulePath_(std::move(modulePath)),
      commandFolders_(std::make_unique<CommandFolders>(folders)) {}

// The module stays loaded for the life of the process: the device's threads
// may still be ending in its code. A load still under way is waited for as
// long as the device itself would wait for its sound thread; past that, the
// program ends there and then, as the device's own end does: the game has
// closed, and the loader, which works on this object, cannot be left behind.
LazySoundDevice::~LazySoundDevice() {
  if (!loader_.joinable()) return;
  std::unique_lock lock(mutex_);
  auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(kEndMs);
  if (endBy_) limit = std::min(limit, *endBy_);
  if (!settledNow_.wait_until(lock, limit, [this] { return settled_; })) {
    std::fflush(nullptr);
    std::_Exit(0);
  }
  lock.unlock();
  loader_.join();
}

namespace {

// A verb and a path, as the device reads a command.
bool isPlay(const std::string& command) {
  const QString text = QString::fromStdString(command).trimmed();
  return text.contains(QLatin1Char(' ')) &&
         text.section(QLatin1Char(' '), 0, 0).compare(QLatin1String("play"), Qt::CaseInsensitive) == 0;
}

}  // namespace

void LazySoundDevice::execute(const std::string& command) {
  std::unique_lock lock(mutex_);
  if (settled_) {
    lock.unlock();
    if (device_) device_->execute(command);
    return;
  }
  if (!tried_) {
    // Before any file plays, nothing is open to pause, stop or close.
    if (!isPlay(command)) return;
    startLoading();
  }
  waiting_.emplace_back(command, folders_.currentFolder());
}

void LazySoundDevice::prepare() {
  std::lock_guard lock(mutex_);
  if (!tried_) startLoading();
}

void LazySoundDevice::startLoading() {
  tried_ = true;
  const QString path = modulePath_.empty()
                           ? QCoreApplication::applicationDirPath() + "/pokervora_sound.so"
                           : QString::fromStdString(modulePath_);
  loader_ = std::thread([this, path = QFileInfo(path).absoluteFilePath().toStdString()] { load(path); });
}

void LazySoundDevice::load(const std::string& path) {
  // The module's own file, by its own name: the loader's words for a file
  // that is not there would name other files it tried.
  const bool exists = QFileInfo::exists(QString::fromStdString(path));
  void* module = exists ? dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL) : nullptr;
  const auto make = module ? reinterpret_cast<MakeSoundDevice>(dlsym(module, kSoundModuleEntry)) : nullptr;
  std::unique_ptr<SoundDevice> device;
  if (make) {
    device.reset(make(commandFolders_.get()));
  } else {
    const std::string why = !exists ? path + ": arquivo não encontrado"
                            : module ? path + ": não é o módulo de som"
                                     : std::string(dlerror());
    std::fprintf(stderr, "PokerVORA: sem som: %s\n", why.c_str());
    std::fflush(stderr);
  }
  std::lock_guard lock(mutex_);
  if (device) {
    for (const auto& [command, folder] : waiting_) {
      CommandFolders::sentFrom = &folder;
      device->execute(command);
    }
    CommandFolders::sentFrom = nullptr;
  }
  waiting_.clear();
  device_ = std::move(device);
  if (device_ && endBy_) device_->endBy(*endBy_);
  settled_ = true;
  settledNow_.notify_all();
}

void LazySoundDevice::endBy(std::chrono::steady_clock::time_point deadline) {
  std::lock_guard lock(mutex_);
  endBy_ = deadline;
  if (device_) device_->endBy(deadline);
}

void LazySoundDevice::waitLoaded() {
  std::unique_lock lock(mutex_);
  settledNow_.wait(lock, [this] { return settled_ || !tried_; });
}

SoundDevice* LazySoundDevice::loaded() {
  std::lock_guard lock(mutex_);
  return device_.get();
}

}  // namespace poker
