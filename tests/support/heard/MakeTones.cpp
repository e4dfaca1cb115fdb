// Lays out the game's sound folder as tones, each file its own frequency.
// Usage: heard_tones FOLDER [TRACK_SECONDS]   (writes FOLDER/MUSICAS/...)
//        heard_tones --list [TRACK_SECONDS]   (prints each file's tones)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Tones.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FOLDER|--list [TRACK_SECONDS]\n", argv[0]);
    return 2;
  }
  const double track = argc > 2 ? std::atof(argv[2]) : 60;
  const auto files = poker::heard::gameTones(track);
  if (!std::strcmp(argv[1], "--list")) {
    for (const auto& f : files) {
      std::printf("%s %.2f s:", f.path.c_str(), f.seconds);
      for (const auto& t : f.tones) std::printf(" %.0f Hz %.2f-%.2f s", t.hz, t.fromS, t.toS);
      std::printf("\n");
    }
    return 0;
  }
  std::string error;
  if (!poker::heard::writeTones(argv[1], files, error)) {
    std::fprintf(stderr, "heard_tones: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
