#pragma once
// A sound file read through FFmpeg, whatever its format or its name says:
// the first audio stream, as interleaved 16-bit stereo at the mix's rate.
// A file that is missing, unreadable, empty or holds no audio does not
// open; a file cut short or damaged gives what can be decoded of it.
//
// Whatever the file says or holds, reading it costs bounded memory and
// time: samples come out a chunk at a time however the rates compare, a
// change of rate, channels or sample format midway is followed, and a file
// that reads on without giving sound ends there.
#include <cstdint>
#include <memory>
#include <string>

namespace poker::sound {

inline constexpr int kRate = 44100;  // the sound server's own default
inline constexpr int kChannels = 2;

class Decoder {
 public:
  // Null when the file holds no audio that can be decoded.
  static std::unique_ptr<Decoder> open(const std::string& path);
  ~Decoder();
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  // Up to `frames` frames into out (kChannels samples a frame); fewer only
  // at the end of the file, where it gives 0.
  int read(std::int16_t* out, int frames);
  // The length the container gives, in seconds; negative when unknown. A
  // claim only: the file may hold more or less.
  double seconds() const { return seconds_; }
  // Bytes read from the file so far.
  std::int64_t bytesRead() const;

  // Frames one refill holds at most, whatever the file's rate.
  static constexpr int kChunkFrames = 4096;
  // Bytes read with no sound coming out after which the file ends there:
  // a sound gives some every few kilobytes; a file of zeros or noise
  // under a sound's name would otherwise be read to its end.
  static constexpr std::int64_t kIdleBytes = 4 << 20;
  // Changes of format after which the file ends there: a real file joins a
  // few; a damaged one flips at every frame, each costing a new resampler.
  static constexpr int kMostChanges = 32;
  // Rates above this are no sound (and would size a huge resampling filter).
  static constexpr int kMostRate = 768000;

 private:
  struct Impl;
  explicit Decoder(std::unique_ptr<Impl> impl, double seconds);
  bool refill();
  std::unique_ptr<Impl> impl_;
  double seconds_;
};

}  // namespace poker::sound
