#pragma once
// The voices that sound at one moment, summed into the output stream. A
// voice is one open file: a clip kept whole in memory (effects, jingles) or
// a stream the sound thread keeps filled ahead of the output (tracks). The
// output's thread calls mix(); the sound thread adds, pauses and removes
// voices. Both take the one lock briefly: nothing here reads a file or
// allocates while the output waits for samples.
//
// Nothing is cut mid-wave: a pause, stop or close fades its voice out over
// kFadeFrames and a resume fades it back in, while a play starts sharp at
// its first sample. The sum goes through a limiter, so that many voices at
// once never clip.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/sound/Decoder.h"

namespace poker::sound {

// Interleaved stereo 16-bit samples, the whole sound.
using Clip = std::vector<std::int16_t>;

// Samples decoded ahead of the output, in a ring of fixed size.
class Stream {
 public:
  explicit Stream(std::size_t capacityFrames);
  // Room for more frames, and the end of the file once the decoder is done.
  std::size_t room() const { return ring_.size() / 2 - frames_; }
  void push(const std::int16_t* samples, std::size_t frames);
  void endOfFile() { ended_ = true; }
  bool ended() const { return ended_; }
  std::size_t frames() const { return frames_; }
  // The next frames in one piece (up to the ring's end), and their taking.
  std::size_t readable(const std::int16_t** at) const;
  void consume(std::size_t frames);

 private:
  std::vector<std::int16_t> ring_;
  std::size_t readAt_ = 0;  // in frames
  std::size_t frames_ = 0;
  bool ended_ = false;
};

class Mixer {
 public:
  enum class Voice { None, Playing, Paused };

  // A fade in or out: short enough that a stop is silent at once to the
  // ear, long enough that the wave is not cut.
  static constexpr int kFadeFrames = kRate / 200;  // 5 ms
  // The most the sum may reach: just below full scale, where whatever the
  // output does to the samples after the mix still does not clip.
  static constexpr float kCeiling = 0.97f;
  // How fast the limiter's gain comes back once the peak has passed.
  static constexpr double kReleaseSeconds = 0.04;

  // The state of the file as the commands leave it: a voice fading out
  // after its stop is already None, and a new play of its file is a voice
  // of its own from the first sample.
  Voice state(const std::string& key) const;
  // A voice from the start of its sound, silent until released: a file
  // paused right after its play, in the same batch of commands, stays at
  // its start.
  void add(const std::string& key, std::shared_ptr<const Clip> clip);
  void add(const std::string& key, std::shared_ptr<Stream> stream);
  void release(const std::string& key);
  void release();
  // Fades out and holds; resume() fades back in from there.
  void pause(const std::string& key);
  void resume(const std::string& key);
  // Fades out and drops.
  void remove(const std::string& key);
  void removeAll();

  // Sums the playing voices into out (interleaved stereo, frames frames),
  // overwriting it. A voice that reaches its end is finished: its file is
  // closed, as if played to the end and stopped.
  void mix(float* out, int frames);

  // For the sound thread: a stream's room and its filling, under the lock
  // the output mixes with.
  std::size_t room(const Stream& s) const;
  void push(Stream& s, const std::int16_t* samples, std::size_t frames, bool endOfFile);
  // Takes out the voices that finished, faded out or were replaced, so that
  // their memory is freed on the sound thread, not the output's.
  void reapFinished();
  // The open files (not the voices still fading out after their stop).
  int voices() const;

 private:
  struct Entry {
    std::shared_ptr<const Clip> clip;
    std::shared_ptr<Stream> stream;
    std::size_t at = 0;  // a clip's next frame
    bool held = true;
    bool paused = false;
    bool leaving = false;  // stopped or closed: dropped once faded out
    bool sounded = false;  // a voice not yet heard needs no fade
    bool finished = false;
    int level = kFadeFrames;  // the fade's gain, in steps of 1/kFadeFrames
  };
  void insert(const std::string& key, Entry e);
  void leave(Entry&& e);
  void sound(Entry& v, float* out, std::size_t frames);
  void limit(float* out, std::size_t frames);

  mutable std::mutex mutex_;
  std::map<std::string, Entry> voices_;
  std::vector<Entry> leaving_;  // fading out after a stop, close or close all
  std::vector<Entry> gone_;     // removed while the output might hold them
  float gain_ = 1.0f;           // the limiter's, the output's thread's own
};

}  // namespace poker::sound
