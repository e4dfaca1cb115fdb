// The real sound device, on sound files the tests write into a temporary
// folder laid out as the game's MUSICAS folder. The machine may have no
// audio device at all: the device must work the same, playing into nothing.
#include "platform/qt/QtSoundDevice.h"

#include "platform/qt/QtPlatform.h"
#include "platform/qt/ThreadedSoundDevice.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaPlayer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

#include "platform/test/ToneWav.h"

// The media backend's audio libraries keep allocations for the life of the
// process (the sound server's context, even when no server answers).
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libpulse.so\nleak:libglib-2.0.so\n";
}

namespace poker::testing {
namespace {

class RealSound : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    processFolder = QDir::currentPath();
    moveTo(folder.path());
  }
  // The sound folder is the game's: the process's own never moves.
  void TearDown() override { EXPECT_EQ(QDir::currentPath(), processFolder); }

  void moveTo(const QString& path) { folders.setCurrentFolder(path.toStdString()); }

  // Writes a file under the temporary folder, making its folders.
  void write(const QString& relative, const QByteArray& bytes) {
    const QString path = folder.filePath(relative);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  // Lets events through until the condition holds; false after the time limit.
  static bool waitFor(const std::function<bool()>& condition, int limitMs = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
      if (clock.elapsed() > limitMs) return false;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      QThread::msleep(5);
    }
    return true;
  }
  static void letEventsThrough(int ms) {
    waitFor([] { return false; }, ms);
  }

  QTemporaryDir folder;
  QString processFolder;
  QtFolders folders;
  QtSoundDevice device{&folders};
};

const char* const kFichas = "MUSICAS\\EFEITOS\\FICHAS.WAV";

TEST_F(RealSound, PlaysAFinishedFileAgainFromTheStart) {
  write("MUSICAS/EFEITOS/FICHAS.WAV", toneWav(300));
  device.execute(std::string("Play ") + kFichas);
  device.flush();
  QMediaPlayer* p = device.player(kFichas);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->playbackState(), QMediaPlayer::PlayingState);
  ASSERT_TRUE(waitFor([p] { return p->mediaStatus() == QMediaPlayer::EndOfMedia; }));
  EXPECT_EQ(p->error(), QMediaPlayer::NoError);

  device.execute(std::string("Play ") + kFichas);
  device.flush();
  EXPECT_EQ(device.player(kFichas), p);  // the same open file
  EXPECT_EQ(p->playbackState(), QMediaPlayer::PlayingState);
  EXPECT_LT(p->position(), 100);
  ASSERT_TRUE(waitFor([p] { return p->mediaStatus() != QMediaPlayer::EndOfMedia; }));
  ASSERT_TRUE(waitFor([p] { return p->mediaStatus() == QMediaPlayer::EndOfMedia; }));
  EXPECT_EQ(p->position(), 300);
}

TEST_F(RealSound, PausesAndGoesOnFromWhereItStopped) {
  write("MUSICAS/TRILHAS/INGAME1.WAV", toneWav(3000));
  const std::string track = "MUSICAS\\TRILHAS\\INGAME1.WAV";
  device.execute("Play " + track);
  device.flush();
  QMediaPlayer* p = device.player(track);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(waitFor([p] { return p->position() >= 400; }));

  device.execute("Pause " + track);
  device.flush();
  EXPECT_EQ(p->playbackState(), QMediaPlayer::PausedState);
  letEventsThrough(100);
  const qint64 pausedAt = p->position();
  EXPECT_GE(pausedAt, 400);

  device.execute("Play " + track);
  device.flush();
  EXPECT_EQ(p->playbackState(), QMediaPlayer::PlayingState);
  letEventsThrough(100);
  EXPECT_GE(p->position(), pausedAt);

  // Stopped: silent at its start (paused there, which never blocks the
  // caller as a stop of a loading file can), still open.
  device.execute("Stop " + track);
  device.flush();
  EXPECT_NE(p->playbackState(), QMediaPlayer::PlayingState);
  EXPECT_EQ(p->position(), 0);
  EXPECT_EQ(device.openFiles(), 1);
  device.execute("Play " + track);
  device.flush();
  EXPECT_EQ(p->playbackState(), QMediaPlayer::PlayingState);
  EXPECT_LT(p->position(), 100);
}

