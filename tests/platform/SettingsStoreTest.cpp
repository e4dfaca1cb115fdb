// The user's settings store on disk: where it keeps its values, and what it
// does with a file it cannot use.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>

#include "HangLimit.h"
#include "OddFiles.h"
#include "SmallDisk.h"
#include "platform/qt/QtPlatform.h"

namespace poker {
namespace {

// One environment variable set otherwise for one test.
class Environment {
 public:
  Environment(const char* name, const QByteArray& value) : name_(name), saved_(qgetenv(name)) {
    qputenv(name, value);
  }
  ~Environment() { qputenv(name_, saved_); }
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

 private:
  const char* name_;
  QByteArray saved_;
};

// The user's config folder somewhere else for one test.
class ConfigHome : public Environment {
 public:
  explicit ConfigHome(const QString& path) : Environment("XDG_CONFIG_HOME", path.toUtf8()) {}
};

// The config folder the environment names, when it names one: a relative
// one is none, and the file goes to the home folder's.
TEST(SettingsStore, KeepsTheSeedInTheUsersConfigFolder) {
  struct Case {
    const char* what;
    QByteArray configHome;  // under the test's folder when absolute
    QString file;           // where the value lands, under the test's folder
  };
  const Case cases[] = {
      {"XDG_CONFIG_HOME", "/config", "/config/Dovrel/Dovrel.conf"},
      {"a relative XDG_CONFIG_HOME", "config", "/home/.config/Dovrel/Dovrel.conf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root.path()));  // where a relative folder would go
    Environment home("HOME", QFile::encodeName(root.path() + "/home"));
    const bool relative = !c.configHome.startsWith('/');
    ConfigHome config(relative ? QString(c.configHome) : root.path() + c.configHome);
    QtSettingsStore store;
    EXPECT_EQ(store.read("Dovrel", "Ramdomize", "Seed"), "");
    store.write("Dovrel", "Ramdomize", "Seed", "0,6484358");
    EXPECT_EQ(store.read("Dovrel", "Ramdomize", "Seed"), "0,6484358");
    EXPECT_TRUE(QFile::exists(root.path() + c.file));
    if (relative) {
      EXPECT_FALSE(QFileInfo::exists(root.path() + "/" + c.configHome));
    }
    QDir::setCurrent(previous);
  }
}

TEST(SettingsStore, WhatCannotBeStoredIsToldInOneLineAndTheGameGoesOn) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  // A file where the config folder should be: writes fail even for root.
  QFile blocker(home.path() + "/config");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  ConfigHome config(blocker.fileName());
  QtSettingsStore store;
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(store.read("Dovrel", "Ramdomize", "Seed"), "");
  store.write("Dovrel", "Ramdomize", "Seed", "0,5");
  store.write("Dovrel", "Ramdomize", "Seed", "0,25");  // the same fault again
  const std::string told = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(told,
            "PokerVORA: não foi possível gravar Ramdomize/Seed em " +
                blocker.fileName().toStdString() + "/Dovrel/Dovrel.conf: " +
                blocker.fileName().toStdString() + " não é uma pasta\n");
}

// The store's file as the game reads and rewrites it at every exit: the seed
// read, then written; a call still running after this hangs.
const auto kHangLimit = testing::hangLimit(std::chrono::seconds(20));

std::string storeFileIn(const QTemporaryDir& home) {
  return home.path().toStdString() + "/Dovrel/Dovrel.conf";
}

// The store's file under `home`, holding a seed of 0.25.
std::string storeWithASeed(const QTemporaryDir& home) {
  EXPECT_TRUE(QDir(home.path()).mkpath("Dovrel"));
  const std::string file = storeFileIn(home);
  QFile conf(QString::fromStdString(file));
  EXPECT_TRUE(conf.open(QIODevice::WriteOnly));
  conf.write("[Ramdomize]\nSeed=0.25\n");
  return file;
}

// Something that is not a regular file in the file's place is never opened,
// read, written or replaced: the store says what it is, once, and the game
// goes on without the value.
TEST(SettingsStore, LeavesAnythingButARegularFileAlone) {
  for (const testing::OddFile& odd : testing::oddFiles()) {
    SCOPED_TRACE(odd.name);
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QDir(home.path()).mkpath("Dovrel"));
    const std::string file = storeFileIn(home);
    if (!odd.make(QString::fromStdString(file))) {
      std::printf("(%s: cannot be made here, not tried)\n", odd.name);
      continue;
    }
    const testing::PathState before = testing::stateOf(QString::fromStdString(file));
    ConfigHome config(home.path());
    QtSettingsStore store;
    std::string seed = "?", again = "?";
    ::testing::internal::CaptureStderr();
    const bool prompt = testing::returnsWithin(kHangLimit, home.path(), [&] {
      seed = store.read("Dovrel", "Ramdomize", "Seed");
      store.write("Dovrel", "Ramdomize", "Seed", "0.5");
      again = store.read("Dovrel", "Trapassa", "Senha");
    });
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(prompt) << "the store hung";
    EXPECT_EQ(seed, "");
    EXPECT_EQ(again, "");
    EXPECT_EQ(told, "PokerVORA: não foi possível ler nem gravar a configuração em " + file + ": " +
                        odd.why(home.path().toStdString() + "/Dovrel/alvo") + "\n");
    const testing::PathState after = testing::stateOf(QString::fromStdString(file));
    EXPECT_EQ(after, before);
  }
}

// Qt's lock beside the file is opened too, when the file is written.
TEST(SettingsStore, WritesNothingThroughALockThatIsNotARegularFile) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const std::string file = storeWithASeed(home);
  const QString lock = QString::fromStdString(file) + ".lock";
  ASSERT_EQ(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
  const testing::PathState before = testing::stateOf(lock);
  ConfigHome config(home.path());
  QtSettingsStore store;
  std::string seed;
  ::testing::internal::CaptureStderr();
  const bool prompt = testing::returnsWithin(kHangLimit, home.path(), [&] {
    seed = store.read("Dovrel", "Ramdomize", "Seed");
    store.write("Dovrel", "Ramdomize", "Seed", "0.5");
  });
  const std::string told = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(prompt) << "the store hung";
  EXPECT_EQ(seed, "0.25");
  EXPECT_EQ(told, "PokerVORA: não foi possível gravar Ramdomize/Seed em " + file + ": " + file +
                      ".lock é um pipe (FIFO), não um arquivo comum\n");
  EXPECT_EQ(testing::stateOf(lock), before);
  EXPECT_EQ(store.read("Dovrel", "Ramdomize", "Seed"), "0.25");
}

// A settings file kept elsewhere and linked in is the user's own choice.
TEST(SettingsStore, ReadsAndWritesThroughALinkToARegularFile) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  ASSERT_TRUE(QDir(home.path()).mkpath("Dovrel"));
  QFile kept(home.path() + "/kept.conf");
  ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
  kept.write("[Ramdomize]\nSeed=0.25\n");
  kept.close();
  const QString file = QString::fromStdString(storeFileIn(home));
  ASSERT_TRUE(QFile::link(kept.fileName(), file));
  ConfigHome config(home.path());
  QtSettingsStore store;
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(store.read("Dovrel", "Ramdomize", "Seed"), "0.25");
  store.write("Dovrel", "Ramdomize", "Seed", "0.5");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(QFileInfo(file).isSymLink());
  EXPECT_EQ(store.read("Dovrel", "Ramdomize", "Seed"), "0.5");
  EXPECT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_NE(kept.readAll().indexOf("Seed=0.5"), -1);
}

