#include "platform/sound/Mixer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace poker::sound {

namespace {

constexpr float kScale = 1.0f / 32768.0f;
constexpr float kStep = 1.0f / Mixer::kFadeFrames;
// The limiter's gain comes back as 1 - (1 - gain) * kRelease a frame, and
// is whole again once the rest would not be heard.
const float kRelease = static_cast<float>(std::exp(-1.0 / (Mixer::kReleaseSeconds * kRate)));
constexpr float kWhole = 1.0f - 1e-4f;

}  // namespace

Stream::Stream(std::size_t capacityFrames) : ring_(capacityFrames * 2) {}

void Stream::push(const std::int16_t* samples, std::size_t frames) {
  const std::size_t capacity = ring_.size() / 2;
  frames = std::min(frames, room());
  std::size_t writeAt = (readAt_ + frames_) % capacity;
  for (std::size_t i = 0; i < frames; ++i) {
    ring_[writeAt * 2] = samples[i * 2];
    ring_[writeAt * 2 + 1] = samples[i * 2 + 1];
    writeAt = (writeAt + 1) % capacity;
  }
  frames_ += frames;
}

std::size_t Stream::readable(const std::int16_t** at) const {
  *at = ring_.data() + readAt_ * 2;
  return std::min(frames_, ring_.size() / 2 - readAt_);
}

void Stream::consume(std::size_t frames) {
  frames = std::min(frames, frames_);
  readAt_ = (readAt_ + frames) % (ring_.size() / 2);
  frames_ -= frames;
}

Mixer::Voice Mixer::state(const std::string& key) const {
  std::lock_guard lock(mutex_);
  const auto v = voices_.find(key);
  if (v == voices_.end() || v->second.finished) return Voice::None;
  return v->second.paused ? Voice::Paused : Voice::Playing;
}

void Mixer::insert(const std::string& key, Entry e) {
  std::lock_guard lock(mutex_);
  const auto v = voices_.find(key);
  if (v != voices_.end()) {
    leave(std::move(v->second));
    v->second = std::move(e);
  } else {
    voices_.emplace(key, std::move(e));
  }
}

// Under the lock. A voice that is heard fades out; one silent already goes.
void Mixer::leave(Entry&& e) {
  const bool heard = e.sounded && e.level > 0 && !e.finished && !e.held;
  e.leaving = true;
  (heard ? leaving_ : gone_).push_back(std::move(e));
}

void Mixer::add(const std::string& key, std::shared_ptr<const Clip> clip) {
  Entry e;
  e.clip = std::move(clip);
  insert(key, std::move(e));
}

void Mixer::add(const std::string& key, std::shared_ptr<Stream> stream) {
  Entry e;
  e.stream = std::move(stream);
  insert(key, std::move(e));
}

void Mixer::release(const std::string& key) {
  std::lock_guard lock(mutex_);
  const auto v = voices_.find(key);
  if (v != voices_.end()) v->second.held = false;
}

void Mixer::release() {
  std::lock_guard lock(mutex_);
  for (auto& [key, v] : voices_) v.held = false;
}

void Mixer::pause(const std::string& key) {
  std::lock_guard lock(mutex_);
  const auto v = voices_.find(key);
  if (v != voices_.end() && !v->second.finished) v->second.paused = true;
}

void Mixer::resume(const std::string& key) {
  std::lock_guard lock(mutex_);
  const auto v = voices_.find(key);
  if (v != voices_.end()) v->second.paused = false;
}

void Mixer::remove(const std::string& key) {
  std::lock_guard lock(mutex_);
  const auto v = voices_.find(key);
  if (v == voices_.end()) return;
  leave(std::move(v->second));
  voices_.erase(v);
}

void Mixer::removeAll() {
  std::lock_guard lock(mutex_);
  for (auto& [key, v] : voices_) leave(std::move(v));
  voices_.clear();
}

namespace {

// Adds up to `frames` frames of s into out at the fade's level, moving the
// level a step a frame toward `aim`; stops where a fade out reaches
// silence. The frames used.
std::size_t addFaded(float* out, const std::int16_t* s, std::size_t frames, int& level, int aim) {
  std::size_t i = 0;
  for (; i < frames && level != aim; ++i) {
    level += level < aim ? 1 : -1;
    const float gain = static_cast<float>(level) * kStep * kScale;
    out[i * 2] += s[i * 2] * gain;
    out[i * 2 + 1] += s[i * 2 + 1] * gain;
  }
  if (level == 0) return i;
  for (std::size_t k = i * 2; k < frames * 2; ++k) out[k] += s[k] * kScale;
  return frames;
}

}  // namespace

