#pragma once
// What an output module offers the bench: one stream, opened once, that asks
// for float stereo frames whenever the sound server wants them. Each library
// lives in its own module (bench_soundout_<name>.so), loaded only when asked
// for, so that a run maps the libraries of one output and no other.
#include <string>

namespace soundout {

// Fills `frames` interleaved stereo float frames; called on the output's own
// thread (or the event loop, for Qt), one call at a time.
using Fill = void (*)(void* context, float* out, int frames);

struct Request {
  int rate = 48000;
  // What we would like the server to hold ahead, and each call to ask for;
  // 0: the library's own choice.
  int bufferFrames = 1920;
  int periodFrames = 480;
  Fill fill = nullptr;
  void* context = nullptr;
};

class Output {
 public:
  virtual ~Output() = default;  // closes the stream
  // The library's own figures: driver, buffer and period as granted.
  virtual std::string describe() const = 0;
  // Underruns the library reported, or -1 when it reports none.
  virtual long underruns() const { return -1; }
};

// The module's one entry point. Returns null and sets `error` (one line) when
// the output cannot be opened.
using Open = Output* (*)(const Request& request, std::string* error);
inline constexpr const char* kOpenEntry = "soundout_open";

}  // namespace soundout
