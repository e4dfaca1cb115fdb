// The real sound device on files the tests write into a temporary folder
// laid out as the game's. Most tests pull the mix themselves through an
// output that never plays, so every sample is known; the last ones play
// through the real output into the tests' private sound server.
#include "platform/sound/MixSoundDevice.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

#include "platform/qt/QtServices.h"
#include "platform/sound/Decoder.h"

namespace poker::testing {
namespace {

using sound::kRate;
using sound::Mixer;
using sound::MixSoundDevice;
constexpr int kFade = Mixer::kFadeFrames;  // a stop or pause is silent after it

// A WAV file of 16-bit samples, interleaved when stereo.
QByteArray wav(const std::vector<std::int16_t>& samples, int rate = kRate, int channels = 2) {
  const auto le = [](quint32 v, int bytes) {
    QByteArray b(bytes, 0);
    for (int i = 0; i < bytes; ++i) b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return b;
  };
  QByteArray data(reinterpret_cast<const char*>(samples.data()),
                  static_cast<qsizetype>(samples.size() * 2));
  return "RIFF" + le(36 + data.size(), 4) + "WAVE" + "fmt " + le(16, 4) + le(1, 2) + le(channels, 2) +
         le(rate, 4) + le(rate * channels * 2, 4) + le(channels * 2, 2) + le(16, 2) + "data" +
         le(data.size(), 4) + data;
}

// Frame i of a ramp holds 1 + i in both channels: a sample tells its place.
QByteArray ramp(int frames) {
  std::vector<std::int16_t> s;
  for (int i = 0; i < frames; ++i) s.insert(s.end(), 2, static_cast<std::int16_t>(1 + i));
  return wav(s);
}
QByteArray level(int frames, std::int16_t value) {
  return wav(std::vector<std::int16_t>(static_cast<std::size_t>(frames) * 2, value));
}
QByteArray tone(int milliseconds, int rate = 22050) {
  std::vector<std::int16_t> s;
  for (int i = 0; i < rate * milliseconds / 1000; ++i)
    s.push_back(static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 440 * i / rate)));
  return wav(s, rate, 1);
}

// An output that opens, or not, and never pulls: the test pulls.
class SilentOutput final : public sound::AudioOutput {
 public:
  explicit SilentOutput(bool opens) : opens_(opens) {}
  bool open(Fill) override { return opens_; }

 private:
  bool opens_;
};

class MixSound : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    moveTo(folder.path());
  }
  void moveTo(const QString& path) { folders.setCurrentFolder(path.toStdString()); }
  void write(const QString& relative, const QByteArray& bytes) {
    const QString path = folder.filePath(relative);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  void send(std::initializer_list<std::string> commands) {
    for (const std::string& c : commands) device->execute(c);
    device->sync();
  }
  // The next frames of the mix, left channel, as 16-bit values.
  std::vector<int> pull(int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    device->pull(out.data(), frames);
    std::vector<int> left;
    for (int i = 0; i < frames; ++i) left.push_back(static_cast<int>(std::lround(out[i * 2] * 32768)));
    return left;
  }
  int next() { return pull(1)[0]; }

  QTemporaryDir folder;
  QtFolders folders;
  bool outputOpens = true;
  std::unique_ptr<MixSoundDevice> device = std::make_unique<MixSoundDevice>(
      &folders, [this] { return std::make_unique<SilentOutput>(outputOpens); });
};

TEST_F(MixSound, PlaysPausesStopsAndClosesAsTheCommandsSay) {
  write("A.WAV", ramp(1000));
  const struct {
    const char* command;  // "" pulls only
    int pulled;           // frames pulled after it, before the sample looked at
    int sample;           // the next sample then: 0 is silence
    Mixer::Voice voice;
  } steps[] = {
      {"Play A.WAV", 0, 1, Mixer::Voice::Playing},
      {"Play A.WAV", 99, 101, Mixer::Voice::Playing},  // a playing file goes on
      {"Pause A.WAV", kFade, 0, Mixer::Voice::Paused},  // silent once faded out
      {"", 500, 0, Mixer::Voice::Paused},
      {"Play A.WAV", kFade, 102 + 2 * kFade, Mixer::Voice::Playing},  // from where it faded, fading in
      {"Stop A.WAV", kFade, 0, Mixer::Voice::None},
      {"Play A.WAV", 0, 1, Mixer::Voice::Playing},     // a stopped file from its start
      {"Close A.WAV", kFade, 0, Mixer::Voice::None},
      {"Pause A.WAV", 0, 0, Mixer::Voice::None},       // nothing to pause
      {"Play A.WAV", 1000, 0, Mixer::Voice::None},     // played to its end
      {"Play A.WAV", 0, 1, Mixer::Voice::Playing},     // a finished file from its start
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.command);
    if (*s.command) send({s.command});
    pull(s.pulled);
    EXPECT_EQ(next(), s.sample);
    EXPECT_EQ(device->voice("A.WAV"), s.voice);
  }
}

