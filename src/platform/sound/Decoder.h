#pragma once
// A sound file read through FFmpeg, whatever its format or its name says:
// the first audio stream, as interleaved 16-bit stereo at the mix's rate.
// A file that is missing, unreadable, empty or holds no audio does not
// open; a file cut short or damaged gives what can be decoded of it.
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
  // The length the container gives, in seconds; negative when unknown.
  double seconds() const { return seconds_; }

 private:
  struct Impl;
  explicit Decoder(std::unique_ptr<Impl> impl, double seconds);
  bool refill();
  std::unique_ptr<Impl> impl_;
  double seconds_;
};

}  // namespace poker::sound
