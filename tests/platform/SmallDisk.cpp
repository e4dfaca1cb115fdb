/*
 * Mounts a 64 KiB tmpfs on a temporary folder and unmounts it on destruction; fill writes pages
 * until a write falls short, then frees `leave` bytes.
 */
#include "SmallDisk.h"

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <QFile>

namespace poker::testing {

SmallDisk::SmallDisk() {
  made = folder.isValid() && ::mount("tmpfs", QFile::encodeName(folder.path()).constData(), "tmpfs",
                                     MS_NOSUID | MS_NODEV, "size=64k") == 0;
}

SmallDisk::~SmallDisk() {
  // MNT_DETACH unmounts even while a file there is still open.
  if (made) ::umount2(QFile::encodeName(folder.path()).constData(), MNT_DETACH);
}

void SmallDisk::fill(qint64 leave) {
  QFile filler(folder.filePath("cheio"));
  ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
  const QByteArray page(4096, 'x');
  // A full disk makes the write return short or -1, which ends the loop.
  while (filler.write(page) == page.size()) {
  }
  ASSERT_GE(filler.size(), leave);
  // Truncating by `leave`, say 4096, frees one page.
  ASSERT_TRUE(filler.resize(filler.size() - leave));
}

}  // namespace poker::testing