TEST_F(RealSound, MatchesFileAndFolderNamesRegardlessOfCase) {
  write("musicas/Efeitos/fichas.wav", toneWav(200));
  write("bin/.keep", {});
  device.execute(std::string("Play ") + kFichas);
  device.flush();
  QMediaPlayer* p = device.player(kFichas);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(waitFor([p] { return p->mediaStatus() == QMediaPlayer::EndOfMedia; }));
  EXPECT_EQ(p->error(), QMediaPlayer::NoError);

  // Another spelling, or the same path from another folder, is the same open file.
  device.execute("PLAY musicas\\efeitos\\Fichas.Wav");
  moveTo(folder.filePath("bin"));
  device.execute(std::string("play ..\\") + kFichas);
  device.flush();
  EXPECT_EQ(device.openFiles(), 1);
  EXPECT_EQ(device.player(std::string("..\\") + kFichas), p);
}

TEST_F(RealSound, TakesThePathFromTheFolderCurrentWhenTheCommandIsSent) {
  write("MUSICAS/EFEITOS/FICHAS.WAV", toneWav(200));
  write("bin/.keep", {});
  device.execute(std::string("Play ") + kFichas);
  moveTo(folder.filePath("bin"));
  EXPECT_EQ(device.openFiles(), 0);  // the event loop carries the command out
  ASSERT_TRUE(waitFor([this] { return device.openFiles() == 1; }));
  EXPECT_NE(device.player(std::string("..\\") + kFichas), nullptr);
}

TEST_F(RealSound, ClosesOneFileOrAll) {
  write("MUSICAS/EFEITOS/FICHAS.WAV", toneWav(2000));
  write("MUSICAS/EFEITOS/LALUZ.WAV", toneWav(2000));
  device.execute(std::string("Play ") + kFichas);
  device.execute("Play MUSICAS\\EFEITOS\\LALUZ.WAV");
  device.flush();
  EXPECT_EQ(device.openFiles(), 2);
  letEventsThrough(100);

  device.execute(std::string("Close ") + kFichas);
  device.flush();
  EXPECT_EQ(device.player(kFichas), nullptr);
  EXPECT_NE(device.player("MUSICAS\\EFEITOS\\LALUZ.WAV"), nullptr);
  device.execute(std::string("Close ") + kFichas);  // closing a closed file does nothing
  device.execute("Close All");
  device.flush();
  EXPECT_EQ(device.openFiles(), 0);

  // A closed file opens again on the next play.
  device.execute(std::string("Play ") + kFichas);
  device.flush();
  EXPECT_EQ(device.openFiles(), 1);
  // The device goes while a file plays and a command still waits.
  device.execute("Play MUSICAS\\EFEITOS\\LALUZ.WAV");
}

TEST_F(RealSound, IgnoresCommandsItDoesNotKnow) {
  write("MUSICAS/EFEITOS/FICHAS.WAV", toneWav(200));
  for (const char* c : {"", " ", "Play", "Play ", "Open MUSICAS\\EFEITOS\\FICHAS.WAV",
                        "Seek MUSICAS\\EFEITOS\\FICHAS.WAV", "Pause MUSICAS\\EFEITOS\\FICHAS.WAV",
                        "Stop MUSICAS\\EFEITOS\\FICHAS.WAV", "Close MUSICAS", "Play MUSICAS\\EFEITOS"})
    device.execute(c);
  device.flush();
  EXPECT_EQ(device.openFiles(), 0);
}

