#pragma once
// The job every output is measured with: one streamed track that loops, and
// two effects decoded once, each replayed every `every` frames, the second
// half a period after the first, so that they overlap each other and the
// track. Plays are placed on the output's own frame clock, so what the
// monitor hears can be matched to what was sent.
#include <atomic>
#include <chrono>
#include <vector>

#include "Decoder.h"

namespace soundout {

class Mixer {
 public:
  Mixer(Decoder& music, std::vector<float> effectA, std::vector<float> effectB, long every);

  // No play starts after this, so that every play sent is heard before the
  // stream closes; from any thread.
  void endPlays() { ending_ = true; }

  void fill(float* out, int frames);
  static void fillThunk(void* mixer, float* out, int frames) { static_cast<Mixer*>(mixer)->fill(out, frames); }

  // Read after the output is closed.
  long plays(int effect) const { return plays_[effect]; }
  long frames() const { return frames_; }
  long calls() const { return calls_; }
  double maxGapMs() const { return maxGapMs_; }  // longest wait between two calls
  bool musicBroken() const { return musicBroken_; }

 private:
  struct Voice {
    const std::vector<float>* clip = nullptr;
    long start = 0;  // output frame of its first sample
  };

  Decoder& music_;
  std::vector<float> effects_[2];
  long every_;
  std::atomic<bool> ending_{false};
  std::vector<Voice> voices_;
  long frames_ = 0;
  long plays_[2] = {0, 0};
  long calls_ = 0;
  double maxGapMs_ = 0;
  bool musicBroken_ = false;
  std::chrono::steady_clock::time_point lastCall_;
};

}  // namespace soundout
