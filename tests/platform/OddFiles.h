#pragma once
// Things that are not regular files, made where a program expects one, and
// a way to call a program's file code on them without hanging the tests.
#include <QString>
#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace poker::testing {

// One thing to put in a file's place. `make` builds it at a path, with
// whatever it needs beside it in the same folder (a link's target is
// "<folder>/alvo"), and returns false when this machine cannot (a device
// node needs the superuser). `why` is what the game says of it, given that
// target's path.
struct OddFile {
  const char* name;
  std::function<bool(const QString& path)> make;
  std::function<std::string(const std::string& target)> why;
};

// A folder, a FIFO, a socket, a device, links to each of those, a chain of
// links to a FIFO, a link to nothing and a link to itself.
std::vector<OddFile> oddFiles();

// What stands at a path and, through a link, at its target: enough to tell
// whether anything there was replaced or changed.
struct PathState {
  unsigned mode = 0;
  unsigned long long inode = 0;
  long long size = -1;
  std::string linkTarget;
  unsigned targetMode = 0;
  unsigned long long targetInode = 0;
  bool operator==(const PathState&) const = default;
};
PathState stateOf(const QString& path);
void PrintTo(const PathState& state, std::ostream* out);

// What Qt writes in a lock file at `lock` taken by this process, as a
// writer leaves it (its process id, program and host, a line each); the lock
// itself is let go and gone again. Empty when it cannot be taken.
QByteArray lockNamingThisProcess(const QString& lock);

// Runs `call` on a thread of its own and waits for it at most `limit`; true
// when it returned in time. Afterwards any FIFO in `folder` is opened from
// the other end until the call has returned, so a call stuck on one ends
// and the test goes on.
bool returnsWithin(std::chrono::milliseconds limit, const QString& folder,
                   const std::function<void()>& call);

}  // namespace poker::testing
