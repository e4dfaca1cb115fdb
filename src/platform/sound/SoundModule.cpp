// The sound device as a module the program loads when it first plays a file.
#include "platform/qt/LazySoundDevice.h"
#include "platform/sound/MixSoundDevice.h"

extern "C" __attribute__((visibility("default"))) poker::SoundDevice* pokervora_make_sound_device(
    poker::Folders* folders) {
  return new poker::sound::MixSoundDevice(folders);
}
