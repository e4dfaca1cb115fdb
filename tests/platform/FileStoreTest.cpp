// Saved games on disk: a save replaces its file whole, and only a file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

#include "HangLimit.h"
#include "OddFiles.h"
#include "SmallDisk.h"
#include "platform/qt/QtFiles.h"

namespace poker {
namespace {

// A save still running after this hangs (on a FIFO, say).
const auto kHangLimit = testing::hangLimit(std::chrono::seconds(20));

QByteArray contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A save over something that is not a regular file is refused with what is
// there, and nothing there is opened or replaced.
TEST(FileStore, ASaveLeavesAnythingButARegularFileAlone) {
  for (const testing::OddFile& odd : testing::oddFiles()) {
    SCOPED_TRACE(odd.name);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("partida.pokervora");
    if (!odd.make(path)) {
      std::printf("(%s: cannot be made here, not tried)\n", odd.name);
      continue;
    }
    const testing::PathState before = testing::stateOf(path);
    QtFileStore files;
    bool saved = true;
    std::string error;
    const bool prompt = testing::returnsWithin(kHangLimit, folder.path(), [&] {
      saved = files.writeTextAtomically(path.toStdString(), "[PokerVORA]\n", error);
    });
    EXPECT_TRUE(prompt) << "the save hung";
    EXPECT_FALSE(saved);
    EXPECT_EQ(error, odd.why(folder.filePath("alvo").toStdString()));
    EXPECT_EQ(testing::stateOf(path), before);
  }
}

TEST(FileStore, ASaveMakesANewFileOrReplacesOneThroughALink) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QtFileStore files;
  std::string error;
  const QString fresh = folder.filePath("nova.pokervora");
  EXPECT_TRUE(files.writeTextAtomically(fresh.toStdString(), "um", error)) << error;
  EXPECT_EQ(contents(fresh), "um");

  // A link to a saved game kept elsewhere: the game there is replaced, the
  // link stays.
  const QString kept = folder.filePath("guardada.pokervora");
  const QString link = folder.filePath("atalho.pokervora");
  ASSERT_TRUE(QFile::copy(fresh, kept));
  ASSERT_TRUE(QFile::link(kept, link));
  EXPECT_TRUE(files.writeTextAtomically(link.toStdString(), "dois", error)) << error;
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(contents(kept), "dois");

  EXPECT_FALSE(files.writeTextAtomically(folder.filePath("nada/x.pokervora").toStdString(), "três",
                                         error));
  EXPECT_EQ(error, "a pasta " + folder.filePath("nada").toStdString() + " não existe");
}

// A save that finds no room says the disk is full, and the game saved there
// before stays whole: a short text, which sits in a buffer until the commit,
// as much as a long one.
TEST(FileStore, ASaveOnAFullDiskSaysSoAndKeepsTheOldGame) {
  testing::SmallDisk disk;
  if (!disk.made) {
    std::printf("(a full disk: cannot be made here, not tried)\n");
    return;
  }
  QtFileStore files;
  std::string error;
  const QString old = disk.folder.filePath("partida.pokervora");
  ASSERT_TRUE(files.writeTextAtomically(old.toStdString(), "a partida de antes", error)) << error;
  disk.fill();
  for (const std::size_t size : {20U, 100000U}) {
    SCOPED_TRACE(size);
    EXPECT_FALSE(files.writeTextAtomically(old.toStdString(), std::string(size, 'y'), error));
    EXPECT_EQ(error, "o disco está cheio");
    EXPECT_EQ(contents(old), "a partida de antes");
    EXPECT_EQ(QDir(disk.folder.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"cheio", "partida.pokervora"}));
  }
}

}  // namespace
}  // namespace poker
