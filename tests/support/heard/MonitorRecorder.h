#pragma once
// What the sound server's output sounds like, recorded from its monitor: the
// mix of every stream a program plays, as a player would hear it. Each
// sample gets its time on the monotonic clock (CLOCK_MONOTONIC), the clock
// the command logs are written with.
#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace poker::heard {

// Now on the monotonic clock, in milliseconds.
double monotonicMs();

// A recording: mono samples at `rate`, and when each read of them arrived.
struct Recording {
  struct Read {
    std::size_t endSample = 0;  // the samples read so far, after this read
    double atMs = 0;            // monotonic milliseconds when it arrived
  };
  int rate = 48000;
  std::vector<std::int16_t> samples;
  std::vector<Read> reads;

  // The monotonic time (ms) when sample k sounded: when the server mixed
  // it, as an output with no buffer of its own would play it. A read
  // arrives some delay after its samples were mixed; the read least delayed
  // among those near sample k gives the best estimate.
  double timeOf(double sample) const;
  double startMs() const { return timeOf(0); }
  double endMs() const { return timeOf(static_cast<double>(samples.size())); }

  // Works out the samples' times from the reads, once all are in (the
  // recorder does it; a recording read back from files needs it).
  void settle();

 private:
  std::vector<double> offsetMs_;  // per second of samples: the best offset
};

class MonitorRecorder {
 public:
  // sink: the sound server's output whose monitor is recorded (the tests'
  // private server names its one output "silence"); rate: the samples a
  // second recorded, the server resampling its output to them if need be.
  explicit MonitorRecorder(std::string sink = "silence", int rate = kRate);
  ~MonitorRecorder();
  MonitorRecorder(const MonitorRecorder&) = delete;
  MonitorRecorder& operator=(const MonitorRecorder&) = delete;

  // Starts the recorder program (pacat) and waits until its first samples
  // arrive, at most timeoutMs. False with a reason in `error`.
  bool start(std::string& error, int timeoutMs = 10000);
  // Ends the recording and returns it.
  Recording stop();

  static constexpr int kRate = 48000;

 private:
  void readAll(int fd);

  std::string sink_;
  int rate_;
  pid_t pid_ = -1;
  int errFd_ = -1;
  std::thread reader_;
  std::mutex mutex_;
  Recording recording_;
  std::atomic<bool> started_{false};
  std::atomic<bool> ended_{false};
};

}  // namespace poker::heard
