// Whatever a sound file says or holds, the decoder and the device give what
// it holds with bounded memory: a change of format midway is followed, a
// claimed rate or length sizes nothing, a file longer than the kept length
// streams. Files are made here from the tests' own tones, through ffmpeg.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <array>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "platform/qt/QtServices.h"
#include "platform/sound/Decoder.h"
#include "platform/sound/MixSoundDevice.h"
#include "platform/test/ToneWav.h"

namespace poker::testing {
namespace {

using sound::Decoder;
using sound::kRate;
using sound::Mixer;
using sound::MixSoundDevice;

// What ffmpeg makes of a generated sound: `source` is a lavfi source, the
// rest the output's options, written to a pipe.
QByteArray ffmpeg(const QString& source, const QStringList& output) {
  QProcess p;
  p.start("ffmpeg", QStringList{"-v", "error", "-f", "lavfi", "-i", source} + output + QStringList{"pipe:1"});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
  return p.readAllStandardOutput();
}
QString tone(double seconds, int rate) {
  return QString("sine=frequency=440:duration=%1:sample_rate=%2").arg(seconds).arg(rate);
}
QByteArray mp3(double seconds, int rate, int channels) {
  return ffmpeg(tone(seconds, rate), {"-ac", QString::number(channels), "-c:a", "libmp3lame", "-b:a", "128k",
                                      "-id3v2_version", "0", "-f", "mp3"});
}
QByteArray aac(double seconds, int channels) {
  return ffmpeg(tone(seconds, 48000), {"-ac", QString::number(channels), "-c:a", "aac", "-f", "adts"});
}

// The MP3 with the frame `at` marked mono (its channel mode bits set), as
// one flipped bit in a stereo frame's header does.
QByteArray markedMono(QByteArray mp3, int at) {
  static constexpr std::array<int, 15> kbps = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
  static constexpr std::array<int, 3> rates = {44100, 48000, 32000};
  for (qsizetype i = 0, frame = 0; i + 4 < mp3.size(); ++frame) {
    const auto b = [&](qsizetype k) { return static_cast<unsigned char>(mp3[i + k]); };
    if (b(0) != 0xFF || (b(1) & 0xFE) != 0xFA || (b(2) >> 4) == 0 || (b(2) >> 4) == 15 || ((b(2) >> 2) & 3) == 3)
      return {};  // not the MPEG-1 layer III frames asked for
    if (frame == at) {
      mp3[i + 3] = static_cast<char>(b(3) | 0xC0);
      return mp3;
    }
    i += 144000 * kbps[b(2) >> 4] / rates[(b(2) >> 2) & 3] + ((b(2) >> 1) & 1);
  }
  return {};
}

// A FLAC file of `frames` frames whose header claims `claimed` (0: it says
// nothing of its length).
QByteArray flac(long long frames, quint64 claimed) {
  QByteArray f = ffmpeg(QString("aevalsrc=0.25:s=%1:d=%2").arg(kRate).arg(frames / kRate + 1),
                        {"-af", QString("atrim=end_sample=%1").arg(frames), "-ac", "2", "-c:a", "flac", "-f", "flac"});
  if (f.size() < 26 || !f.startsWith("fLaC")) return {};
  // The stream information's rate, channels, width and frame count: 64 bits
  // from byte 18, the count in the low 36.
  quint64 v = 0;
  for (int i = 0; i < 8; ++i) v = v << 8 | static_cast<unsigned char>(f[18 + i]);
  v = (v & ~((quint64{1} << 36) - 1)) | claimed;
  for (int i = 7; i >= 0; --i, v >>= 8) f[18 + i] = static_cast<char>(v & 0xFF);
  return f;
}

QByteArray samples(std::size_t frames, int channels, qint16 value) {
  std::vector<qint16> s(frames * static_cast<std::size_t>(channels), value);
  return QByteArray(reinterpret_cast<const char*>(s.data()), static_cast<qsizetype>(s.size() * 2));
}

// Every frame the decoder gives, counted; -1 when the file does not open.
long long framesIn(const QString& path) {
  std::unique_ptr<Decoder> d = Decoder::open(path.toStdString());
  if (!d) return -1;
  std::vector<std::int16_t> out(4096 * sound::kChannels);
  long long frames = 0;
  for (int got; (got = d->read(out.data(), 4096)) > 0;) frames += got;
  return frames;
}

class AnySoundFile : public ::testing::Test {
 public:
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }
  QString write(const QString& relative, const QByteArray& bytes) {
    const QString path = folder.filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  }
  QTemporaryDir folder;
};

// Joined files and damaged headers change the format midway; the decoder
// follows, and the whole file is heard.
TEST_F(AnySoundFile, TheDecoderFollowsAChangeOfFormatMidway) {
  const QByteArray stereo = mp3(1, 44100, 2);
  const struct {
    const char* what;
    QByteArray bytes;
    double seconds;  // about what is heard
  } cases[] = {
      {"MP3 at 44.1 kHz, then 22.05 kHz", stereo + mp3(1, 22050, 2), 2},
      {"stereo MP3, then mono", stereo + mp3(1, 44100, 1), 2},
      {"mono MP3, then stereo", mp3(1, 44100, 1) + stereo, 2},
      {"a stereo frame marked mono", markedMono(stereo, 10), 1},
      {"the first frame marked mono", markedMono(stereo, 0), 1},
      {"AAC of 6 channels, then 2", aac(1, 6) + aac(1, 2), 2},
      {"a WAV at 1 Hz", pcmWav(samples(64, 2, 3000), 1, 2), 64},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_GT(c.bytes.size(), 10);
    // An MP3 without its length header ends on a frame's padding.
    EXPECT_NEAR(framesIn(write("F", c.bytes)), c.seconds * kRate, 0.2 * kRate);
  }
}

// A header's rate, however absurd, is no sound to make or to size memory by.
TEST_F(AnySoundFile, AWavOfNoRealRateIsNoSound) {
  const QByteArray data = samples(1000, 1, 1000);
  for (const quint32 rate : {0u, 0x7FFFFFFFu, 0xFFFFFFFFu, 100000000u}) {
    SCOPED_TRACE(rate);
    EXPECT_EQ(framesIn(write("F", pcmWav(data, rate, 1))), -1);
  }
}

// A file at 1 Hz makes 44,100 frames a sample: read a little of it, it
// costs a chunk, not the whole resampled file.
TEST_F(AnySoundFile, AClaimedRateSizesNoMemory) {
  const QString path = write("F", pcmWav(samples(4096, 2, 3000), 1, 2));  // 4096 s once resampled
  rusage before{};
  getrusage(RUSAGE_SELF, &before);
  std::unique_ptr<Decoder> d = Decoder::open(path.toStdString());
  ASSERT_TRUE(d);
  std::vector<std::int16_t> out(kRate * sound::kChannels);
  EXPECT_EQ(d->read(out.data(), kRate), kRate);
  EXPECT_NEAR(out[kRate], 3000, 30);
  rusage after{};
  getrusage(RUSAGE_SELF, &after);
  EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024) << "KiB more at the peak";
}

