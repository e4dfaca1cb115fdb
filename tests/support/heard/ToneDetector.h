#pragma once
// When each tone sounds in a recording: a Goertzel filter per frequency over
// a Hann-windowed 40 ms frame every 10 ms. With the window's main lobe 50 Hz
// wide on either side, tones 150 Hz apart are told apart while they sound
// together.
#include <vector>

#include "MonitorRecorder.h"

namespace poker::heard {

struct Interval {
  double fromMs = 0;  // monotonic milliseconds
  double toMs = 0;
};

struct DetectorOptions {
  double windowMs = 40;
  double hopMs = 10;
  double threshold = 0.04;  // amplitude, full scale 1: a quarter of the tones'
  double shortestMs = 30;   // a shorter burst is a click, not a tone
  double bridgeMs = 30;     // a shorter gap is a dip, not a new start
};

struct ToneTrace {
  double hz = 0;
  std::vector<Interval> sounding;  // in time order
  double loudest = 0;              // the highest amplitude measured
};

// One trace per frequency, in the order given. A tone starts and ends where
// its amplitude crosses half its level (the window then holds half of it),
// between frames in proportion, on the recording's clock.
std::vector<ToneTrace> detectTones(const Recording& recording, const std::vector<double>& hz,
                                   const DetectorOptions& options = {});

}  // namespace poker::heard
