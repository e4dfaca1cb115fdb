// Counts what a recording of the sound server's monitor holds: the onsets of
// each effect's tone, and the gaps in the track's tone while it plays (an
// output that starves leaves a hole). Goertzel over 10 ms Hann windows.
// Usage: bench_soundout_onsets RAW_S16LE_48K_MONO HZ_A HZ_B HZ_MUSIC
// Prints: onsets_a=N onsets_b=N broken=N music_gaps=N music_s=S
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace {

constexpr int kRate = 48000, kWindow = 480;

// The amplitude of the tone `hz` in one window (a full-scale sine gives 1).
double amplitude(const int16_t* x, double hz, const std::vector<double>& hann) {
  const double w = 2 * M_PI * hz / kRate, c = 2 * std::cos(w);
  double s1 = 0, s2 = 0, sum = 0;
  for (int i = 0; i < kWindow; ++i) {
    const double s0 = x[i] / 32768.0 * hann[i] + c * s1 - s2;
    s2 = s1;
    s1 = s0;
    sum += hann[i];
  }
  return 2 * std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - c * s1 * s2)) / sum;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: bench_soundout_onsets RAW HZ_A HZ_B HZ_MUSIC\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary | std::ios::ate);
  const size_t samples = static_cast<size_t>(std::max<std::streamoff>(in.tellg(), 0)) / 2;
  std::vector<int16_t> pcm(samples);
  in.seekg(0);
  in.read(reinterpret_cast<char*>(pcm.data()), static_cast<std::streamsize>(samples * 2));

  std::vector<double> hann(kWindow);
  for (int i = 0; i < kWindow; ++i) hann[i] = 0.5 - 0.5 * std::cos(2 * M_PI * i / (kWindow - 1));
  const double tones[3] = {std::atof(argv[2]), std::atof(argv[3]), std::atof(argv[4])};

  // Effects: an onset is a rise over `on` after having fallen under `off`.
  // Plays of one effect are 750 ms apart: a rise sooner than `apart` after
  // the last onset is the same play broken by a hole, counted apart.
  const double on = 0.05, off = 0.025;
  const long apart = 45;  // windows: longer than an effect, shorter than its period
  long onsets[2] = {0, 0}, breaks = 0, lastOnset[2] = {-apart, -apart};
  bool sounding[2] = {false, false};
  std::vector<double> music;
  for (size_t at = 0; at + kWindow <= samples; at += kWindow) {
    const long window = static_cast<long>(at / kWindow);
    for (int e = 0; e < 2; ++e) {
      const double a = amplitude(&pcm[at], tones[e], hann);
      if (!sounding[e] && a > on) {
        sounding[e] = true;
        if (window - lastOnset[e] < apart) ++breaks;
        else ++onsets[e], lastOnset[e] = window;
      } else if (sounding[e] && a < off) {
        sounding[e] = false;
      }
    }
    music.push_back(amplitude(&pcm[at], tones[2], hann));
  }
  // The track: from its first window at its usual level to its last, a
  // window under a third of that level is a hole (neighbouring ones count
  // once). The usual level is the median of the windows that hold it.
  std::vector<double> sorted = music;
  std::sort(sorted.begin(), sorted.end());
  const double floor = sorted.empty() ? 0 : sorted.back() / 4;
  std::erase_if(sorted, [floor](double m) { return m < floor; });
  const double level = sorted.empty() ? 0 : sorted[sorted.size() / 2];
  size_t first = music.size(), last = 0;
  for (size_t i = 0; i < music.size(); ++i)
    if (music[i] > level / 2) first = std::min(first, i), last = i;
  long gaps = 0;
  bool inGap = false;
  for (size_t i = first; i <= last && first < music.size(); ++i) {
    const bool low = music[i] < level / 3;
    if (low && !inGap) ++gaps;
    inGap = low;
  }
  std::printf("onsets_a=%ld onsets_b=%ld broken=%ld music_gaps=%ld music_s=%.2f\n", onsets[0], onsets[1], breaks, gaps,
              first < music.size() ? (last - first + 1) * kWindow / double(kRate) : 0.0);
  return 0;
}
