#pragma once
// The voices that sound at one moment, summed into the output stream. A
// voice is one open file: a clip kept whole in memory (effects, jingles) or
// a stream the sound thread keeps filled ahead of the output (tracks). The
// output's thread calls mix(); the sound thread adds, pauses and removes
// voices. Both take the one lock briefly: nothing here reads a file or
// allocates while the output waits for samples.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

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
  // Adds up to `frames` frames into out; the frames it gave.
  std::size_t mixInto(float* out, std::size_t frames);

 private:
  std::vector<std::int16_t> ring_;
  std::size_t readAt_ = 0;  // in frames
  std::size_t frames_ = 0;
  bool ended_ = false;
};

class Mixer {
 public:
  enum class Voice { None, Playing, Paused };

  Voice state(const std::string& key) const;
  // A voice from the start of its sound, silent until released: a file
  // paused right after its play, in the same batch of commands, stays at
  // its start.
  void add(const std::string& key, std::shared_ptr<const Clip> clip);
  void add(const std::string& key, std::shared_ptr<Stream> stream);
  void release(const std::string& key);
  void release();
  void pause(const std::string& key);
  void resume(const std::string& key);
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
  // Takes out the voices that finished or were removed, so that their
  // memory is freed on the sound thread, not the output's.
  void reapFinished();
  int voices() const;

 private:
  struct Entry {
    std::shared_ptr<const Clip> clip;
    std::shared_ptr<Stream> stream;
    std::size_t at = 0;  // a clip's next frame
    bool held = true;
    bool paused = false;
    bool finished = false;
  };
  void insert(const std::string& key, Entry e);

  mutable std::mutex mutex_;
  std::map<std::string, Entry> voices_;
  std::vector<Entry> gone_;  // removed while the output might hold them
};

}  // namespace poker::sound
