#pragma once
// The reference sound job, made by the module bench_soundref_job when the
// reference program loads it.
#include <QString>

namespace soundref {

struct JobOptions {
  QString music[2];  // the track, or two tracks played in turn
  QString effects[2];
  int everyMs = 600;  // the period of each effect
  int swapMs = 0;     // with two tracks: how long each plays
};

// Plays from its making until it is destroyed, on the event loop.
class Job {
 public:
  virtual ~Job() = default;
  // What was played so far, as "key=value" pairs.
  virtual QString report() const = 0;
};

// The module's one entry point, a plain C name so that it can be looked up.
using StartJob = Job* (*)(const JobOptions&);
inline constexpr const char* kStartJobEntry = "bench_soundref_start";

}  // namespace soundref
