/*
 * Records the sound server's monitor by running pacat and reading its raw 16-bit little-endian
 * mono output on a reader thread, stamping each read with the monotonic time it arrived. start()
 * spawns the program with its stderr kept in a nameless temporary file, then waits until readAll()
 * reports the first samples. stop() ends the program, joins the reader, takes the recording from
 * under the mutex and settles it. settle() turns the read times into one offset per second of
 * samples, which timeOf() adds to a sample's own position to give when it sounded.
 */
#include "MonitorRecorder.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "Spawn.h"

namespace poker::heard {

// Seconds and nanoseconds joined into milliseconds: 12 s and 500000 ns give 12000.5.
double monotonicMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

namespace {

// How many seconds of reads on either side of a sample choose its offset:
// enough that some read came with almost no delay, short enough that a
// lost stretch of samples is soon made up.
constexpr int kOffsetWindowS = 5;

}  // namespace

void Recording::settle() {
  // One entry per whole or started second: 100000 samples at 48000 give 3 entries.
  const std::size_t seconds = samples.size() / rate + 1;
  const double none = std::numeric_limits<double>::infinity();
  std::vector<double> best(seconds, none);
  // A read brings the block the server has just mixed: its first sample is
  // taken to sound as it arrives, so that no delay is ever under-estimated.
  std::size_t begin = 0;
  for (const Read& r : reads) {
    // A read's arrival minus where its first sample lies on the recording's own clock: a block
    // starting at sample 96000 (2000 ms at 48000) that arrives at 5010 ms gives 3010; each second
    // keeps its smallest, the least delayed read.
    const double offset = r.atMs - static_cast<double>(begin) * 1000.0 / rate;
    double& b = best[std::min(seconds - 1, begin / rate)];
    b = std::min(b, offset);
    begin = r.endSample;
  }
  offsetMs_.assign(seconds, none);
  // Each second takes the smallest offset of the 11 seconds around it, so a second with no read of
  // its own still gets one; it stays infinite only with no read within 5 s.
  for (std::size_t s = 0; s < seconds; ++s) {
    const std::size_t from = s >= kOffsetWindowS ? s - kOffsetWindowS : 0;
    const std::size_t to = std::min(seconds, s + kOffsetWindowS + 1);
    for (std::size_t i = from; i < to; ++i) offsetMs_[s] = std::min(offsetMs_[s], best[i]);
  }
}

double Recording::timeOf(double sample) const {
  // Before settle() there are no offsets, and every time is 0.
  if (offsetMs_.empty()) return 0;
  // Samples past the last second use the last second's offset, negative ones the first's.
  const auto s = std::min(offsetMs_.size() - 1, static_cast<std::size_t>(std::max(0.0, sample) / rate));
  return offsetMs_[s] + sample * 1000.0 / rate;
}

MonitorRecorder::MonitorRecorder(std::string sink, int rate) : sink_(std::move(sink)), rate_(rate) {}

MonitorRecorder::~MonitorRecorder() {
  if (pid_ > 0) stop();
}

bool MonitorRecorder::start(std::string& error, int timeoutMs) {
  int out[2];
  // O_CLOEXEC keeps both pipe ends out of the child; only the dup2 onto its stdout reaches it.
  if (pipe2(out, O_CLOEXEC) != 0) {
    error = "no pipe";
    return false;
  }
  // The file is unlinked at once but stays open, holding pacat's messages for the error text; if
  // mkstemp fails, errFd_ is -1 and pacat shares this process's stderr.
  char errName[] = "/tmp/heard-pacat-XXXXXX";
  errFd_ = mkstemp(errName);
  if (errFd_ >= 0) unlink(errName);
  pid_ = spawnProgram({"pacat", "-r", "-d", sink_ + ".monitor", "--raw", "--format=s16le",
                       "--rate=" + std::to_string(rate_), "--channels=1", "--latency-msec=10"},
                      out[1], errFd_, error);
  // Without closing the parent's write end, read() would never see end of file after pacat exits.
  close(out[1]);
  if (pid_ < 0) {
    close(out[0]);
    return false;
  }
  recording_.rate = rate_;
  reader_ = std::thread([this, fd = out[0]] { readAll(fd); });
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  // Ends early when the reader hits end of file, meaning pacat has already exited.
  while (!started_ && !ended_ && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  if (started_) return true;
  // pid_ becomes -1 so stop() does not signal it again; the error text is read before stop()
  // closes errFd_.
  kill(pid_, SIGTERM);
  waitProgram(pid_);
  pid_ = -1;
  error = "the recorder gave no sound";
  if (errFd_ >= 0) {
    char text[512] = {};
    const ssize_t n = pread(errFd_, text, sizeof text - 1, 0);
    if (n > 0) error += ": " + std::string(text, static_cast<std::size_t>(n));
  }
  stop();
  return false;
}

void MonitorRecorder::readAll(int fd) {
  std::vector<char> buffer(1 << 16);
  std::string carry;  // an odd byte left from the last read
  for (;;) {
    const ssize_t n = read(fd, buffer.data(), buffer.size());
    // Timed right after read() returns, before any decoding, to stay close to the arrival.
    const double at = monotonicMs();
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    // Little-endian pairs: bytes 0x34 0x12 give 0x1234; an odd last byte waits in carry for the
    // next read.
    carry.append(buffer.data(), static_cast<std::size_t>(n));
    const std::size_t whole = carry.size() / 2;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      auto& s = recording_.samples;
      const std::size_t old = s.size();
      s.resize(old + whole);
      for (std::size_t i = 0; i < whole; ++i)
        s[old + i] = static_cast<std::int16_t>(static_cast<unsigned char>(carry[2 * i]) |
                                               (static_cast<unsigned char>(carry[2 * i + 1]) << 8));
      // endSample is where the next read's block begins in settle().
      recording_.reads.push_back({s.size(), at});
    }
    carry.erase(0, whole * 2);
    if (whole > 0) started_ = true;
  }
  close(fd);
  ended_ = true;
}

// Safe to call twice: the second call finds nothing to end and returns an empty settled recording.
Recording MonitorRecorder::stop() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitProgram(pid_);
    pid_ = -1;
  }
  if (reader_.joinable()) reader_.join();
  if (errFd_ >= 0) {
    close(errFd_);
    errFd_ = -1;
  }
  std::lock_guard<std::mutex> lock(mutex_);
  Recording out = std::move(recording_);
  recording_ = Recording{};
  out.settle();
  return out;
}

}  // namespace poker::heard