TEST_F(MixSound, MixesEveryOpenFileAndCloseAllSilencesThem) {
  write("RAMP.WAV", ramp(1000));
  write("LEVEL.WAV", level(1000, 1000));
  write("OTHER.WAV", level(1000, 32000));
  // The chips' sound is sent four times in a row: one sound, not four.
  send({"Play RAMP.WAV", "Play LEVEL.WAV", "Play LEVEL.WAV", "Play LEVEL.WAV", "Play LEVEL.WAV"});
  EXPECT_EQ(pull(3), (std::vector<int>{1001, 1002, 1003}));
  send({"Play OTHER.WAV"});  // a sum past full scale is held just below it
  EXPECT_EQ(next(), std::lround(Mixer::kCeiling * 32768));
  EXPECT_EQ(device->mostOpen(), 3);
  send({"Close All"});
  pull(kFade);
  EXPECT_EQ(pull(2), (std::vector<int>{0, 0}));
  for (const char* f : {"RAMP.WAV", "LEVEL.WAV", "OTHER.WAV"}) EXPECT_EQ(device->voice(f), Mixer::Voice::None);
}

// The commands sent together take effect together: a file paused right
// after its play waits at its start.
TEST_F(MixSound, AFilePausedRightAfterItsPlayStaysAtItsStart) {
  write("T.WAV", ramp(1000));
  send({"Play T.WAV", "Pause T.WAV"});
  pull(300);
  send({"Play T.WAV"});
  EXPECT_EQ(next(), 1);
}

// Within a batch a voice starts as soon as no later command names its file,
// so a slow first decoding of one file holds back no other.
TEST(Mixer, AVoiceReleasedAloneSoundsWhileTheOthersWait) {
  Mixer mixer;
  const auto level = [](std::int16_t v) { return std::make_shared<const sound::Clip>(200, v); };
  mixer.add("a", level(100));
  mixer.add("b", level(10));
  const auto next = [&mixer] {
    float out[2];
    mixer.mix(out, 1);
    return static_cast<int>(std::lround(out[0] * 32768));
  };
  EXPECT_EQ(next(), 0);
  mixer.release("a");
  EXPECT_EQ(next(), 100);
  mixer.release();
  EXPECT_EQ(next(), 110);
}

// A play that must open its file (T, U: tracks, first plays) is carried out
// after the rest of its batch, so the others sound without waiting for it;
// each file still sees its own commands in the order sent.
TEST(SoundBatch, PlaysThatOpenAFileComeAfterTheRestOfTheirBatch) {
  const struct {
    std::vector<std::string> sent;
    std::vector<std::size_t> order;
  } cases[] = {
      {{"Play A", "Play B", "Pause A"}, {0, 1, 2}},
      {{"Close All", "Play T", "Play A", "Play A", "Pause T", "Play B"}, {0, 2, 3, 5, 1, 4}},
      {{"Play T", "Play A", "Close All", "Play B"}, {1, 0, 2, 3}},
      {{"Play T", "Close All", "Play T"}, {0, 1, 2}},
      {{"Play T", "Play U", "Play A", "Close T", "Stop A"}, {2, 4, 0, 1, 3}},
      {{}, {}},
  };
  for (const auto& c : cases) {
    std::deque<sound::Command> batch;
    std::string sent;
    for (const std::string& text : c.sent) {
      batch.push_back(*sound::parseCommand(text, "/"));
      sent += text + "; ";
    }
    SCOPED_TRACE(sent);
    EXPECT_EQ(sound::carryingOrder(batch, [](const sound::Command& c) {
                return c.verb == sound::Verb::Play && (c.key == "/t" || c.key == "/u");
              }),
              c.order);
  }
}

TEST_F(MixSound, MatchesNamesRegardlessOfCaseFromTheFolderOfTheMoment) {
  write("MUSICAS/Efeitos/fichas.wav", level(1000, 7));
  write("ELSEWHERE/MUSICAS/EFEITOS/FICHAS.WAV", level(1000, 9));
  // The game moves the folder right after each command.
  device->execute("Play MUSICAS\\EFEITOS\\FICHAS.WAV");
  moveTo(folder.filePath("ELSEWHERE"));
  device->execute("Play ..\\ELSEWHERE\\.\\musicas\\efeitos\\FICHAS.WAV");
  device->sync();
  EXPECT_EQ(next(), 16);
  moveTo(folder.path());
  EXPECT_EQ(device->voice("musicas\\EFEITOS\\Fichas.WAV"), Mixer::Voice::Playing);
}

