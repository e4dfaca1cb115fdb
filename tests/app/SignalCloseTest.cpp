// A request to end from outside (kill, Ctrl+C in its terminal, the terminal
// gone) closes the game as its close box does, whether sound has played or
// not: the program ends by itself, normally, with the seed stored. Loading
// and playing sound leaves the process's answer to the signals as it was.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <chrono>
#include <optional>

#include "HangLimit.h"
#include "platform/test/ToneWav.h"

namespace poker {
namespace {


// The signals a process catches, as /proc tells them; none once it is gone.
std::optional<quint64> caughtSignals(qint64 pid) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return std::nullopt;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("SigCgt:")) return line.mid(7).trimmed().toULongLong(nullptr, 16);
  }
  return std::nullopt;
}

constexpr quint64 bit(int signal) { return quint64{1} << (signal - 1); }
constexpr quint64 kEnding = bit(SIGTERM) | bit(SIGINT) | bit(SIGHUP);

// Whether a thread of the process is the sound library's output, pulling
// the mix: the device opened its output for a file it played.
bool soundOutputRuns(qint64 pid) {
  const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
  for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile comm(tasks + '/' + task + "/comm");
    if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("SDLAudioP")) return true;
  }
  return false;
}

// Waits until `ready` holds or the process is gone; the test's hang guard
// ends a wait that never does.
template <typename Ready>
bool waitFor(QProcess& p, Ready ready) {
  while (p.state() != QProcess::NotRunning && !ready()) p.waitForFinished(20);
  return p.state() != QProcess::NotRunning;
}

void put(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// The files the first hands ask for, under their names (the content tells
// the kind); the tracks long enough to play on to the signal.
void layOutSounds(const QString& folder) {
  for (const char* effect : {"CARTAINI", "CARTAMESA", "CARTASEL", "CARTASHOW", "FICHAS", "FICHAS_1",
                             "FICHAS_5", "FICHAS_10", "FICHAS_50", "LALUZ"})
    put(folder + "/MUSICAS/EFEITOS/" + effect + ".WAV", testing::toneWav(150));
  for (const char* jingle : {"ABRE.WAV", "NOABRE.WAV", "APOSTA.WAV", "GANHEI.WAV", "PASSOU.WAV", "WAIT.WAV",
                             "BARAJANDO1.WAV", "BARAJANDO2.WAV", "BARAJANDO3.WAV", "EMBORA.MP3"})
    put(folder + "/MUSICAS/MELODIAS/" + jingle, testing::toneWav(600));
  for (const char* track : {"INGAME1.MP3", "INGAME2.WMA", "INGAME3.MP3", "CREDITOS.WMA"})
    put(folder + "/MUSICAS/TRILHAS/" + track, testing::toneWav(30000));
}

struct Row {
  const char* name;
  int signal;
  bool sound;  // the program with its sound on, played; else the real program, silent
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class SignalClose : public ::testing::TestWithParam<Row> {};

TEST_P(SignalClose, EndsTheProgramAsTheCloseBoxDoes) {
  testing::exitUnlessEndedWithin(std::chrono::seconds(60),
                                 "HUNG: the program never came up, never played, or never ended after the signal\n",
                                 6);
  const Row row = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString config = dir.path() + "/config";
  ASSERT_TRUE(QDir().mkpath(config));
  if (row.sound) layOutSounds(dir.path());
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_CONFIG_HOME", config);
  program.setProcessEnvironment(env);
  program.setWorkingDirectory(dir.path());
  program.setProcessChannelMode(QProcess::ForwardedChannels);
  // As a program started in the foreground of a terminal: whatever this test
  // was started with, the three signals have their default actions.
  // It goes with the test, should the hang guard end the test.
  program.setChildProcessModifier([] {
    for (const int s : {SIGTERM, SIGINT, SIGHUP}) ::signal(s, SIG_DFL);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  });
  program.start(row.sound ? POKER_SOUND_ON_GAME : POKER_PROGRAM, {});
  ASSERT_TRUE(program.waitForStarted(-1));
  const qint64 pid = program.processId();

  // The game is up once it catches the three signals.
  std::optional<quint64> before;
  ASSERT_TRUE(waitFor(program, [&] {
    before = caughtSignals(pid);
    return before && (*before & kEnding) == kEnding;
  })) << "the program ended, or never caught the signals";
  if (row.sound) {
    ASSERT_TRUE(waitFor(program, [&] { return soundOutputRuns(pid); })) << "no sound played";
    EXPECT_EQ(caughtSignals(pid), before) << "sound changed the signals the process catches";
  }

  ASSERT_EQ(::kill(static_cast<pid_t>(pid), row.signal), 0);
  program.waitForFinished(-1);
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
  const QSettings stored(config + "/Dovrel/Dovrel.conf", QSettings::IniFormat);
  EXPECT_EQ(stored.value("Ramdomize/Seed").toString(), "0.6484358");
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalClose,
                         ::testing::Values(Row{"TermSilent", SIGTERM, false}, Row{"IntSilent", SIGINT, false},
                                           Row{"HupSilent", SIGHUP, false}, Row{"TermSound", SIGTERM, true},
                                           Row{"IntSound", SIGINT, true}, Row{"HupSound", SIGHUP, true}),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace poker
