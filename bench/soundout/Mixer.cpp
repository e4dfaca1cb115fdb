/*
 * Fills each output piece in four steps: the looping track from the decoder, new effect voices
 * placed on the running frame count, every live voice added over its overlap with the piece, then
 * clipping to ±1. Voices whose clip ends within the piece are dropped after mixing. frames_
 * advances only at the end, so scheduling and mixing both measure from the piece's first frame.
 */
#include "Mixer.h"

#include <algorithm>
#include <cstring>

namespace soundout {

Mixer::Mixer(Decoder& music, std::vector<float> effectA, std::vector<float> effectB, long every)
    : music_(music), effects_{std::move(effectA), std::move(effectB)}, every_(every) {
  voices_.reserve(16);
}

void Mixer::fill(float* out, int frames) {
  const auto now = std::chrono::steady_clock::now();
  if (calls_++ > 0)
    maxGapMs_ = std::max(maxGapMs_, std::chrono::duration<double, std::milli>(now - lastCall_).count());
  lastCall_ = now;

  // The track, from where it was; back to its start at its end.
  int got = 0;
  while (got < frames && !musicBroken_) {
    got += music_.read(out + got * 2, frames - got);
    if (got < frames && !music_.rewind()) musicBroken_ = true;
  }
  std::fill(out + got * 2, out + frames * 2, 0.0f);

  // New plays falling in this piece, on the frame they are due.
  const long begin = frames_, end = frames_ + frames;
  for (int e = 0; e < 2; ++e) {
    const long offset = e * every_ / 2;
    // This is the first frame at offset plus a whole number of periods that is not before begin.
    // With every_ 36000, offset 18000 and begin 20000: (2000 + 35999) / 36000 = 1, so next =
    // 54000.
    long next = begin <= offset ? offset : offset + ((begin - offset + every_ - 1) / every_) * every_;
    for (; next < end && !ending_; next += every_) {
      voices_.push_back({&effects_[e], next});
      ++plays_[e];
    }
  }

  for (const Voice& v : voices_) {
    const long length = static_cast<long>(v.clip->size() / 2);
    const long from = std::max(begin, v.start), to = std::min(end, v.start + length);
    const float* in = v.clip->data() + (from - v.start) * 2;
    float* dst = out + (from - begin) * 2;
    for (long i = 0; i < (to - from) * 2; ++i) dst[i] += in[i];
  }
  std::erase_if(voices_, [end](const Voice& v) { return v.start + static_cast<long>(v.clip->size() / 2) <= end; });
  for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  frames_ = end;
}

}  // namespace soundout