// Every letter folds: a command finds its file, and names the file it
// opened, in either case.
TEST_F(MixSound, EveryLetterMatchesInEitherCase) {
  for (char c = 'a'; c <= 'z'; ++c) {
    const QString lower(QChar::fromLatin1(c)), upper = lower.toUpper();
    write("lower/" + lower + ".wav", level(100, static_cast<std::int16_t>(c)));
    write("UPPER/" + upper + ".WAV", level(100, 1000));
  }
  for (char c = 'a'; c <= 'z'; ++c) {
    const std::string lower(1, c), upper(1, static_cast<char>(c - 'a' + 'A'));
    SCOPED_TRACE(upper);
    send({"Play lower\\" + upper + ".WAV", "Play UPPER\\" + lower + ".wav"});
    EXPECT_EQ(next(), c + 1000);
    send({"Pause lower\\" + lower + ".wav", "Pause UPPER\\" + upper + ".WAV"});
    pull(kFade);
    EXPECT_EQ(next(), 0);
    send({"Close All"});
    pull(kFade);
  }
}

TEST_F(MixSound, IgnoresCommandsItDoesNotKnow) {
  write("MUSICAS/EFEITOS/FICHAS.WAV", level(1000, 5));
  send({"", "Play", "Open MUSICAS\\EFEITOS\\FICHAS.WAV", "Seek MUSICAS\\EFEITOS\\FICHAS.WAV",
        "PlayMUSICAS\\EFEITOS\\FICHAS.WAV", "Play    ", "Close MUSICAS", "Play MUSICAS\\EFEITOS"});
  EXPECT_EQ(next(), 0);
  send({"  pLAY   MUSICAS\\EFEITOS\\FICHAS.WAV  "});
  EXPECT_EQ(next(), 5);
}

