#pragma once
// How a tone ends or starts in a recording, sample by sample: whether the
// wave was cut (a step no tone makes) or faded, and how long the fade took;
// and whether the mix ever reached full scale. For a stretch of the
// recording where that one tone sounds alone.
//
// A loaded machine's output may run dry for a moment: the server then
// plays exact silence in the middle of a tone, which the tone comes back
// from. Such a stretch is the machine's, not the sound's: the edge looked
// at is the tone's last end (or first start), and a dry stretch does not
// count in a fade's length.
#include <cstddef>

#include "MonitorRecorder.h"

namespace poker::heard {

// Samples at full scale (32767, -32767 or -32768) in the recording: the mix
// clipped there, or came as near as a sample can.
std::size_t fullScaleSamples(const Recording& recording);

struct Edge {
  bool found = false;
  double atMs = 0;    // monotonic ms where the tone reached silence (an end) or left it (a start)
  double level = 0;   // the tone's amplitude around it, full scale 1
  double rampMs = 0;  // from most of its level to silence, or back, less any dry stretch
  double dryMs = 0;   // the dry stretches within the ramp
  // The largest jump at the edge that the tone itself does not make, as a
  // share of its level: the error of predicting each sample from the two
  // before it as a wave of that frequency would go on. A cut mid-wave
  // gives a large share, a fade next to none.
  double step = 0;
};

// The end of the tone of frequency hz between fromMs and toMs, where it
// sounds at fromMs and nothing sounds at toMs; its level is the loudest
// there. Not found when the stretch is silent all along, or never silent.
Edge findEnd(const Recording& recording, double hz, double fromMs, double toMs);
// The start of the tone between fromMs and toMs, where nothing sounds at
// fromMs and it sounds at toMs.
Edge findStart(const Recording& recording, double hz, double fromMs, double toMs);

}  // namespace poker::heard
