// The sound device as a module the program loads when it first plays a file.
#include "platform/qt/LazySoundDevice.h"
#include "platform/qt/ThreadedSoundDevice.h"

extern "C" Q_DECL_EXPORT poker::SoundDevice* pokervora_make_sound_device(poker::Folders* folders) {
  return new poker::ThreadedSoundDevice(folders);
}
