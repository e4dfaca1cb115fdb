#pragma once
// The program's sound device, loaded on its first "Play": the media library
// and its backend cost start-up time and memory that a game with its sound
// off never needs. The device lives in a module beside the program; until a
// file is played no command has anything to act on, so the others are
// dropped. A module that cannot be loaded is told once on stderr, and the
// game plays on in silence.
#include <memory>
#include <string>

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
  ~LazySoundDevice() override;
  LazySoundDevice(const LazySoundDevice&) = delete;
  LazySoundDevice& operator=(const LazySoundDevice&) = delete;

  void execute(const std::string& command) override;

  // The device the module made, once a file was played; null before, or
  // when the module could not be loaded.
  SoundDevice* loaded() const { return device_.get(); }

 private:
  Folders& folders_;
  std::string modulePath_;
  bool tried_ = false;
  std::unique_ptr<SoundDevice> device_;
};

// The program's sound device, as its platform makes it.
inline std::unique_ptr<SoundDevice> makeProgramSound(Folders& folders) {
  return std::make_unique<LazySoundDevice>(folders);
}

}  // namespace poker
