/*
 * Finds when each frequency sounds in a recording. amplitudes() runs a Goertzel filter over
 * Hann-windowed frames of the samples. trace() groups frames at or above the threshold into runs,
 * bridging short gaps, then puts each run's start and end where the amplitude crosses half the
 * run's median, in proportion between frames, and turns frame positions into monotonic time with
 * Recording::timeOf. detectTones() shares the frequencies among up to four threads, each writing
 * only its own entries of the result.
 */
#include "ToneDetector.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <thread>

namespace poker::heard {

namespace {

// The amplitude of one frequency in each frame of the recording.
std::vector<float> amplitudes(const Recording& rec, double hz, const std::vector<double>& window,
                              std::size_t hop) {
  const std::size_t n = window.size();
  double sum = 0;
  for (double w : window) sum += w;
  // 400 Hz at 48000 gives 2cos(0.0524), about 1.9973.
  const double coeff = 2 * std::cos(2 * std::numbers::pi * hz / rec.rate);
  std::vector<float> out;
  for (std::size_t start = 0; start + n <= rec.samples.size(); start += hop) {
    double s1 = 0, s2 = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const double s = rec.samples[start + i] / 32768.0 * window[i] + coeff * s1 - s2;
      s2 = s1;
      s1 = s;
    }
    // The max keeps rounding from taking the power below zero.
    const double power = std::max(0.0, s1 * s1 + s2 * s2 - coeff * s1 * s2);
    // Dividing by the window's sum and doubling makes a sine of amplitude A at exactly hz read as
    // about A.
    out.push_back(static_cast<float>(2 * std::sqrt(power) / sum));
  }
  return out;
}

ToneTrace trace(const Recording& rec, double hz, const DetectorOptions& o) {
  // 40 ms at 48000 gives n = 1920 samples, and 10 ms a hop of 480.
  const auto n = static_cast<std::size_t>(o.windowMs * rec.rate / 1000);
  const auto hop = static_cast<std::size_t>(o.hopMs * rec.rate / 1000);
  std::vector<double> window(n);
  for (std::size_t i = 0; i < n; ++i)
    window[i] =
        0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n - 1));
  const std::vector<float> a = amplitudes(rec, hz, window, hop);
  // A frame's time is its window's centre; between two frames, in proportion.
  const auto at = [&](double frame) {
    // Frame 3 starts at sample 1440 and its centre, 960 later, is sample 2400.
    return rec.timeOf(frame * static_cast<double>(hop) + static_cast<double>(n) / 2);
  };
  ToneTrace t;
  t.hz = hz;
  std::vector<std::pair<std::size_t, std::size_t>> runs;  // first and last frame sounding
  for (std::size_t f = 0; f < a.size(); ++f) {
    t.loudest = std::max(t.loudest, static_cast<double>(a[f]));
    if (a[f] < o.threshold) continue;
    // With 10 ms hops and a 30 ms bridge, frames up to 4 apart join: three quiet frames are a dip.
    if (!runs.empty() && static_cast<double>(f - runs.back().second) * o.hopMs <= o.bridgeMs + o.hopMs)
      runs.back().second = f;
    else
      runs.emplace_back(f, f);
  }
  for (auto [from, to] : runs) {
    // The tone starts and ends where the window holds half of it: where the
    // amplitude crosses half its level within the run.
    std::vector<float> level(a.begin() + static_cast<std::ptrdiff_t>(from),
                             a.begin() + static_cast<std::ptrdiff_t>(to) + 1);
    // The run's median level, so a single loud frame does not move the half mark.
    std::nth_element(level.begin(), level.begin() + static_cast<std::ptrdiff_t>(level.size() / 2),
                     level.end());
    const float half = level[level.size() / 2] / 2;
    // Start moves back over earlier frames still at half or above, then forward past frames below
    // half, never beyond the run's last frame.
    std::size_t f = from;
    while (f > 0 && a[f - 1] >= half) --f;
    while (f < to && a[f] < half) ++f;
    const auto cross = [&](std::size_t below, std::size_t above) {  // frames either side of half
      const double d = a[above] - a[below];
      // Equal amplitudes give no slope, and the crossing is put on the lower frame.
      const double share = d == 0 ? 0 : (half - a[below]) / d;
      return at(static_cast<double>(below) +
                share * (static_cast<double>(above) - static_cast<double>(below)));
    };
    // A run sounding from frame 0 starts at the first frame's time.
    const double start = f > 0 ? cross(f - 1, f) : at(0);
    std::size_t g = to;
    while (g + 1 < a.size() && a[g + 1] >= half) ++g;
    while (g > f && a[g] < half) --g;
    // Interpolates backward from g+1: a[g] 0.1, a[g+1] 0.02, half 0.05 give share 0.375 and frame
    // g + 0.625.
    const double end = g + 1 < a.size() ? cross(g + 1, g) : at(static_cast<double>(g));
    if (end - start >= o.shortestMs) t.sounding.push_back({start, end});
  }
  return t;
}

}  // namespace

std::vector<ToneTrace> detectTones(const Recording& recording, const std::vector<double>& hz,
                                   const DetectorOptions& options) {
  std::vector<ToneTrace> out(hz.size());
  // One thread a few frequencies: a long recording holds many frames.
  const unsigned threads = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
  std::vector<std::thread> workers;
  for (unsigned w = 0; w < threads; ++w)
    workers.emplace_back([&, w] {
      // Thread w takes frequencies w, w+threads, and so on: no two write the same entry, so no
      // lock is needed.
      for (std::size_t i = w; i < hz.size(); i += threads) out[i] = trace(recording, hz[i], options);
    });
  for (std::thread& t : workers) t.join();
  return out;
}

}  // namespace poker::heard