TEST_F(RealSound, AFileThatCannotPlayIsSilentAndHarmless) {
  QRandomGenerator random(20261212);
  QByteArray noise(64 * 1024, 0);
  for (char& b : noise) b = static_cast<char>(random.generate());
  const std::string effect = "MUSICAS\\EFEITOS\\FICHAS.WAV";
  const struct {
    const char* name;
    std::function<void(RealSound&)> lay;  // lays out the folder
    std::string path;
    bool mayOpen;  // the device may get as far as handing it to the decoder
  } cases[] = {
      {"no MUSICAS folder", [](RealSound&) {}, effect, false},
      {"missing file", [](RealSound& t) { t.write("MUSICAS/EFEITOS/LALUZ.WAV", toneWav(100)); },
       effect, false},
      {"empty file", [](RealSound& t) { t.write("MUSICAS/EFEITOS/FICHAS.WAV", {}); }, effect,
       false},
      {"a folder named as the file",
       [](RealSound& t) { QDir().mkpath(t.folder.filePath("MUSICAS/EFEITOS/FICHAS.WAV")); },
       effect, false},
      {"unreadable file",  // which it is not to root, who plays it
       [](RealSound& t) {
         t.write("MUSICAS/EFEITOS/FICHAS.WAV", toneWav(100));
         QFile::setPermissions(t.folder.filePath("MUSICAS/EFEITOS/FICHAS.WAV"), {});
       },
       effect, true},
      {"random bytes as WAV",
       [&noise](RealSound& t) { t.write("MUSICAS/EFEITOS/FICHAS.WAV", noise); }, effect, true},
      {"random bytes as MP3",
       [&noise](RealSound& t) { t.write("MUSICAS/TRILHAS/INGAME1.MP3", noise); },
       "MUSICAS\\TRILHAS\\INGAME1.MP3", true},
      {"random bytes as WMA",
       [&noise](RealSound& t) { t.write("MUSICAS/TRILHAS/INGAME2.WMA", noise); },
       "MUSICAS\\TRILHAS\\INGAME2.WMA", true},
      {"a WAV cut short",
       [](RealSound& t) { t.write("MUSICAS/EFEITOS/FICHAS.WAV", toneWav(500).left(30)); },
       effect, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(folder.filePath("MUSICAS")).removeRecursively();
    c.lay(*this);
    // Every command the game may send about the file, twice over.
    for (int round = 0; round < 2; ++round)
      for (const char* verb : {"Play ", "Pause ", "Play ", "Stop ", "Play "})
        device.execute(verb + c.path);
    device.flush();

    QMediaPlayer* p = device.player(c.path);
    if (!c.mayOpen) {
      EXPECT_EQ(p, nullptr);
    } else if (p) {
      // Whatever the decoder makes of it, it comes to an end on its own.
      EXPECT_TRUE(waitFor([p] {
        return p->error() != QMediaPlayer::NoError ||
               p->mediaStatus() == QMediaPlayer::InvalidMedia ||
               p->mediaStatus() == QMediaPlayer::EndOfMedia;
      }));
    }
    device.execute("Play " + c.path);  // a failed file is tried afresh
    letEventsThrough(100);
    device.execute("Close " + c.path);
    device.flush();
    EXPECT_EQ(device.player(c.path), nullptr);
    device.execute("Close All");
  }
}

// Every player is a whole media pipeline with its threads: a file that opens
// takes over the player of a stopped one, which the game cannot tell, since
// a stopped file plays from its start either way. A paused file keeps its
// player and its place, and a player that failed is not used again.
TEST_F(RealSound, AFileThatOpensTakesOverTheStoppedFilesPlayer) {
  QtSoundDevice device(&folders, 2);  // past two players, files take players over
  write("ENDED.WAV", toneWav(200));
  write("PAUSED.WAV", toneWav(4000));
  write("BROKEN.WAV", "not a sound at all");
  write("NEXT.WAV", toneWav(300));
  for (const char* f : {"ENDED.WAV", "PAUSED.WAV", "BROKEN.WAV"}) device.execute(std::string("Play ") + f);
  device.flush();
  QMediaPlayer* const endedPlayer = device.player("ENDED.WAV");
  QMediaPlayer* const pausedPlayer = device.player("PAUSED.WAV");
  QMediaPlayer* const brokenPlayer = device.player("BROKEN.WAV");
  ASSERT_TRUE(endedPlayer && pausedPlayer && brokenPlayer);
  ASSERT_TRUE(waitFor([&] {
    return endedPlayer->mediaStatus() == QMediaPlayer::EndOfMedia &&
           brokenPlayer->error() != QMediaPlayer::NoError && pausedPlayer->position() >= 300;
  }));
  device.execute("Pause PAUSED.WAV");
  device.flush();
  const qint64 pausedAt = pausedPlayer->position();
  EXPECT_EQ(device.openFiles(), 3);  // nothing closes before another file opens

  device.execute("Play NEXT.WAV");
  device.flush();
  EXPECT_EQ(device.player("NEXT.WAV"), endedPlayer);
  EXPECT_EQ(device.player("ENDED.WAV"), nullptr);
  EXPECT_EQ(device.player("BROKEN.WAV"), nullptr);
  EXPECT_EQ(device.player("PAUSED.WAV"), pausedPlayer);
  EXPECT_EQ(pausedPlayer->playbackState(), QMediaPlayer::PausedState);
  EXPECT_EQ(device.openFiles(), 2);
  // The taken player plays its new file whole, from the start.
  EXPECT_EQ(endedPlayer->playbackState(), QMediaPlayer::PlayingState);
  ASSERT_TRUE(waitFor([p = endedPlayer] { return p->mediaStatus() == QMediaPlayer::EndOfMedia; }));
  EXPECT_EQ(endedPlayer->error(), QMediaPlayer::NoError);
  EXPECT_EQ(endedPlayer->position(), 300);

  // A closed file played again opens afresh and plays whole; the paused one
  // goes on from its place.
  device.execute("Play ENDED.WAV");
  device.execute("Play PAUSED.WAV");
  device.flush();
  QMediaPlayer* const again = device.player("ENDED.WAV");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(device.player("NEXT.WAV"), nullptr);
  EXPECT_EQ(pausedPlayer->playbackState(), QMediaPlayer::PlayingState);
  EXPECT_GE(pausedPlayer->position(), pausedAt);
  ASSERT_TRUE(waitFor([again] { return again->mediaStatus() == QMediaPlayer::EndOfMedia; }));
  EXPECT_EQ(again->error(), QMediaPlayer::NoError);
  EXPECT_EQ(again->position(), 200);
}

// A hand's sounds, hand after hand: music paused for a jingle and closed at
// the end, effects over it. The players made for the first hand serve every
// later one, and a closed file plays again in the player that held it.
TEST_F(RealSound, HandAfterHandUsesThePlayersOfTheFirst) {
  write("TRACK.WAV", toneWav(3000));
  write("JINGLE.WAV", toneWav(150));
  write("CHIP.WAV", toneWav(100));
  write("CARD.WAV", toneWav(100));
  const auto hand = [this] {
    for (const char* c : {"Play TRACK.WAV", "Play CHIP.WAV", "Play CARD.WAV", "Pause TRACK.WAV",
                          "Play JINGLE.WAV"})
      device.execute(c);
    device.flush();
    letEventsThrough(250);
    for (const char* c : {"Close JINGLE.WAV", "Play TRACK.WAV", "Play CHIP.WAV", "Close All"})
      device.execute(c);
    device.flush();
  };
  hand();
  const int made = device.players();
  EXPECT_GE(made, 2);
  EXPECT_EQ(device.openFiles(), 0);
  device.execute("Play TRACK.WAV");
  device.flush();
  QMediaPlayer* const track = device.player("TRACK.WAV");
  ASSERT_NE(track, nullptr);
  EXPECT_EQ(track->playbackState(), QMediaPlayer::PlayingState);
  EXPECT_LT(track->position(), 100);  // a closed file plays from the start
  device.execute("Close All");
  device.flush();
  for (int i = 0; i < 4; ++i) hand();
  EXPECT_EQ(device.players(), made);
  device.execute("Play TRACK.WAV");
  device.flush();
  EXPECT_EQ(device.player("TRACK.WAV"), track);
}

// A closed file keeps its player loaded, but a file changed on disk since is
// opened afresh: it plays what the file holds now.
TEST_F(RealSound, AClosedFileChangedOnDiskPlaysWhatItHoldsNow) {
  write("MUSICAS/EFEITOS/FICHAS.WAV", toneWav(100));
  device.execute(std::string("Play ") + kFichas);
  device.flush();
  QMediaPlayer* p = device.player(kFichas);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(waitFor([p] { return p->mediaStatus() == QMediaPlayer::EndOfMedia; }));
  device.execute(std::string("Close ") + kFichas);
  device.flush();

  QThread::msleep(1100);  // a modification time the file system tells apart
  write("MUSICAS/EFEITOS/FICHAS.WAV", toneWav(700));
  device.execute(std::string("Play ") + kFichas);
  device.flush();
  p = device.player(kFichas);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(waitFor([p] { return p->duration() >= 600; }));
  ASSERT_TRUE(waitFor([p] { return p->mediaStatus() == QMediaPlayer::EndOfMedia; }));
  EXPECT_GE(p->position(), 600);
}

// The program's device works its players on a thread of its own: a command
// returns at once, whatever the backend does, and the device's end closes
// every file and ends the thread.
TEST_F(RealSound, TheProgramsDevicePlaysOnItsOwnThread) {
  write("MUSICAS/TRILHAS/INGAME1.WAV", toneWav(3000));
  write("MUSICAS/EFEITOS/FICHAS.WAV", toneWav(100));
  write("bin/.keep", {});
  auto threaded = std::make_unique<ThreadedSoundDevice>(&folders);
  QElapsedTimer clock;
  clock.start();
  for (int i = 0; i < 20; ++i) {
    // The path is read when the command is sent, from the folder of then.
    threaded->execute("Play MUSICAS\\TRILHAS\\INGAME1.WAV");
    moveTo(folder.filePath("bin"));
    threaded->execute("Play ..\\MUSICAS\\EFEITOS\\FICHAS.WAV");
    threaded->execute("Stop ..\\MUSICAS\\EFEITOS\\FICHAS.WAV");
    threaded->execute("Close All");
    moveTo(folder.path());
  }
  threaded->execute("Play MUSICAS\\TRILHAS\\INGAME1.WAV");
  const qint64 sendMs = clock.elapsed();
  threaded->sync();
  EXPECT_EQ(threaded->mostOpen(), 2);
  EXPECT_EQ(threaded->players(), 2);
  EXPECT_LT(sendMs, 1000) << "sending commands waited for the players";
  clock.restart();
  threaded.reset();  // a file still plays
  EXPECT_LT(clock.elapsed(), ThreadedSoundDevice::kEndMs);
}

}  // namespace
}  // namespace poker::testing
