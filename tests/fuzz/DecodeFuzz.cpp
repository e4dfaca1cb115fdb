// Damaged copies of small sound files, each through the decoder (read as a
// kept file is, up to one frame past the kept length) and through the
// device under one of the game's sound names (played, pulled a little,
// closed). It must end without a report from the sanitizers; it prints what
// it made and read, and its own peak memory.
// Usage: decode_fuzz SEED_FOLDER WORK_FOLDER [COUNT] [FIRST]
//   SEED_FOLDER  the files to damage (*.wav, *.mp3, *.wma, any other)
//   WORK_FOLDER  where the damaged copies are laid, under the sound names
//   COUNT        how many copies (1000); FIRST the first copy's number (0)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/qt/QtServices.h"
#include "platform/sound/Decoder.h"
#include "platform/sound/MixSoundDevice.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;
using poker::sound::Decoder;
using poker::sound::MixSoundDevice;

const char* const kNames[] = {
    "EFEITOS/CARTAINI.WAV", "EFEITOS/CARTAMESA.WAV", "EFEITOS/CARTASEL.WAV", "EFEITOS/CARTASHOW.WAV",
    "EFEITOS/FICHAS.WAV",   "EFEITOS/FICHAS_1.WAV",  "EFEITOS/FICHAS_5.WAV", "EFEITOS/FICHAS_10.WAV",
    "EFEITOS/FICHAS_50.WAV", "EFEITOS/LALUZ.WAV",    "MELODIAS/ABRE.WAV",    "MELODIAS/NOABRE.WAV",
    "MELODIAS/APOSTA.WAV",  "MELODIAS/GANHEI.WAV",   "MELODIAS/PASSOU.WAV",  "MELODIAS/WAIT.WAV",
    "MELODIAS/BARAJANDO1.WAV", "MELODIAS/BARAJANDO2.WAV", "MELODIAS/BARAJANDO3.WAV", "MELODIAS/EMBORA.MP3",
    "TRILHAS/INGAME1.MP3",  "TRILHAS/INGAME2.WMA",   "TRILHAS/INGAME3.MP3",  "TRILHAS/CREDITOS.WMA"};

Bytes readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}
void writeAll(const fs::path& p, const Bytes& b) {
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}
bool isMp3(const Bytes& b) { return b.size() > 4 && b[0] == 0xFF && (b[1] & 0xE0) == 0xE0; }
bool isWav(const Bytes& b) { return b.size() > 44 && !std::memcmp(b.data(), "RIFF", 4); }

struct Mutant {
  const char* kind;
  Bytes bytes;
};

Mutant mutate(const std::vector<Bytes>& seeds, std::mt19937& random) {
  const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  Bytes b = seeds[pick(seeds.size())];
  const Bytes& other = seeds[pick(seeds.size())];
  switch (pick(7)) {
    case 0: {
      for (std::size_t flips = 1 + pick(16); flips > 0; --flips) b[pick(b.size())] ^= static_cast<unsigned char>(1u << pick(8));
      return {"bit flips", b};
    }
    case 1:
      b.resize(pick(b.size()));
      return {"cut", b};
    case 2: {  // one file's head on another's body
      Bytes s(b.begin(), b.begin() + static_cast<long>(pick(std::min<std::size_t>(b.size(), 4096))));
      s.insert(s.end(), other.begin() + static_cast<long>(pick(other.size())), other.end());
      return {"spliced header", s};
    }
    case 3: {
      if (!isWav(b)) return {"joined formats", [&] { b.insert(b.end(), other.begin(), other.end()); return b; }()};
      static const std::uint32_t rates[] = {0, 1, 2, 0x7FFFFFFF, 0xFFFFFFFF, 768001, 100000000};
      const std::uint32_t r = rates[pick(std::size(rates))];
      for (int i = 0; i < 4; ++i) b[24 + i] = static_cast<unsigned char>(r >> (8 * i));
      return {"rate 0/1/max", b};
    }
    case 4:
      b.insert(b.end(), other.begin(), other.end());
      return {"joined formats", b};
    case 5: {  // a frame header's channel mode made mono, past a random point
      if (!isMp3(b)) break;
      for (std::size_t i = pick(b.size()); i + 4 < b.size(); ++i)
        if (b[i] == 0xFF && (b[i + 1] & 0xFE) == 0xFA) {
          b[i + 3] |= 0xC0;
          return {"MP3 frame marked mono", b};
        }
      break;
    }
    default: {
      const std::size_t at = pick(b.size()), n = std::min(b.size() - at, 1 + pick(512));
      std::fill_n(b.begin() + static_cast<long>(at), n, static_cast<unsigned char>(pick(2) ? 0xFF : 0));
      return {"overwritten run", b};
    }
  }
  b[pick(b.size())] ^= 0x40;
  return {"bit flips", b};
}

