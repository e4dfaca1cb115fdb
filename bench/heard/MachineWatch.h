#pragma once
// What the machine itself does to a program's timing, watched alongside a
// hearing run so that its figures can be read against the machine's own:
//   standstills: stretches when no processor ran any thread (a virtual
//     machine whose host held it, say); watchers on several processors each
//     sleep a millisecond at a time, and a stretch that every one of them
//     overslept is a standstill.
//   wake jobs: a thread asleep for most of a second, as the sound thread is
//     between a hand's sounds, wakes and does a fixed small job (about what
//     decoding a short sound takes); how long the job took, each time.
#include <atomic>
#include <iosfwd>
#include <mutex>
#include <thread>
#include <vector>

namespace poker::heard {

struct Span {
  double fromMs = 0, toMs = 0;  // monotonic milliseconds
};

struct MachineFigures {
  std::vector<Span> standstills;  // in order
  std::vector<double> wakeJobMs;
  double wakeJobAwakeMs = 0;  // the same job, run back to back: its own cost
  double asleepMs = 0;        // before each wake job
};

class MachineWatch {
 public:
  MachineWatch();
  ~MachineWatch();
  MachineWatch(const MachineWatch&) = delete;
  MachineWatch& operator=(const MachineWatch&) = delete;
  // Ends the watch; the standstills of at least minMs.
  MachineFigures stop(double minMs = 5);

 private:
  void watch(int cpu, std::size_t index);
  void wake();
  std::atomic<bool> done_{false};
  std::mutex mutex_;
  std::vector<std::vector<Span>> overslept_;  // by watcher
  MachineFigures figures_;
  std::vector<std::thread> threads_;
};

// The time of [fromMs, toMs] the machine stood still.
double stillWithin(const std::vector<Span>& stalls, double fromMs, double toMs);

void writeFigures(std::ostream& out, const MachineFigures& figures);
MachineFigures readFigures(std::istream& in);

}  // namespace poker::heard
