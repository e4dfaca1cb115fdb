#pragma once
// A file system of its own, a few pages large, for the tests of what the
// program does when a disk has no room left.
#include <QTemporaryDir>
#include <QtGlobal>

namespace poker::testing {

// Mounted where the system lets a test mount one (as root); `made` is false
// elsewhere, and the test says it was not tried. It goes when the test ends.
struct SmallDisk {
  QTemporaryDir folder;
  bool made = false;
  SmallDisk();
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  // Writes a file ("cheio") until the disk has no byte left, then gives back
  // `leave` bytes of it (whole pages: what a small file takes here).
  void fill(qint64 leave = 0);
};

}  // namespace poker::testing
