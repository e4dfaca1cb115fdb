#pragma once
// The program's sound device, loaded when sound is turned on or, failing
// that, on its first "Play": the decoders and the output cost start-up time
// and memory that a game with its sound off never needs. The device lives in
// a module beside the program; until a file is played no command has
// anything to act on, so the others are dropped. The module loads on a
// thread of its own (a hundred libraries, up to a fifth of a second): the
// game goes on, and the commands sent meanwhile reach the device once it is
// there. Loaded as sound is turned on, it is there before the first play. A module that cannot be loaded is told once on
// stderr, and the game plays on in silence.
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Platform.h"

namespace poker {

// The module's one entry point, a plain C name so that it can be looked up.
using MakeSoundDevice = SoundDevice* (*)(Folders* folders);
inline constexpr const char* kSoundModuleEntry = "pokervora_make_sound_device";

class LazySoundDevice final : public SoundDevice {
 public:
  // folders: where the commands' relative paths start. modulePath: the
  // module's file; "" for the one beside the program.
  explicit LazySoundDevice(Folders& folders, std::string modulePath = {});
  // Waits for a load still under way, up to kEndMs or the close's deadline;
  // past that, ends the program there and then.
  ~LazySoundDevice() override;
  LazySoundDevice(const LazySoundDevice&) = delete;
  LazySoundDevice& operator=(const LazySoundDevice&) = delete;

  void execute(const std::string& command) override;
  // Starts loading the module, if it was not tried yet.
  void prepare() override;
  void endBy(std::chrono::steady_clock::time_point deadline) override;

  // Waits until the module is loaded, or failed to load (tests).
  void waitLoaded();
  // The device the module made, once a file was played and the module
  // loaded; null before, or when the module could not be loaded.
  SoundDevice* loaded();

 private:
  class CommandFolders;
  void startLoading();  // under mutex_
  void load(const std::string& path);

  Folders& folders_;
  std::string modulePath_;
  std::unique_ptr<CommandFolders> commandFolders_;
  std::mutex mutex_;
  std::condition_variable settledNow_;
  bool tried_ = false;
  bool settled_ = false;  // loaded or failed: device_ changes no more
  // Commands sent while the module loads, each with the folder of its moment.
  std::vector<std::pair<std::string, std::string>> waiting_;
  std::unique_ptr<SoundDevice> device_;
  std::optional<std::chrono::steady_clock::time_point> endBy_;  // for a device still loading
  std::thread loader_;
};

// The program's sound device, as its platform makes it.
inline std::unique_ptr<SoundDevice> makeProgramSound(Folders& folders) {
  return std::make_unique<LazySoundDevice>(folders);
}

}  // namespace poker