// Everything under a folder, as paths from it.
std::string everythingIn(const QString& folder) {
  QStringList found;
  QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) found << QDir(folder).relativeFilePath(it.next());
  found.sort();
  return found.join(' ').toStdString();
}

// Storing the seed on a disk with no room for it says the disk is full, and
// the settings stored before stay whole, with nothing left beside them. A
// write needs a page for the lock beside the file and pages for the new file
// (beside a link's target): with room for the lock alone, the new file is
// what finds no room.
TEST(SettingsStore, StoringOnAFullDiskSaysSoAndKeepsTheSettingsBefore) {
  const QByteArray seed = "[Ramdomize]\nSeed=0.25\n";
  const QByteArray twoPages = seed + "[Trapassa]\nSenha=" + QByteArray(5000, 's') + "\n";
  struct Case {
    const char* what;
    std::optional<QByteArray> before;  // none: no settings yet
    qint64 room;                       // left on the disk, in bytes
    bool linked;  // the config folder is elsewhere, its file a link to one on the disk
    bool stored;
  };
  const Case cases[] = {
      {"no byte left", seed, 0, false, false},
      {"room for the lock alone", seed, 4096, false, false},
      {"a file of two pages, room for the lock and one page", twoPages, 2 * 4096, false, false},
      {"no settings yet, no byte left", {}, 0, false, false},
      {"a link from a folder with room to a file on a full disk", seed, 0, true, false},
      {"room for the lock and the file", seed, 2 * 4096, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::SmallDisk disk;
    if (!disk.made) {
      std::printf("(a full disk: cannot be made here, not tried)\n");
      return;
    }
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString home = c.linked ? elsewhere.path() : disk.folder.path();
    const QString file = home + "/Dovrel/Dovrel.conf";
    QFile kept(c.linked ? disk.folder.filePath("kept.conf") : file);
    if (c.before) {
      ASSERT_TRUE(QDir(home).mkpath("Dovrel"));
      ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
      ASSERT_EQ(kept.write(*c.before), c.before->size());
      kept.close();
      if (c.linked) {
        ASSERT_TRUE(QFile::link(kept.fileName(), file));
      }
    }
    disk.fill(c.room);
    ConfigHome config(home);
    QtSettingsStore store;
    ::testing::internal::CaptureStderr();
    const bool prompt = testing::returnsWithin(kHangLimit, disk.folder.path(), [&] {
      store.write("Dovrel", "Ramdomize", "Seed", "0.5");
    });
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(prompt) << "the store hung";
    EXPECT_EQ(told, c.stored ? "" : "PokerVORA: não foi possível gravar Ramdomize/Seed em " +
                                        file.toStdString() + ": o disco está cheio\n");
    if (c.before) {
      ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
      EXPECT_EQ(kept.readAll().toStdString(), c.stored ? "[Ramdomize]\nSeed=0.5\n" : c.before->toStdString());
    }
    EXPECT_EQ(everythingIn(disk.folder.path()), c.linked   ? "cheio kept.conf"
                                                : c.before ? "Dovrel Dovrel/Dovrel.conf cheio"
                                                           : "cheio");
    if (c.linked) {
      EXPECT_EQ(everythingIn(home), "Dovrel Dovrel/Dovrel.conf");
    }
  }
}

// A file that the system fails to read, as a failing disk's would: it is
// there, a regular file of some bytes, and every read of it is an error.
// Such a file is told, and never replaced by one that holds only the value
// written (the rest of it, the cheat's password say, would be lost for good).
TEST(SettingsStore, LeavesAFileItCannotReadAlone) {
  const char* const failing = "/sys/class/net/lo/speed";  // no speed for the loopback
  QFile probe(failing);
  char byte = 0;
  if (!probe.open(QIODevice::ReadOnly) || probe.read(&byte, 1) >= 0) {
    std::printf("(a file that fails to read: none here, not tried)\n");
    return;
  }
  const std::string reason = probe.errorString().toStdString();
  for (const bool readFirst : {true, false}) {
    SCOPED_TRACE(readFirst ? "read, then written" : "written alone");
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QDir(home.path()).mkpath("Dovrel"));
    const QString file = QString::fromStdString(storeFileIn(home));
    ASSERT_TRUE(QFile::link(failing, file));
    ConfigHome config(home.path());
    QtSettingsStore store;
    std::string seed = "?";
    ::testing::internal::CaptureStderr();
    const bool prompt = testing::returnsWithin(kHangLimit, home.path(), [&] {
      if (readFirst) seed = store.read("Dovrel", "Ramdomize", "Seed");
      store.write("Dovrel", "Ramdomize", "Seed", "0.5");
    });
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(prompt) << "the store hung";
    EXPECT_EQ(seed, readFirst ? "" : "?");
    EXPECT_EQ(told, (readFirst ? "PokerVORA: não foi possível ler nem gravar a configuração em "
                               : "PokerVORA: não foi possível gravar Ramdomize/Seed em ") +
                        file.toStdString() + ": o arquivo não pôde ser lido (" + reason + ")\n");
    EXPECT_EQ(QFileInfo(file).symLinkTarget(), failing);
    EXPECT_EQ(everythingIn(home.path()), "Dovrel Dovrel/Dovrel.conf");
  }
}

