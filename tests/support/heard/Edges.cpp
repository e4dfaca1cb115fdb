#include "Edges.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace poker::heard {

namespace {

// Below this share of its level a tone is taken as silent; from this share
// on it is at its level.
constexpr double kSilent = 0.02;
constexpr double kFull = 0.9;
// The samples either side of an edge looked at for a step: a cut, spread a
// little by whatever the server does to the samples.
constexpr double kStepMs = 1.5;
// Exact silence this long within a tone is the output run dry: no tone
// holds a run of zero samples.
constexpr double kDryMs = 1;

std::size_t sampleAt(const Recording& r, double ms) {
  std::size_t lo = 0, hi = r.samples.size();
  while (lo < hi) {
    const std::size_t mid = (lo + hi) / 2;
    if (r.timeOf(static_cast<double>(mid)) < ms)
      lo = mid + 1;
    else
      hi = mid;
  }
  return lo;
}

std::size_t samples(const Recording& r, double ms) { return static_cast<std::size_t>(ms * r.rate / 1000); }

double at(const Recording& r, std::size_t i) { return r.samples[i] / 32768.0; }

double peak(const Recording& r, std::size_t from, std::size_t to) {
  double p = 0;
  for (std::size_t i = from; i < std::min(to, r.samples.size()); ++i) p = std::max(p, std::abs(at(r, i)));
  return p;
}

// The largest error of predicting each sample in [from, to) from the two
// before it as a wave of frequency hz: x[n] = 2 cos(w) x[n-1] - x[n-2].
double step(const Recording& r, double hz, std::size_t from, std::size_t to) {
  const double c = 2 * std::cos(2 * std::numbers::pi * hz / r.rate);
  double most = 0;
  for (std::size_t i = std::max<std::size_t>(from, 2); i < std::min(to, r.samples.size()); ++i)
    most = std::max(most, std::abs(at(r, i) - c * at(r, i - 1) + at(r, i - 2)));
  return most;
}

// The samples in [from, to) in runs of exact silence at least kDryMs long.
std::size_t dry(const Recording& r, std::size_t from, std::size_t to) {
  std::size_t total = 0;
  for (std::size_t i = from; i < to;) {
    std::size_t j = i;
    while (j < to && r.samples[j] == 0) ++j;
    if (j - i >= samples(r, kDryMs)) total += j - i;
    i = std::max(j, i + 1);
  }
  return total;
}

void measure(const Recording& r, double hz, std::size_t edge, std::size_t first, std::size_t last, Edge& e) {
  e.found = true;
  e.atMs = r.timeOf(static_cast<double>(edge));
  const double dryMs = static_cast<double>(dry(r, first, last)) * 1000 / r.rate;
  e.rampMs = r.timeOf(static_cast<double>(last)) - r.timeOf(static_cast<double>(first)) - dryMs;
  e.dryMs = dryMs;
  const std::size_t around = samples(r, kStepMs);
  e.step = step(r, hz, edge - std::min(edge, around), edge + around) / e.level;
}

}  // namespace

std::size_t fullScaleSamples(const Recording& recording) {
  return static_cast<std::size_t>(std::count_if(recording.samples.begin(), recording.samples.end(),
                                                [](std::int16_t s) { return s >= 32767 || s <= -32767; }));
}

Edge findEnd(const Recording& r, double hz, double fromMs, double toMs) {
  Edge e;
  const std::size_t from = sampleAt(r, fromMs), to = sampleAt(r, toMs);
  e.level = peak(r, from, to);
  if (e.level <= 0 || to <= from) return e;
  std::size_t end = to;
  while (end > from && std::abs(at(r, end - 1)) < kSilent * e.level) --end;
  if (end == from || end == to) return e;  // silent all along, or never silent
  std::size_t full = end;
  while (full > from && std::abs(at(r, full - 1)) < kFull * e.level) --full;
  measure(r, hz, end, full, end, e);
  return e;
}

Edge findStart(const Recording& r, double hz, double fromMs, double toMs) {
  Edge e;
  const std::size_t from = sampleAt(r, fromMs), to = sampleAt(r, toMs);
  e.level = peak(r, from, to);
  if (e.level <= 0 || to <= from) return e;
  std::size_t start = from;
  while (start < to && std::abs(at(r, start)) < kSilent * e.level) ++start;
  if (start == from || start == to) return e;
  std::size_t full = start;
  while (full < to && std::abs(at(r, full)) < kFull * e.level) ++full;
  measure(r, hz, start, start, full, e);
  return e;
}

}  // namespace poker::heard