void Mixer::sound(Entry& v, float* out, std::size_t frames) {
  if (v.held || v.finished) return;
  const bool fadingOut = v.paused || v.leaving;
  // A voice never heard stops or holds where it is, at its start.
  if (fadingOut && (v.level == 0 || !v.sounded)) {
    v.finished = v.leaving;
    return;
  }
  v.sounded = true;
  const int aim = fadingOut ? 0 : kFadeFrames;
  for (std::size_t done = 0; done < frames;) {
    const std::int16_t* s = nullptr;
    std::size_t have = 0;
    if (v.clip) {
      const std::size_t total = v.clip->size() / 2;
      s = v.clip->data() + std::min(v.at, total) * 2;
      have = total - std::min(v.at, total);
    } else if (v.stream) {
      have = v.stream->readable(&s);
    }
    const std::size_t want = std::min(have, frames - done);
    const std::size_t used = want == 0 ? 0 : addFaded(out + done * 2, s, want, v.level, aim);
    if (v.clip) v.at += used;
    if (v.stream) v.stream->consume(used);
    done += used;
    if (used < want || want == 0) break;  // faded out, at its end, or a stream run dry
  }
  if (v.clip) v.finished = v.at >= v.clip->size() / 2;
  // A stream that ran dry before its end waits for the sound thread.
  if (v.stream) v.finished = v.stream->ended() && v.stream->frames() == 0;
  if (v.leaving && v.level == 0) v.finished = true;
  // A stopped stream whose ring is dry has nothing left to fade: a play of
  // its file in the same batch took its feed, and it gets no more frames.
  if (v.stream && v.leaving && v.stream->frames() == 0) v.finished = true;
}

// The gain drops at once to what keeps the peak under the ceiling and comes
// back smoothly: no sample is clipped, and a voice alone below the ceiling
// passes untouched.
void Mixer::limit(float* out, std::size_t frames) {
  for (std::size_t i = 0; i < frames; ++i) {
    float& l = out[i * 2];
    float& r = out[i * 2 + 1];
    if (gain_ < 1.0f) {
      gain_ = 1.0f - (1.0f - gain_) * kRelease;
      if (gain_ > kWhole) gain_ = 1.0f;
    }
    const float peak = std::max(std::abs(l), std::abs(r));
    if (peak * gain_ > kCeiling) gain_ = kCeiling / peak;
    if (gain_ < 1.0f) {
      l *= gain_;
      r *= gain_;
    }
  }
}

void Mixer::mix(float* out, int frames) {
  const auto n = static_cast<std::size_t>(std::max(frames, 0));
  std::fill(out, out + n * 2, 0.0f);
  std::lock_guard lock(mutex_);
  for (auto& [key, v] : voices_) sound(v, out, n);
  for (Entry& v : leaving_) sound(v, out, n);
  limit(out, n);
}

std::size_t Mixer::room(const Stream& s) const {
  std::lock_guard lock(mutex_);
  return s.room();
}

void Mixer::push(Stream& s, const std::int16_t* samples, std::size_t frames, bool endOfFile) {
  std::lock_guard lock(mutex_);
  s.push(samples, frames);
  if (endOfFile) s.endOfFile();
}

void Mixer::reapFinished() {
  std::vector<Entry> dropped;
  {
    std::lock_guard lock(mutex_);
    dropped.swap(gone_);
    for (auto v = voices_.begin(); v != voices_.end();) {
      if (v->second.finished) {
        dropped.push_back(std::move(v->second));
        v = voices_.erase(v);
      } else {
        ++v;
      }
    }
    const auto faded = std::partition(leaving_.begin(), leaving_.end(),
                                             [](const Entry& e) { return !e.finished; });
    std::move(faded, leaving_.end(), std::back_inserter(dropped));
    leaving_.erase(faded, leaving_.end());
  }
  // The samples are freed here, outside the lock.
}

int Mixer::voices() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(voices_.size());
}

}  // namespace poker::sound