// A value is the text after its key, commas and all, however it was written
// (Qt quotes a value with a comma; a hand-written one is plain).
TEST(SettingsStore, AValueWithACommaReadsAsWritten) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  ASSERT_TRUE(QDir(home.path()).mkpath("Dovrel"));
  QFile conf(QString::fromStdString(storeFileIn(home)));
  ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
  conf.write("[Ramdomize]\nSeed=0,648\n[Trapassa]\nSenha=\"a,b\"\n");
  conf.close();
  ConfigHome config(home.path());
  QtSettingsStore store;
  EXPECT_EQ(store.read("Dovrel", "Ramdomize", "Seed"), "0,648");
  EXPECT_EQ(store.read("Dovrel", "Trapassa", "Senha"), "a,b");
  store.write("Dovrel", "Ramdomize", "Seed", "0,5");
  EXPECT_EQ(store.read("Dovrel", "Ramdomize", "Seed"), "0,5");
}

TEST(SettingsStore, AGarbledFileIsToldAndReplacedByWhatIsWritten) {
  struct Garbage {
    const char* what;
    QByteArray bytes;
    bool told;  // a part of it could not be read
  };
  const Garbage cases[] = {
      {"a section never closed", "\x01\xff\n[Ramdomize\nSeed=0,5\n", true},
      {"invalid UTF-8", "[Ramdomize]\nSeed=\xff\xfe\xc3(\n", false},
      {"a huge line", "[Ramdomize]\nSeed=" + QByteArray(1000 << 10, '9'), false},
      {"binary bytes Qt reads without a fault", "[Ramdomize]\nSeed=0,5\nX=\x01\x02\x03\x04\x05\x06\x1b\x7f\n", true},
      {"binary bytes", QByteArray("[Ramdomize]\nSeed=0,5\n\x00\x02\x7f\x1b\xff", 23) + QByteArray(4000, '\0'),
       true},
  };
  for (const Garbage& g : cases) {
    SCOPED_TRACE(g.what);
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QDir(home.path()).mkpath("Dovrel"));
    QFile conf(home.path() + "/Dovrel/Dovrel.conf");
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write(g.bytes);
    conf.close();
    ConfigHome config(home.path());
    QtSettingsStore store;
    ::testing::internal::CaptureStderr();
    store.read("Dovrel", "Ramdomize", "Seed");
    store.write("Dovrel", "Ramdomize", "Seed", "0,75");
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(told.empty(), !g.told) << told;
    if (g.told) {
      EXPECT_NE(told.find("está danificada"), std::string::npos) << told;
    }
    EXPECT_EQ(store.read("Dovrel", "Ramdomize", "Seed"), "0,75");
  }
}

