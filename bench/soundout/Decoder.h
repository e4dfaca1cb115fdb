#pragma once
// A file of any format FFmpeg reads, decoded to interleaved float stereo at
// one rate, a piece at a time: enough for a streamed track and for an effect
// decoded once into memory.
#include <string>
#include <vector>

struct AVFormatContext;
struct AVCodecContext;
struct SwrContext;
struct AVPacket;
struct AVFrame;

namespace soundout {

class Decoder {
 public:
  Decoder() = default;
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
  ~Decoder();

  // False with `error` set when the file holds no sound FFmpeg can decode.
  bool open(const std::string& path, int rate, std::string* error);
  // Writes up to `frames` frames; fewer only at the end of the file.
  int read(float* out, int frames);
  // Back to the first frame, for a track that loops.
  bool rewind();

 private:
  bool decodeMore();  // converts the next decoded frame into pending_
  void close();

  AVFormatContext* format_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  SwrContext* resampler_ = nullptr;
  AVPacket* packet_ = nullptr;
  AVFrame* frame_ = nullptr;
  int stream_ = -1;
  int rate_ = 48000;
  bool drained_ = false;  // the decoder and resampler gave their last frames
  std::vector<float> pending_;
  size_t taken_ = 0;  // floats of pending_ already read
};

// A whole file in memory; empty with `error` set when it cannot be decoded.
std::vector<float> decodeAll(const std::string& path, int rate, std::string* error);

}  // namespace soundout