// An output that opens and never pulls: the test pulls.
class SilentOutput final : public sound::AudioOutput {
 public:
  bool open(Fill) override { return true; }
};

class AnySoundFileOnTheDevice : public AnySoundFile {
 public:
  void SetUp() override {
    AnySoundFile::SetUp();
    folders.setCurrentFolder(folder.path().toStdString());
  }
  void send(std::initializer_list<std::string> commands) {
    for (const std::string& c : commands) device->execute(c);
    device->sync();
  }
  int next() {
    float out[2];
    device->pull(out, 1);
    return static_cast<int>(std::lround(out[0] * 32768));
  }
  // Frames heard (not silent) until the file's voice ends, pulled as the
  // output would at whatever pace.
  long long heardToTheEnd(const std::string& name) {
    std::vector<float> out(kRate / 10 * 2);
    long long heard = 0;
    for (int round = 0; device->voice(name) != Mixer::Voice::None; ++round) {
      if (round > 100000) return -1;  // a hang
      device->pull(out.data(), kRate / 10);
      for (std::size_t i = 0; i < out.size(); i += 2) heard += out[i] != 0;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return heard;
  }

  QtFolders folders;
  std::unique_ptr<MixSoundDevice> device =
      std::make_unique<MixSoundDevice>(&folders, [] { return std::make_unique<SilentOutput>(); });
};

// Kept or streamed by what the file holds, not by what it claims; either
// way it is heard whole.
TEST_F(AnySoundFileOnTheDevice, AFileOfTheKeptLengthIsKeptAndOneJustOverItStreams) {
  constexpr long long kept = MixSoundDevice::kKeptFrames;
  const struct {
    const char* what;
    QByteArray bytes;
    bool isKept;
    long long heard;
  } cases[] = {
      {"exactly the kept length", pcmWav(samples(kept, 2, 5), kRate, 2), true, kept},
      {"one frame over it", pcmWav(samples(kept + 1, 2, 5), kRate, 2), false, kept + 1},
      {"exactly the kept length, its length unsaid", flac(kept, 0), true, kept},
      {"one frame over it, its length unsaid", flac(kept + 1, 0), false, kept + 1},
      {"claiming 1 s, holding 25", flac(25LL * kRate, kRate), false, 25LL * kRate},
      {"claiming 30 min, holding 2 s", flac(2LL * kRate, 1800LL * kRate), false, 2LL * kRate},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_GT(c.bytes.size(), 100);
    device = std::make_unique<MixSoundDevice>(&folders, [] { return std::make_unique<SilentOutput>(); });
    write("FICHAS.WAV", c.bytes);
    send({"Play FICHAS.WAV"});
    EXPECT_EQ(device->keptFiles(), c.isKept ? 1 : 0);
    EXPECT_EQ(heardToTheEnd("FICHAS.WAV"), c.heard);
  }
}

TEST_F(AnySoundFileOnTheDevice, AtMost64FilesOfAFolderAreDecodedAhead) {
  for (const int files : {65, 66}) {
    SCOPED_TRACE(files);
    device = std::make_unique<MixSoundDevice>(&folders, [] { return std::make_unique<SilentOutput>(); });
    const QString sub = QString("F%1").arg(files);
    for (int i = 0; i < files; ++i) write(QString("%1/%2.WAV").arg(sub).arg(i), pcmWav(samples(100, 2, 1), kRate, 2));
    send({"Play " + sub.toStdString() + "\\0.WAV"});
    EXPECT_EQ(device->decodedAhead(), 64);
  }
}

// Names that differ only in case are one sound to the commands: it is
// decoded ahead once, and only once takes its share of the kept budget.
TEST_F(AnySoundFileOnTheDevice, NamesDifferingOnlyInCaseAreDecodedAheadOnce) {
  for (const char* f : {"A", "b", "B"}) write(QString("G/%1.WAV").arg(f), pcmWav(samples(100, 2, 1), kRate, 2));
  send({"Play G\\A.WAV"});
  EXPECT_EQ(device->decodedAhead(), 1);
}

// The second play in a folder starts no second pass, even with a file new
// there since the first.
TEST_F(AnySoundFileOnTheDevice, DecodingAheadRunsOncePerFolder) {
  for (const char* f : {"A", "B", "C"}) write(QString("E/%1.WAV").arg(f), pcmWav(samples(100, 2, 1), kRate, 2));
  send({"Play E\\A.WAV"});
  EXPECT_EQ(device->decodedAhead(), 2);
  write("E/D.WAV", pcmWav(samples(100, 2, 1), kRate, 2));
  send({"Play E\\B.WAV"});
  EXPECT_EQ(device->decodedAhead(), 2);
}

TEST_F(AnySoundFileOnTheDevice, AKeptFileRewrittenWithTheSameSizeButANewTimeIsDecodedAgain) {
  const QString path = write("FICHAS.WAV", pcmWav(samples(1000, 2, 11), kRate, 2));
  send({"Play FICHAS.WAV"});
  EXPECT_EQ(next(), 11);
  send({"Close FICHAS.WAV"});
  // The closed voice fades out before the new one is listened to.
  std::vector<float> fade(Mixer::kFadeFrames * 2);
  device->pull(fade.data(), Mixer::kFadeFrames);
  struct stat was {};
  ASSERT_EQ(::stat(path.toLocal8Bit().constData(), &was), 0);
  write("FICHAS.WAV", pcmWav(samples(1000, 2, 12), kRate, 2));
  // A second on, whatever the clock's grain.
  const timespec times[2] = {was.st_atim, {was.st_mtim.tv_sec + 1, was.st_mtim.tv_nsec}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.toLocal8Bit().constData(), times, 0), 0);
  send({"Play FICHAS.WAV"});
  EXPECT_EQ(next(), 12);
}

}  // namespace
}  // namespace poker::testing