// Whatever lies under a sound's name, the game plays on: a file that cannot
// be decoded is silent, and the device plays the next good file as ever.
TEST_F(MixSound, AFileThatCannotPlayIsSilentAndHarmless) {
  QRandomGenerator random(20261213);
  QByteArray noise(64 * 1024, 0);
  for (char& b : noise) b = static_cast<char>(random.generate());
  const QString name = "MUSICAS/EFEITOS/FICHAS.WAV";
  const struct {
    const char* what;
    std::function<void(MixSound&)> lay;
  } cases[] = {
      {"no MUSICAS folder", [](MixSound&) {}},
      {"empty file", [&](MixSound& t) { t.write(name, {}); }},
      {"a folder under the name", [&](MixSound& t) { QDir().mkpath(t.folder.filePath(name)); }},
      {"a pipe under the name",
       [&](MixSound& t) {
         QDir().mkpath(t.folder.filePath("MUSICAS/EFEITOS"));
         ASSERT_EQ(::mkfifo(t.folder.filePath(name).toLocal8Bit().constData(), 0600), 0);
       }},
      {"a link that leads to itself",
       [&](MixSound& t) {
         QDir().mkpath(t.folder.filePath("MUSICAS/EFEITOS"));
         ASSERT_TRUE(QFile::link("FICHAS.WAV", t.folder.filePath(name)));
       }},
      {"text", [&](MixSound& t) { t.write(name, QByteArray("RIFF? no, just words.\n").repeated(50)); }},
      {"random bytes", [&](MixSound& t) { t.write(name, noise); }},
      {"a WAV cut in its header", [&](MixSound& t) { t.write(name, tone(500).left(30)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QDir(folder.filePath("MUSICAS")).removeRecursively();
    c.lay(*this);
    for (int round = 0; round < 2; ++round)
      send({"Play MUSICAS\\EFEITOS\\FICHAS.WAV", "Pause MUSICAS\\EFEITOS\\FICHAS.WAV",
            "Play MUSICAS\\EFEITOS\\FICHAS.WAV", "Stop MUSICAS\\EFEITOS\\FICHAS.WAV",
            "Play MUSICAS\\EFEITOS\\FICHAS.WAV"});
    EXPECT_EQ(device->voice("MUSICAS\\EFEITOS\\FICHAS.WAV"), Mixer::Voice::None);
    EXPECT_EQ(next(), 0);
    write("GOOD.WAV", level(100, 3));
    send({"Play GOOD.WAV"});
    EXPECT_EQ(next(), 3);
    send({"Close All"});
    pull(kFade);
  }
}

// The content decides, not the name: every format the game's files come in,
// at any rate and width, cut short or not, under any extension.
TEST_F(MixSound, DecodesWhatTheFileHoldsWhateverItsName) {
  const QString made = folder.filePath("made");
  QDir().mkpath(made);
  const auto ffmpeg = [&](const QString& out, const QStringList& codec) {
    QProcess p;
    p.start("ffmpeg", QStringList{"-v", "error", "-y", "-f", "lavfi", "-i",
                                  "sine=frequency=440:duration=1:sample_rate=22050"} +
                          codec + QStringList{made + "/" + out});
    return p.waitForFinished(60000) && p.exitCode() == 0;
  };
  ASSERT_TRUE(ffmpeg("tone.mp3", {"-c:a", "libmp3lame", "-f", "mp3"}));
  ASSERT_TRUE(ffmpeg("tone.wma", {"-c:a", "wmav2", "-f", "asf"}));
  ASSERT_TRUE(ffmpeg("float.wav", {"-c:a", "pcm_f32le", "-ac", "2", "-ar", "48000"}));
  ASSERT_TRUE(ffmpeg("byte.wav", {"-c:a", "pcm_u8"}));
  const auto bytes = [&](const QString& f) {
    QFile in(made + "/" + f);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
  };
  const struct {
    const char* name;
    QByteArray content;
  } cases[] = {
      {"INGAME1.MP3", bytes("tone.mp3")},
      {"INGAME2.WMA", bytes("tone.wma")},
      {"FLOAT.WAV", bytes("float.wav")},
      {"BYTE.WAV", bytes("byte.wav")},
      {"MONO22K.WAV", tone(1000)},
      {"A_WAV.MP3", tone(1000)},
      {"AN_MP3.WAV", bytes("tone.mp3")},
      {"MP3_CUT.MP3", bytes("tone.mp3").left(bytes("tone.mp3").size() / 2)},
      {"WMA_CUT.WMA", bytes("tone.wma").left(bytes("tone.wma").size() / 2)},
      {"WAV_CUT.WAV", tone(1000).left(tone(1000).size() / 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_GT(c.content.size(), 100);
    write(c.name, c.content);
    send({std::string("Play ") + c.name});
    const std::vector<int> heard = pull(kRate / 4);
    EXPECT_GT(*std::max_element(heard.begin(), heard.end()), 2000);
    send({"Close All"});
  }
}

TEST_F(MixSound, AFileChangedOnDiskPlaysWhatItHoldsNow) {
  write("FICHAS.WAV", level(1000, 11));
  send({"Play FICHAS.WAV"});
  EXPECT_EQ(next(), 11);
  send({"Close FICHAS.WAV"});
  pull(kFade);
  send({"Play FICHAS.WAV"});  // kept, not decoded again
  EXPECT_EQ(next(), 11);
  send({"Close FICHAS.WAV"});
  pull(kFade);
  write("FICHAS.WAV", level(2000, 12));
  send({"Play FICHAS.WAV"});
  EXPECT_EQ(next(), 12);
}

// A short file is decoded once and kept; a track is decoded as it plays,
// a little ahead, and is kept by no one.
TEST_F(MixSound, TracksStreamAndShortFilesAreKept) {
  write("FICHAS.WAV", level(4410, 1));
  const int seconds = static_cast<int>(MixSoundDevice::kKeptSeconds) + 5;
  write("INGAME1.WAV", wav(std::vector<std::int16_t>(static_cast<std::size_t>(seconds) * kRate * 2, 2)));
  send({"Play FICHAS.WAV", "Play INGAME1.WAV"});
  EXPECT_EQ(device->keptFiles(), 1);
  EXPECT_EQ(next(), 3);
  // Pulled as the output would, at whatever pace, the track plays to its end.
  int frames = 0;
  for (int round = 0; device->voice("INGAME1.WAV") != Mixer::Voice::None; ++round) {
    ASSERT_LT(round, 10000) << "the track never ended";
    for (int v : pull(kRate / 10)) frames += v > 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_NEAR(frames, seconds * kRate, kRate / 10);
}

// At the first play in a folder the other short files there are decoded
// ahead, so that their first plays wait for no decoding; what is heard is
// what each file holds when it is played, as ever.
TEST_F(MixSound, TheShortFilesBesideAPlayedOneAreDecodedAhead) {
  write("MUSICAS/EFEITOS/A.WAV", level(1000, 3));
  write("MUSICAS/EFEITOS/B.WAV", level(1000, 5));
  write("MUSICAS/EFEITOS/C.WAV", level(1000, 7));
  write("MUSICAS/EFEITOS/NOTES.TXT", "not a sound");
  write("MUSICAS/EFEITOS/EMPTY.WAV", "");
  const int seconds = static_cast<int>(MixSoundDevice::kKeptSeconds) + 5;
  write("MUSICAS/EFEITOS/LONG.WAV", wav(std::vector<std::int16_t>(static_cast<std::size_t>(seconds) * kRate * 2, 2)));
  ASSERT_TRUE(QDir().mkpath(folder.filePath("MUSICAS/EFEITOS/SUB.WAV")));
  write("MUSICAS/OTHER.WAV", level(1000, 9));
  send({"Play MUSICAS\\EFEITOS\\A.WAV"});
  // B, C and the text file (known to be no sound); the empty file, the track
  // (which streams), the folder and the file outside are not.
  EXPECT_EQ(device->decodedAhead(), 3);
  EXPECT_EQ(device->keptFiles(), 1);
  write("MUSICAS/EFEITOS/C.WAV", level(2000, 8));  // changed since
  const struct {
    const char* file;
    int sample;
  } plays[] = {{"B.WAV", 3 + 5}, {"C.WAV", 3 + 5 + 8}, {"NOTES.TXT", 16}, {"LONG.WAV", 18}, {"SUB.WAV", 18}};
  for (const auto& p : plays) {
    SCOPED_TRACE(p.file);
    send({std::string("Play MUSICAS\\EFEITOS\\") + p.file});
    EXPECT_EQ(next(), p.sample);
  }
  EXPECT_EQ(device->keptFiles(), 4);
}

// A voice played to its end is let go after the next batch, so a long run
// of short plays, each of its own file, leaves none open behind it.
TEST_F(MixSound, VoicesPlayedToTheirEndAreLetGo) {
  for (int i = 0; i < 40; ++i) {
    const std::string name = "E" + std::to_string(i) + ".WAV";
    write(QString::fromStdString(name), level(10, 1));
    send({"Play " + name});
    pull(20);
  }
  // The last one's voice, and the one before it, ended since its batch.
  EXPECT_LE(device->mostOpen(), 2);
}

TEST_F(MixSound, WithNoOutputItSaysSoOnceAndPlaysNothing) {
  outputOpens = false;
  write("A.WAV", level(1000, 4));
  write("B.WAV", level(1000, 4));
  ::testing::internal::CaptureStderr();
  send({"Play A.WAV", "Play B.WAV", "Close All", "Play A.WAV"});
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "PokerVORA: sem som: nenhuma saída de áudio\n");
  EXPECT_EQ(next(), 0);
  EXPECT_EQ(device->voice("A.WAV"), Mixer::Voice::None);
}

// Through the real output into the private sound server: the output pulls
// the mix by itself, and a file played to its end closes.
TEST_F(MixSound, TheRealOutputPlaysEachFileToItsEnd) {
  device = std::make_unique<MixSoundDevice>(&folders);
  write("A.WAV", tone(200));
  write("B.WAV", tone(300));
  ::testing::internal::CaptureStderr();
  for (int round = 0; round < 3; ++round) {
    send({"Play A.WAV", "Play B.WAV"});
    for (const char* f : {"A.WAV", "B.WAV"})
      for (int wait = 0; device->voice(f) != Mixer::Voice::None; ++wait) {
        ASSERT_LT(wait, 3000) << f << " never ended";  // 30 s: a hang, never a slow machine
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
  }
  device.reset();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// No sound server at all, as on a machine without one: one line of the
// game's own, and nothing from the libraries underneath.
TEST_F(MixSound, WithoutAServerTheRealOutputSaysSoOnce) {
  const QByteArray server = qgetenv("PULSE_SERVER");
  qputenv("PULSE_SERVER", "unix:" + folder.filePath("no-server").toLocal8Bit());
  device = std::make_unique<MixSoundDevice>(&folders);
  write("A.WAV", tone(200));
  ::testing::internal::CaptureStderr();
  send({"Play A.WAV", "Play A.WAV", "Close All", "Play A.WAV"});
  device.reset();
  const std::string told = ::testing::internal::GetCapturedStderr();
  qputenv("PULSE_SERVER", server);
  EXPECT_EQ(told, "PokerVORA: sem som: nenhuma saída de áudio\n");
}

}  // namespace
}  // namespace poker::testing
