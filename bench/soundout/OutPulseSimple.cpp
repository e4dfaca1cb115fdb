// PulseAudio's simple API: blocking writes on a thread of our own.
#include <pulse/error.h>
#include <pulse/simple.h>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include "Output.h"

namespace {

class PulseSimpleOutput : public soundout::Output {
 public:
  explicit PulseSimpleOutput(const soundout::Request& r) : request_(r) {
    if (request_.periodFrames <= 0) request_.periodFrames = 1024;  // our own pace, as the library has none
  }
  // stop_ is set and the writer joined before the stream is freed, because the writer uses the
  // stream. The thread ends once its current blocking write returns.
  ~PulseSimpleOutput() override {
    stop_ = true;
    if (writer_.joinable()) writer_.join();
    if (stream_) pa_simple_free(stream_);
  }

  bool open(std::string* error) {
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, static_cast<uint32_t>(request_.rate), 2};
    // These are the same fields as the asynchronous output: tlength is the buffer, minreq the
    // period, at 8 bytes a frame, and the rest is the server default. They are passed only when a
    // buffer was asked for.
    attr_ = {static_cast<uint32_t>(-1), bytes(request_.bufferFrames), static_cast<uint32_t>(-1),
             bytes(request_.periodFrames), static_cast<uint32_t>(-1)};
    int code = 0;
    stream_ = pa_simple_new(nullptr, "bench_soundout", PA_STREAM_PLAYBACK, nullptr, "sound", &spec, nullptr,
                            request_.bufferFrames > 0 ? &attr_ : nullptr, &code);
    if (!stream_) {
      *error = pa_strerror(code);
      return false;
    }
    // The writer starts only once the stream exists. It runs until destruction or a failed write.
    writer_ = std::thread([this] { write(); });
    return true;
  }

  std::string describe() const override {
    // The simple API does not say what the server granted: what was asked.
    char text[200];
    if (request_.bufferFrames > 0)
      std::snprintf(text, sizeof text, "driver=pulse-simple period_frames=%d tlength_bytes=%u (asked)",
                    request_.periodFrames, attr_.tlength);
    else
      std::snprintf(text, sizeof text, "driver=pulse-simple period_frames=%d tlength=default", request_.periodFrames);
    return text;
  }

 private:
  static uint32_t bytes(int frames) { return frames > 0 ? static_cast<uint32_t>(frames * 8) : static_cast<uint32_t>(-1); }

  // pa_simple_write blocks until the server takes the piece, so the server paces the fill calls at
  // periodFrames each. With the default 1024 frames at 48000 Hz, that is a call about every 21 ms.
  void write() {
    std::vector<float> piece(request_.periodFrames * 2);
    while (!stop_) {
      request_.fill(request_.context, piece.data(), request_.periodFrames);
      if (pa_simple_write(stream_, piece.data(), piece.size() * sizeof(float), nullptr) < 0) break;
    }
  }

  soundout::Request request_;
  pa_simple* stream_ = nullptr;
  pa_buffer_attr attr_{};
  std::atomic<bool> stop_{false};
  std::thread writer_;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) soundout::Output* soundout_open(const soundout::Request& r,
                                                                                  std::string* error) {
  auto* out = new PulseSimpleOutput(r);
  if (out->open(error)) return out;
  delete out;
  return nullptr;
}