// A file far larger than the game ever writes is someone else's: nothing is
// read from it and nothing rewritten, and one line says so.
TEST(SettingsStore, LeavesAFileFarLargerThanItsOwnAlone) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  ASSERT_TRUE(QDir(home.path()).mkpath("Dovrel"));
  const std::string file = storeFileIn(home);
  const QByteArray bytes =
      "[Ramdomize]\nSeed=0.25\n[Trapassa]\nSenha=" + QByteArray(2 << 20, 's') + "\n";
  QFile conf(QString::fromStdString(file));
  ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
  conf.write(bytes);
  conf.close();
  const testing::PathState before = testing::stateOf(conf.fileName());
  ConfigHome config(home.path());
  QtSettingsStore store;
  ::testing::internal::CaptureStderr();
  // (The password is checked by its length: a failure prints it whole.)
  EXPECT_EQ(store.read("Dovrel", "Trapassa", "Senha").size(), 0U);
  EXPECT_EQ(store.read("Dovrel", "Ramdomize", "Seed"), "");
  store.write("Dovrel", "Ramdomize", "Seed", "0.5");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "PokerVORA: não foi possível ler nem gravar a configuração em " + file + ": o arquivo tem " +
                std::to_string(bytes.size()) + " bytes, muito mais do que o jogo grava; não é do jogo\n");
  EXPECT_EQ(testing::stateOf(conf.fileName()), before);
  ASSERT_TRUE(conf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(conf.readAll() == bytes);
}

