#pragma once
#include "platform/Platform.h"

namespace poker {

// A sound device for a machine that plays nothing.
class SilentSoundDevice final : public SoundDevice {
 public:
  void execute(const std::string&) override {}
};

}  // namespace poker
