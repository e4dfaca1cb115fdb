#include "platform/sound/Mixer.h"

#include <algorithm>

namespace poker::sound {

namespace {
constexpr float kScale = 1.0f / 32768.0f;
}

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

std::size_t Stream::mixInto(float* out, std::size_t frames) {
  const std::size_t capacity = ring_.size() / 2;
  const std::size_t n = std::min(frames, frames_);
  for (std::size_t i = 0; i < n; ++i) {
    out[i * 2] += ring_[readAt_ * 2] * kScale;
    out[i * 2 + 1] += ring_[readAt_ * 2 + 1] * kScale;
    readAt_ = (readAt_ + 1) % capacity;
  }
  frames_ -= n;
  return n;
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
    gone_.push_back(std::move(v->second));
    v->second = std::move(e);
  } else {
    voices_.emplace(key, std::move(e));
  }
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
  gone_.push_back(std::move(v->second));
  voices_.erase(v);
}

void Mixer::removeAll() {
  std::lock_guard lock(mutex_);
  for (auto& [key, v] : voices_) gone_.push_back(std::move(v));
  voices_.clear();
}

void Mixer::mix(float* out, int frames) {
  const auto n = static_cast<std::size_t>(std::max(frames, 0));
  std::fill(out, out + n * 2, 0.0f);
  std::lock_guard lock(mutex_);
  for (auto& [key, v] : voices_) {
    if (v.held || v.paused || v.finished) continue;
    if (v.clip) {
      const Clip& c = *v.clip;
      const std::size_t total = c.size() / 2;
      const std::size_t take = std::min(n, total - std::min(v.at, total));
      const std::int16_t* s = c.data() + v.at * 2;
      for (std::size_t i = 0; i < take * 2; ++i) out[i] += s[i] * kScale;
      v.at += take;
      v.finished = v.at >= total;
    } else if (v.stream) {
      v.stream->mixInto(out, n);
      // A stream that ran dry before its end waits for the sound thread.
      v.finished = v.stream->ended() && v.stream->frames() == 0;
    }
  }
  for (std::size_t i = 0; i < n * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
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
  }
  // The samples are freed here, outside the lock.
}

int Mixer::voices() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(voices_.size());
}

}  // namespace poker::sound