// The game's largest file is a mebibyte: one of exactly that size is read,
// one byte more is someone else's.
TEST(SettingsStore, ReadsAFileOfUpToAMebibyte) {
  struct Case {
    const char* what;
    qint64 size;
    bool read;
  };
  for (const Case c : {Case{"exactly 1 MiB", 1 << 20, true}, Case{"1 MiB and a byte", (1 << 20) + 1, false}}) {
    SCOPED_TRACE(c.what);
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QDir(home.path()).mkpath("Dovrel"));
    QByteArray bytes = "[Ramdomize]\nSeed=0.25\n[Trapassa]\nSenha=";
    bytes += QByteArray(c.size - bytes.size() - 1, 's') + '\n';
    ASSERT_EQ(bytes.size(), c.size);
    QFile conf(QString::fromStdString(storeFileIn(home)));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write(bytes);
    conf.close();
    ConfigHome config(home.path());
    QtSettingsStore store;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(store.read("Dovrel", "Ramdomize", "Seed"), c.read ? "0.25" : "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr().empty(), c.read);
  }
}

// A clock the test drives: every pause moves it on at once, and may let a
// lock go.
class DrivenClock final : public WaitClock {
 public:
  std::chrono::milliseconds now() override { return now_; }
  void pause(std::chrono::milliseconds span) override {
    now_ += span;
    if (onPause) onPause(now_);
  }
  std::function<void(std::chrono::milliseconds)> onPause;

 private:
  std::chrono::milliseconds now_{1000};
};

// A lock as a writer leaves it, naming this process (alive), as a plain file.
QByteArray holdLock(const QString& lock) {
  const QByteArray naming = testing::lockNamingThisProcess(lock);
  QFile left(lock);
  EXPECT_TRUE(left.open(QIODevice::WriteOnly));
  left.write(naming);
  return naming;
}

