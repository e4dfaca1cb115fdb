/*
 * Builds the game's sound folder as test tones. gameTones() gives each file of kFiles its own
 * frequency, each 150 Hz above the previous one, and gives tracks two tones, a short first one and
 * another to the end. render() synthesises a file's tones with short fades, and waveBytes() packs
 * them into a RIFF wave of 16-bit, unsigned 8-bit or 32-bit float samples. writeTones() writes
 * wave files directly and makes MP3 and WMA files by passing a 16-bit wave through ffmpeg.
 * findTone() matches a command's path to a file regardless of case and slash direction.
 */
#include "Tones.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "Spawn.h"

namespace poker::heard {

namespace {

constexpr double kFirstHz = 400;
constexpr double kStepHz = 150;
constexpr double kEffectS = 0.4;
constexpr double kJingleS = 1.5;
// The fade at each end of a tone: an abrupt edge spreads over every
// frequency for a moment.
constexpr double kFadeS = 0.005;

struct Entry {
  const char* path;
  ToneFormat format;
  int rate;
  int channels;
};

// Every file of the game's sound folder. The wave files vary in sample size,
// rate and channels, so that a device that converts any of them wrongly shows.
const Entry kFiles[] = {
    {"MUSICAS/EFEITOS/CARTAINI.WAV", ToneFormat::Pcm16, 44100, 1},
    {"MUSICAS/EFEITOS/CARTAMESA.WAV", ToneFormat::Pcm16, 22050, 2},
    {"MUSICAS/EFEITOS/CARTASEL.WAV", ToneFormat::Float32, 48000, 2},
    {"MUSICAS/EFEITOS/CARTASHOW.WAV", ToneFormat::Unsigned8, 22050, 1},
    {"MUSICAS/EFEITOS/FICHAS.WAV", ToneFormat::Pcm16, 44100, 2},
    {"MUSICAS/EFEITOS/LALUZ.WAV", ToneFormat::Pcm16, 48000, 1},
    {"MUSICAS/EFEITOS/FICHAS_1.WAV", ToneFormat::Pcm16, 22050, 1},
    {"MUSICAS/EFEITOS/FICHAS_5.WAV", ToneFormat::Float32, 44100, 1},
    {"MUSICAS/EFEITOS/FICHAS_10.WAV", ToneFormat::Pcm16, 48000, 2},
    {"MUSICAS/EFEITOS/FICHAS_50.WAV", ToneFormat::Unsigned8, 44100, 2},
    {"MUSICAS/MELODIAS/ABRE.WAV", ToneFormat::Pcm16, 44100, 2},
    {"MUSICAS/MELODIAS/NOABRE.WAV", ToneFormat::Pcm16, 22050, 1},
    {"MUSICAS/MELODIAS/APOSTA.WAV", ToneFormat::Float32, 48000, 1},
    {"MUSICAS/MELODIAS/GANHEI.WAV", ToneFormat::Pcm16, 48000, 2},
    {"MUSICAS/MELODIAS/PASSOU.WAV", ToneFormat::Unsigned8, 22050, 2},
    {"MUSICAS/MELODIAS/WAIT.WAV", ToneFormat::Pcm16, 44100, 1},
    {"MUSICAS/MELODIAS/BARAJANDO1.WAV", ToneFormat::Pcm16, 22050, 2},
    {"MUSICAS/MELODIAS/BARAJANDO2.WAV", ToneFormat::Pcm16, 44100, 2},
    {"MUSICAS/MELODIAS/BARAJANDO3.WAV", ToneFormat::Float32, 44100, 2},
    {"MUSICAS/MELODIAS/EMBORA.MP3", ToneFormat::Mp3, 44100, 2},
    {"MUSICAS/TRILHAS/INGAME1.MP3", ToneFormat::Mp3, 44100, 2},
    {"MUSICAS/TRILHAS/INGAME2.WMA", ToneFormat::Wma, 44100, 2},
    {"MUSICAS/TRILHAS/INGAME3.MP3", ToneFormat::Mp3, 22050, 2},
    {"MUSICAS/TRILHAS/CREDITOS.WMA", ToneFormat::Wma, 48000, 2},
};

bool isTrack(const std::string& path) { return path.find("/TRILHAS/") != std::string::npos; }

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The file's sound, one value in [-1, 1] a frame.
std::vector<double> render(const ToneFile& file) {
  // 0.4 s at 22050 gives 8820 frames.
  const auto frames = static_cast<std::size_t>(std::lround(file.seconds * file.rate));
  std::vector<double> out(frames, 0.0);
  for (const ToneSpan& tone : file.tones) {
    const auto from = static_cast<std::size_t>(std::lround(tone.fromS * file.rate));
    // A tone past the file's end stops at the last frame.
    const auto to = std::min(frames, static_cast<std::size_t>(std::lround(tone.toS * file.rate)));
    const double fade = kFadeS * file.rate;
    for (std::size_t i = from; i < to; ++i) {
      // The distance in frames to the tone's nearer end; the gain rises linearly over the fade,
      // 220.5 frames at 44100.
      const double edge = std::min(static_cast<double>(i - from), static_cast<double>(to - 1 - i));
      const double gain = std::min(1.0, edge / fade);
      out[i] = file.amplitude * gain *
               std::sin(2 * std::numbers::pi * tone.hz * static_cast<double>(i - from) / file.rate);
    }
  }
  return out;
}

// Little-endian, low byte first, as RIFF requires.
void put16(std::string& b, unsigned v) {
  b += static_cast<char>(v & 0xff);
  b += static_cast<char>((v >> 8) & 0xff);
}
void put32(std::string& b, std::uint32_t v) {
  put16(b, v & 0xffff);
  put16(b, v >> 16);
}

// A RIFF wave file of the frames, every channel alike, in the file's format
// (the three wave formats only).
std::string waveBytes(const ToneFile& file, ToneFormat format) {
  const std::vector<double> frames = render(file);
  const unsigned bytes = format == ToneFormat::Float32 ? 4 : format == ToneFormat::Unsigned8 ? 1 : 2;
  std::string data;
  data.reserve(frames.size() * bytes * file.channels);
  for (double v : frames)
    for (int c = 0; c < file.channels; ++c) {
      if (format == ToneFormat::Float32) {
        const float f = static_cast<float>(v);
        std::uint32_t u;
        std::memcpy(&u, &f, 4);
        put32(data, u);
      } else if (format == ToneFormat::Unsigned8) {
        // Unsigned 8-bit is centred on 128: -1 to 1 maps to 1 to 255.
        data += static_cast<char>(std::lround(128 + v * 127));
      } else {
        // The signed value is masked to 16 bits for put16: -1 becomes 0x8001.
        put16(data, static_cast<unsigned>(static_cast<std::int16_t>(std::lround(v * 32767))) & 0xffff);
      }
    }
  const bool isFloat = format == ToneFormat::Float32;
  std::string fmt;
  // Format tag 3 is IEEE float, 1 plain PCM.
  put16(fmt, isFloat ? 3 : 1);
  put16(fmt, file.channels);
  put32(fmt, file.rate);
  // Byte rate, then block alignment: 22050 Hz stereo 16-bit gives 88200 and 4.
  put32(fmt, file.rate * file.channels * bytes);
  put16(fmt, file.channels * bytes);
  put16(fmt, bytes * 8);
  if (isFloat) put16(fmt, 0);  // a format other than plain PCM has an extension size
  std::string out = "RIFF";
  std::string body = "WAVEfmt ";
  put32(body, static_cast<std::uint32_t>(fmt.size()));
  body += fmt;
  if (isFloat) {  // the frame count, required beside a non-PCM format
    body += "fact";
    put32(body, 4);
    put32(body, static_cast<std::uint32_t>(frames.size()));
  }
  body += "data";
  put32(body, static_cast<std::uint32_t>(data.size()));
  body += data;
  // RIFF chunks are word-aligned, so an odd data chunk gets one pad byte beyond its stated size.
  if (data.size() % 2) body += '\0';
  // The RIFF size counts everything after this field: "WAVE" and every chunk.
  put32(out, static_cast<std::uint32_t>(body.size()));
  return out + body;
}

bool writeBytes(const std::filesystem::path& path, const std::string& bytes, std::string& error) {
  // A file that cannot be opened also fails the write, so checking good() once covers both.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (out.good()) return true;
  error = "cannot write " + path.string();
  return false;
}

}  // namespace

std::vector<double> ToneFile::tonesAt(double positionS, double slackS) const {
  std::vector<double> out;
  for (const ToneSpan& t : tones)
    if (positionS >= t.fromS - slackS && positionS < t.toS + slackS) out.push_back(t.hz);
  return out;
}

std::vector<ToneFile> gameTones(double trackSeconds, double amplitude) {
  std::vector<ToneFile> files;
  double hz = kFirstHz;
  for (const Entry& e : kFiles) {
    ToneFile f{e.path, e.format, e.rate, e.channels, 0, {}, amplitude};
    if (isTrack(f.path)) {
      f.seconds = trackSeconds;
      // The first tone lasts two seconds, or half of a shorter track: 60 s gives 0-2 s then 2-60
      // s, 3 s gives 0-1.5 s.
      const double start = std::min(2.0, trackSeconds / 2);
      f.tones.push_back({hz, 0, start});
      // A track's second tone takes the next step, so each track uses two frequencies: the twenty
      // files before the first track end at 3250 Hz, and that track gets 3400 and 3550 Hz.
      hz += kStepHz;
      f.tones.push_back({hz, start, trackSeconds});
    } else {
      // Effects last 0.4 s, every other file outside the tracks 1.5 s.
      f.seconds = f.path.find("/EFEITOS/") != std::string::npos ? kEffectS : kJingleS;
      f.tones.push_back({hz, 0, f.seconds});
    }
    hz += kStepHz;
    files.push_back(std::move(f));
  }
  return files;
}

bool writeTones(const std::string& root, const std::vector<ToneFile>& files, std::string& error) {
  namespace fs = std::filesystem;
  // One temporary name per process, reused and removed after each encoding.
  const fs::path temp = fs::temp_directory_path() / ("heard-tone-" + std::to_string(getpid()) + ".wav");
  for (const ToneFile& f : files) {
    const fs::path path = fs::path(root) / f.path;
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) {
      error = "cannot make " + path.parent_path().string() + ": " + ec.message();
      return false;
    }
    if (f.format != ToneFormat::Mp3 && f.format != ToneFormat::Wma) {
      if (!writeBytes(path, waveBytes(f, f.format), error)) return false;
      continue;
    }
    // The coded formats: the same tones through ffmpeg's own encoders.
    if (!writeBytes(temp, waveBytes(f, ToneFormat::Pcm16), error)) return false;
    const bool mp3 = f.format == ToneFormat::Mp3;
    const bool ok =
        runProgram({"ffmpeg", "-v", "error", "-nostdin", "-y", "-i", temp.string(), "-c:a",
                    mp3 ? "libmp3lame" : "wmav2", "-b:a", "128k", "-f", mp3 ? "mp3" : "asf", path.string()},
                   error);
    // Removed before the result is checked, so a failed encoding leaves no temporary file either.
    fs::remove(temp, ec);
    if (!ok) {
      // runProgram's reason gets the output path in front.
      error = path.string() + ": " + error;
      return false;
    }
  }
  return true;
}

const ToneFile* findTone(const std::vector<ToneFile>& files, const std::string& commandPath) {
  std::string want = commandPath;
  // Backslashes become slashes and both sides are compared in lower case:
  // "musicas\efeitos\fichas.wav" matches "MUSICAS/EFEITOS/FICHAS.WAV"; the first match is
  // returned, or nullptr for none.
  std::replace(want.begin(), want.end(), '\\', '/');
  want = lower(want);
  for (const ToneFile& f : files)
    if (lower(f.path) == want) return &f;
  return nullptr;
}

}  // namespace poker::heard
