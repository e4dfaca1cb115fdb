/*
 * Measures how much the machine itself stalls a program, and how long a fixed job takes after a
 * long sleep. Up to four watcher threads, each pinned to a processor where possible, sleep one
 * millisecond at a time and note each stretch they overslept. One more thread sleeps 700 ms
 * between timed runs of a small memory job. The threads share only done_ and, under mutex_,
 * overslept_ and figures_, and each writes its results once as it ends. stop joins them all, then
 * keeps only the stretches every watcher overslept that last at least minMs; writeFigures and
 * readFigures carry the figures as text lines.
 */
#include "MachineWatch.h"

#include <pthread.h>
#include <sched.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>

#include "MonitorRecorder.h"

namespace poker::heard {

namespace {

constexpr double kSleepMs = 1;
// An oversleep shorter than this is the scheduler's ordinary slack.
constexpr double kOversleepMs = 3;
// How long the wake thread sleeps before each timed job.
constexpr int kWakeEveryMs = 700;

// The stretches common to two sorted lists of stretches.
std::vector<Span> common(const std::vector<Span>& a, const std::vector<Span>& b) {
  // Both lists must be sorted and free of overlaps; a two-pointer walk advances whichever stretch
  // ends first, so each pair is compared once. Example: a = {0,10},{20,30} and b = {5,25} give
  // {5,10}, then {20,25}.
  std::vector<Span> out;
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const double from = std::max(a[i].fromMs, b[j].fromMs);
    const double to = std::min(a[i].toMs, b[j].toMs);
    // Stretches that only touch or miss each other give from >= to and are dropped.
    if (from < to) out.push_back({from, to});
    (a[i].toMs < b[j].toMs ? i : j)++;
  }
  return out;
}

// Reads and writes a quarter of a megabyte: a fraction of a millisecond.
std::uint64_t job(std::vector<std::uint64_t>& memory) {
  std::uint64_t sum = 0;
  // Each word is overwritten with a multiply-add of itself and summed, so every pass reads and
  // writes all of memory; callers feed the sum to a volatile so the work is kept.
  for (std::uint64_t& v : memory) sum += v = v * 6364136223846793005ULL + 1;
  return sum;
}

}  // namespace

MachineWatch::MachineWatch() {
  // hardware_concurrency may report 0; at least one processor is assumed.
  const int cpus = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  const int watchers = std::min(4, cpus);
  // Sized before any thread starts, so each watcher writes only its own slot.
  overslept_.resize(static_cast<std::size_t>(watchers));
  for (int w = 0; w < watchers; ++w)
    threads_.emplace_back([this, cpu = w * cpus / watchers, w] { watch(cpu, static_cast<std::size_t>(w)); });
  threads_.emplace_back([this] { wake(); });
}

MachineWatch::~MachineWatch() { stop(); }

void MachineWatch::watch(int cpu, std::size_t index) {
  cpu_set_t set;
  CPU_ZERO(&set);
  CPU_SET(cpu, &set);
  pthread_setaffinity_np(pthread_self(), sizeof set, &set);  // where it may; else anywhere
  const timespec pause{0, static_cast<long>(kSleepMs * 1e6)};
  // A wake was due kSleepMs after before; a gap above kSleepMs + kOversleepMs is kept as the
  // stretch from then to now. Example: before 100, now 110 gives {101, 110}. before only grows, so
  // the list stays sorted for common.
  double before = monotonicMs();
  std::vector<Span> mine;
  while (!done_) {
    nanosleep(&pause, nullptr);
    const double now = monotonicMs();
    if (now - before > kSleepMs + kOversleepMs) mine.push_back({before + kSleepMs, now});
    before = now;
  }
  std::lock_guard lock(mutex_);
  overslept_[index] = std::move(mine);
}

void MachineWatch::wake() {
  std::vector<std::uint64_t> memory(32 * 1024, 1);
  volatile std::uint64_t sink = 0;
  // Starts far above any run, so the least of the 20 back-to-back runs becomes the job's own cost.
  double awake = 1e9;
  for (int i = 0; i < 20; ++i) {
    const double from = monotonicMs();
    sink = sink + job(memory);
    awake = std::min(awake, monotonicMs() - from);
  }
  std::vector<double> took;
  // done_ is seen only after a full sleep and a job, so stop may wait up to about 700 ms for this
  // thread.
  while (!done_) {
    // Asleep in one piece, as a thread waiting for its next command (the
    // end of the watch waits for it).
    std::this_thread::sleep_for(std::chrono::milliseconds(kWakeEveryMs));
    const double from = monotonicMs();
    sink = sink + job(memory);
    took.push_back(monotonicMs() - from);
  }
  std::lock_guard lock(mutex_);
  figures_.wakeJobMs = std::move(took);
  figures_.wakeJobAwakeMs = awake;
  figures_.asleepMs = kWakeEveryMs;
}

MachineFigures MachineWatch::stop(double minMs) {
  // Set before joining, so every loop sees it and its thread hands in its results.
  done_ = true;
  for (std::thread& t : threads_)
    if (t.joinable()) t.join();
  std::lock_guard lock(mutex_);
  // overslept_ is cleared below, so a second stop, as from the destructor, joins nothing and
  // returns the same figures.
  if (!overslept_.empty()) {
    std::vector<Span> all = overslept_.front();
    // Folds the intersection over all watchers; one watcher with no stretches leaves none.
    for (std::size_t w = 1; w < overslept_.size(); ++w) all = common(all, overslept_[w]);
    all.erase(std::remove_if(all.begin(), all.end(),
                             [minMs](const Span& s) { return s.toMs - s.fromMs < minMs; }),
              all.end());
    figures_.standstills = std::move(all);
    overslept_.clear();
  }
  return figures_;
}

double stillWithin(const std::vector<Span>& stalls, double fromMs, double toMs) {
  double still = 0;
  // Adds each stall's overlap with the window, clamped at 0. Example: stall {10,20} and window
  // [15,30] give 20 - 15 = 5. Overlapping stalls would be counted twice.
  for (const Span& s : stalls) still += std::max(0.0, std::min(toMs, s.toMs) - std::max(fromMs, s.fromMs));
  return still;
}

void writeFigures(std::ostream& out, const MachineFigures& figures) {
  // Fixed notation with three decimals stays set on the stream after the call.
  out.setf(std::ios::fixed);
  out.precision(3);
  for (const Span& s : figures.standstills) out << "still " << s.fromMs << ' ' << s.toMs << '\n';
  out << "awake " << figures.wakeJobAwakeMs << '\n';
  out << "asleep " << figures.asleepMs << '\n';
  for (double ms : figures.wakeJobMs) out << "wake " << ms << '\n';
}

MachineFigures readFigures(std::istream& in) {
  MachineFigures figures;
  // Lines with an unknown first word are skipped; a still or wake line without readable numbers is
  // dropped, and a later awake or asleep line replaces an earlier one.
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string what;
    fields >> what;
    if (what == "still") {
      Span s;
      if (fields >> s.fromMs >> s.toMs) figures.standstills.push_back(s);
    } else if (what == "awake") {
      fields >> figures.wakeJobAwakeMs;
    } else if (what == "asleep") {
      fields >> figures.asleepMs;
    } else if (what == "wake") {
      double ms = 0;
      if (fields >> ms) figures.wakeJobMs.push_back(ms);
    }
  }
  return figures;
}

}  // namespace poker::heard
