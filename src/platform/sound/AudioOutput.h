#pragma once
// One stream to the sound server, opened once and kept open: it asks for
// samples at its own pace from a thread of its own.
#include <functional>
#include <memory>

namespace poker::sound {

class AudioOutput {
 public:
  // Fills `frames` frames of interleaved float stereo at kRate.
  using Fill = std::function<void(float* out, int frames)>;
  virtual ~AudioOutput() = default;
  // False when there is no output to play into (no server, no device).
  virtual bool open(Fill fill) = 0;
};

// The output through SDL's audio: the sound server where there is one.
std::unique_ptr<AudioOutput> makeSdlOutput();

}  // namespace poker::sound
