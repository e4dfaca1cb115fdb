// PulseAudio's asynchronous API: a threaded main loop and one playback stream
// whose write callback asks for what the server wants.
#include <pulse/error.h>
#include <pulse/thread-mainloop.h>
#include <pulse/context.h>
#include <pulse/stream.h>

#include <atomic>
#include <cstdio>

#include "Output.h"

namespace {

class PulseOutput : public soundout::Output {
 public:
  explicit PulseOutput(const soundout::Request& r) : request_(r) {}
  // The loop thread is stopped first, so no callback runs while the stream and context are
  // released. The loop is freed last because both were made on its API.
  ~PulseOutput() override {
    if (loop_) pa_threaded_mainloop_stop(loop_);
    if (stream_) {
      pa_stream_disconnect(stream_);
      pa_stream_unref(stream_);
    }
    if (context_) {
      pa_context_disconnect(context_);
      pa_context_unref(context_);
    }
    if (loop_) pa_threaded_mainloop_free(loop_);
  }

  bool open(std::string* error) {
    loop_ = pa_threaded_mainloop_new();
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "bench_soundout");
    pa_context_set_state_callback(context_, &PulseOutput::signal, this);
    // No server started on our behalf: without one, say so at once.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
      *error = pa_strerror(pa_context_errno(context_));
      return false;
    }
    // The loop is locked before it starts, so no state callback can signal before the waits below
    // begin. pa_threaded_mainloop_wait releases the lock while it sleeps.
    pa_threaded_mainloop_lock(loop_);
    pa_threaded_mainloop_start(loop_);
    // Each step runs only if the one before succeeded. On any failure the message is taken from
    // the context's last error code.
    bool ok = waitContext() && connectStream() && waitStream();
    if (ok) {
      if (const pa_buffer_attr* a = pa_stream_get_buffer_attr(stream_)) granted_ = *a;
    } else {
      *error = pa_strerror(pa_context_errno(context_));
    }
    pa_threaded_mainloop_unlock(loop_);
    return ok;
  }

  std::string describe() const override {
    char text[200];
    std::snprintf(text, sizeof text, "driver=pulse tlength_bytes=%u minreq_bytes=%u prebuf_bytes=%u",
                  granted_.tlength, granted_.minreq, granted_.prebuf);
    return text;
  }
  long underruns() const override { return underruns_; }

 private:
  // Each frame is 8 bytes, two 32-bit floats, so 1920 frames gives 15360. Zero or less gives
  // (uint32_t)-1, which the server reads as its own default.
  static uint32_t bytes(int frames) { return frames > 0 ? static_cast<uint32_t>(frames * 8) : static_cast<uint32_t>(-1); }
  // State callbacks only wake the thread waiting in waitContext or waitStream, which then rereads
  // the state itself.
  static void signal(pa_context*, void* self) {
    pa_threaded_mainloop_signal(static_cast<PulseOutput*>(self)->loop_, 0);
  }
  static void streamSignal(pa_stream*, void* self) {
    pa_threaded_mainloop_signal(static_cast<PulseOutput*>(self)->loop_, 0);
  }
  static void underflow(pa_stream*, void* self) { ++static_cast<PulseOutput*>(self)->underruns_; }
  // Runs on the loop thread with its lock held. Each pass borrows the server's buffer, trims it to
  // whole frames, has the mixer fill it in place and commits it. A remainder under 8 bytes is left
  // unasked, and a failed or empty begin_write ends the call.
  static void write(pa_stream* s, size_t wanted, void* self) {
    auto* out = static_cast<PulseOutput*>(self);
    while (wanted >= 8) {
      void* data = nullptr;
      size_t n = wanted;
      if (pa_stream_begin_write(s, &data, &n) < 0 || !data) return;
      n -= n % 8;
      out->request_.fill(out->request_.context, static_cast<float*>(data), static_cast<int>(n / 8));
      pa_stream_write(s, data, n, nullptr, 0, PA_SEEK_RELATIVE);
      wanted -= n;
    }
  }

  bool waitContext() {
    for (;;) {
      const pa_context_state_t state = pa_context_get_state(context_);
      if (state == PA_CONTEXT_READY) return true;
      if (!PA_CONTEXT_IS_GOOD(state)) return false;
      pa_threaded_mainloop_wait(loop_);
    }
  }
  bool connectStream() {
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, static_cast<uint32_t>(request_.rate), 2};
    stream_ = pa_stream_new(context_, "sound", &spec, nullptr);
    if (!stream_) return false;
    pa_stream_set_state_callback(stream_, &PulseOutput::streamSignal, this);
    pa_stream_set_write_callback(stream_, &PulseOutput::write, this);
    pa_stream_set_underflow_callback(stream_, &PulseOutput::underflow, this);
    // Only tlength, the buffer asked for, and minreq, the period, are set. maxlength, prebuf and
    // fragsize stay at the server's default.
    const pa_buffer_attr want{static_cast<uint32_t>(-1), bytes(request_.bufferFrames), static_cast<uint32_t>(-1),
                              bytes(request_.periodFrames), static_cast<uint32_t>(-1)};
    // Latency adjustment is asked for only when a buffer size was given; with 0 the server picks
    // everything.
    const auto flags = request_.bufferFrames > 0 ? PA_STREAM_ADJUST_LATENCY : PA_STREAM_NOFLAGS;
    return pa_stream_connect_playback(stream_, nullptr, &want, flags, nullptr, nullptr) == 0;
  }
  bool waitStream() {
    for (;;) {
      const pa_stream_state_t state = pa_stream_get_state(stream_);
      if (state == PA_STREAM_READY) return true;
      if (!PA_STREAM_IS_GOOD(state)) return false;
      pa_threaded_mainloop_wait(loop_);
    }
  }

  soundout::Request request_;
  pa_threaded_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  pa_buffer_attr granted_{};
  // Atomic because the underflow callback raises it on the loop thread while underruns() reads it
  // from another.
  std::atomic<long> underruns_{0};
};

}  // namespace

// On success the caller owns the result. On failure the half-opened output is deleted, and its
// destructor releases whatever open made.
extern "C" __attribute__((visibility("default"))) soundout::Output* soundout_open(const soundout::Request& r,
                                                                                  std::string* error) {
  auto* out = new PulseOutput(r);
  if (out->open(error)) return out;
  delete out;
  return nullptr;
}