// An output that opens and never pulls: the loop pulls.
struct Pulled final : poker::sound::AudioOutput {
  bool open(Fill) override { return true; }
};

long statusKb(const char* field) {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field) + 1);
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: decode_fuzz SEED_FOLDER WORK_FOLDER [COUNT] [FIRST]\n");
    return 2;
  }
  std::vector<Bytes> seeds;
  std::vector<fs::path> seedPaths;
  for (const auto& e : fs::directory_iterator(argv[1]))
    if (e.is_regular_file()) seedPaths.push_back(e.path());
  std::sort(seedPaths.begin(), seedPaths.end());
  for (const auto& p : seedPaths)
    if (Bytes b = readAll(p); b.size() > 64) seeds.push_back(std::move(b));
  if (seeds.empty()) {
    std::fprintf(stderr, "decode_fuzz: no seeds in %s\n", argv[1]);
    return 2;
  }
  const fs::path work = argv[2];
  const int count = argc > 3 ? std::atoi(argv[3]) : 1000;
  const int first = argc > 4 ? std::atoi(argv[4]) : 0;

  poker::QtFolders folders;
  folders.setCurrentFolder(work.string());
  const auto makeDevice = [&folders] {
    return std::make_unique<MixSoundDevice>(&folders, [] { return std::make_unique<Pulled>(); });
  };
  auto device = makeDevice();
  std::map<std::string, int> kinds;
  long long frames = 0, most = 0;
  int opened = 0;
  std::vector<std::int16_t> out(Decoder::kChunkFrames * poker::sound::kChannels);
  std::vector<float> mix(poker::sound::kRate / 10 * 2);
  for (int i = first; i < first + count; ++i) {
    std::mt19937 random(static_cast<unsigned>(i));
    Mutant m = mutate(seeds, random);
    ++kinds[m.kind];
    const std::string name = kNames[static_cast<std::size_t>(i) % std::size(kNames)];
    const fs::path path = work / "MUSICAS" / name;
    writeAll(path, m.bytes);
    // As a kept file is read: to one frame past the kept length at most.
    if (auto d = Decoder::open(path.string())) {
      ++opened;
      long long n = 0;
      for (int got; n <= static_cast<long long>(MixSoundDevice::kKeptFrames) &&
                    (got = d->read(out.data(), Decoder::kChunkFrames)) > 0;)
        n += got;
      frames += n;
      most = std::max(most, n);
    }
    // As the game plays it: under its name, pulled a little, closed. A new
    // device now and then, so that decoding ahead runs again.
    std::string command = "Play MUSICAS\\" + name;
    std::replace(command.begin(), command.end(), '/', '\\');
    device->execute(command);
    device->sync();
    device->pull(mix.data(), poker::sound::kRate / 10);
    device->execute("Close All");
    device->sync();
    if (i % 100 == 99) {
      device = makeDevice();
      std::fprintf(stderr, "decode_fuzz: %d done\n", i + 1 - first);
    }
  }
  device.reset();
  std::printf("copies=%d opened=%d frames=%lld most_frames=%lld peak_kb=%ld\n", count, opened, frames, most,
              statusKb("VmHWM:"));
  for (const auto& [kind, n] : kinds) std::printf("  %s: %d\n", kind.c_str(), n);
  return 0;
}