// A live writer's lock is waited for, on the store's clock: let go within the
// patience, the seed is stored; held past it (or past the close's share of
// its budget), the write gives up then and says so.
TEST(SettingsStore, WaitsForALockWithinItsPatience) {
  using std::chrono::milliseconds;
  struct Case {
    const char* what;
    std::optional<milliseconds> letGoAfter;  // from the write's start; none: held
    std::optional<milliseconds> closeBegan;  // before the write's start; none: no close
    milliseconds gaveUpAfter;                // when held
  };
  const Case cases[] = {
      {"let go well within the patience", milliseconds(300), {}, {}},
      {"held past the patience", {}, {}, QtSettingsStore::kLockPatience},
      {"held, in a close begun 500 ms before", {}, milliseconds(500), CloseBudget::kStore - milliseconds(500)},
      {"held, in a close begun long before", {}, milliseconds(5000), milliseconds(0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const std::string file = storeWithASeed(home);
    const QString lock = QString::fromStdString(file) + ".lock";
    const QByteArray naming = holdLock(lock);
    DrivenClock clock;
    CloseBudget budget(clock);
    if (c.closeBegan) {
      budget.start();
      clock.pause(*c.closeBegan);
    }
    const milliseconds start = clock.now();
    if (c.letGoAfter) {
      clock.onPause = [&](milliseconds now) {
        if (now - start >= *c.letGoAfter) QFile::remove(lock);
      };
    }
    ConfigHome config(home.path());
    QtSettingsStore store(&budget, clock);
    ::testing::internal::CaptureStderr();
    store.write("Dovrel", "Ramdomize", "Seed", "0.5");
    const std::string told = ::testing::internal::GetCapturedStderr();
    if (c.letGoAfter) {
      EXPECT_EQ(told, "");
      EXPECT_EQ(store.read("Dovrel", "Ramdomize", "Seed"), "0.5");
    } else {
      EXPECT_EQ(clock.now() - start, c.gaveUpAfter);
      EXPECT_EQ(told, "PokerVORA: não foi possível gravar Ramdomize/Seed em " + file + ": " + file +
                          ".lock está em uso pelo processo " + naming.split('\n')[0].toStdString() + " (" +
                          naming.split('\n')[1].toStdString() + ")\n");
      EXPECT_EQ(store.read("Dovrel", "Ramdomize", "Seed"), "0.25");
    }
  }
}

// A young lock that names no writer is someone else's too, told for what it is.
TEST(SettingsStore, TellsWhatAYoungLockNamingNoWriterIs) {
  struct Case {
    const char* what;
    QByteArray bytes;
    const char* told;
  };
  const Case cases[] = {
      {"empty", "", "está vazio e tem menos de 30 s"},
      {"garbage", "\x01\xfe garbage\nno pid here\n", "não diz que processo o criou e tem menos de 30 s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const std::string file = storeWithASeed(home);
    QFile lock(QString::fromStdString(file) + ".lock");
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(c.bytes);
    lock.close();
    DrivenClock clock;
    ConfigHome config(home.path());
    QtSettingsStore store(nullptr, clock);
    ::testing::internal::CaptureStderr();
    store.write("Dovrel", "Ramdomize", "Seed", "0.5");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "PokerVORA: não foi possível gravar Ramdomize/Seed em " + file + ": " + file +
                  ".lock está em uso por outro programa: " + c.told + "\n");
    EXPECT_EQ(store.read("Dovrel", "Ramdomize", "Seed"), "0.25");
  }
}

// The lock beside the file, left by a writer: while the process it names
// runs, the write gives up after a short while and says the value was not
// written; a lock whose process has ended is taken over.
TEST(SettingsStore, GivesUpOnALockThatALiveProcessHolds) {
  struct Case {
    const char* what;
    bool alive;
  };
  for (const Case c : {Case{"a lock naming a live process", true},
                       Case{"a lock left by a process that has ended", false}}) {
    SCOPED_TRACE(c.what);
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const std::string file = storeWithASeed(home);
    // A lock as a writer leaves it, naming this process, kept as a plain file.
    const QString lock = QString::fromStdString(file) + ".lock";
    QList<QByteArray> lines = testing::lockNamingThisProcess(lock).split('\n');
    ASSERT_GE(lines.size(), 2);
    if (!c.alive) {
      const pid_t child = ::fork();
      if (child == 0) ::_exit(0);
      ASSERT_GT(child, 0);
      ::waitpid(child, nullptr, 0);
      lines[0] = QByteArray::number(child);
    }
    QFile left(lock);
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write(lines.join('\n'));
    left.close();

    ConfigHome config(home.path());
    QtSettingsStore store;
    ::testing::internal::CaptureStderr();
    const bool returned = testing::returnsWithin(kHangLimit, home.path(), [&] {
      store.write("Dovrel", "Ramdomize", "Seed", "0.5");
    });
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(returned) << "the store hung";
    if (c.alive) {
      EXPECT_EQ(told, "PokerVORA: não foi possível gravar Ramdomize/Seed em " + file + ": " + file +
                          ".lock está em uso pelo processo " + lines[0].toStdString() + " (" +
                          lines[1].toStdString() + ")\n");
      EXPECT_EQ(store.read("Dovrel", "Ramdomize", "Seed"), "0.25");
      EXPECT_TRUE(QFileInfo::exists(lock));
    } else {
      EXPECT_EQ(told, "");
      EXPECT_EQ(store.read("Dovrel", "Ramdomize", "Seed"), "0.5");
      EXPECT_FALSE(QFileInfo::exists(lock));
    }
  }
}

}  // namespace
}  // namespace poker
