#include "platform/sound/MixSoundDevice.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/sound/Decoder.h"

namespace poker::sound {

namespace fs = std::filesystem;

// A track's decoder and the ring it keeps filled ahead of the output.
class StreamFeed {
 public:
  std::unique_ptr<Decoder> decoder;
  std::shared_ptr<Stream> stream;
};

namespace {

constexpr std::size_t kStreamFrames = 2 * kRate;  // two seconds ahead
constexpr std::size_t kStartFrames = kRate / 2;   // decoded before a track starts
constexpr auto kFillEvery = std::chrono::milliseconds(20);

struct Stamp {
  std::int64_t modified = 0;
  std::uintmax_t size = 0;
};

std::optional<Stamp> stampOf(const std::string& path) {
  std::error_code error;
  const auto time = fs::last_write_time(path, error);
  if (error) return std::nullopt;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  return Stamp{time.time_since_epoch().count(), size};
}

// The output stream, once open, stays open to the end of the process,
// playing silence once its device is gone: closing it waits for the sound
// server's next word, which may take a second or two, and a device ends only
// when the game does.
void keepToTheEnd(std::unique_ptr<AudioOutput> output) {
  if (!output) return;
  static std::mutex mutex;
  static auto* kept = new std::vector<std::unique_ptr<AudioOutput>>;
  std::lock_guard lock(mutex);
  kept->push_back(std::move(output));
}

std::shared_ptr<const Clip> decodeWhole(Decoder& d) {
  auto clip = std::make_shared<Clip>();
  const auto most = static_cast<std::size_t>((MixSoundDevice::kKeptSeconds + 1) * kRate);
  std::vector<std::int16_t> chunk(4096 * kChannels);
  while (clip->size() / kChannels < most) {
    const int got = d.read(chunk.data(), 4096);
    if (got <= 0) break;
    clip->insert(clip->end(), chunk.begin(), chunk.begin() + got * kChannels);
  }
  clip->shrink_to_fit();
  if (clip->empty()) return nullptr;
  return clip;
}

}  // namespace

MixSoundDevice::MixSoundDevice(Folders* folders,
                               std::function<std::unique_ptr<AudioOutput>()> makeOutput)
    : folders_(folders), makeOutput_(std::move(makeOutput)), thread_([this] { run(); }) {}

MixSoundDevice::~MixSoundDevice() {
  std::unique_lock lock(mutex_);
  ending_ = true;
  wake_.notify_all();
  if (!done_.wait_for(lock, std::chrono::milliseconds(kEndMs), [this] { return ended_; })) {
    std::fflush(nullptr);
    std::_Exit(0);
  }
  lock.unlock();
  thread_.join();
}

std::string MixSoundDevice::folder() {
  if (folders_) return folders_->currentFolder();
  std::error_code error;
  return fs::current_path(error).string();
}

void MixSoundDevice::execute(const std::string& command) {
  std::optional<Command> c = parseCommand(command, folder());
  if (!c) return;
  std::lock_guard lock(mutex_);
  if (ending_) return;
  inbox_.push_back(std::move(*c));
  ++sent_;
  wake_.notify_one();
}

void MixSoundDevice::sync() {
  std::unique_lock lock(mutex_);
  const std::uint64_t target = sent_;
  done_.wait(lock, [&] { return carried_ >= target || ended_; });
}

Mixer::Voice MixSoundDevice::voice(const std::string& path) {
  const std::optional<Command> c = parseCommand("Play " + path, folder());
  return c ? mixer_->state(c->key) : Mixer::Voice::None;
}

int MixSoundDevice::keptFiles() { return keptCount_; }

void MixSoundDevice::run() {
  pthread_setname_np(pthread_self(), "sound");
  for (;;) {
    std::deque<Command> batch;
    {
      std::unique_lock lock(mutex_);
      const auto due = [this] { return ending_ || !inbox_.empty(); };
      if (feeds_.empty())
        wake_.wait(lock, due);
      else
        wake_.wait_for(lock, kFillEvery, due);
      if (ending_) break;
      batch.swap(inbox_);
    }
    for (auto c = batch.begin(); c != batch.end(); ++c) {
      carryOut(*c);
      // A new voice starts at once unless a later command of the batch names
      // its file: a file paused right after its play stays at its start,
      // and the first decoding of one file holds back no other.
      const bool namedLater = std::any_of(c + 1, batch.end(), [&c](const Command& later) {
        return later.verb == Verb::CloseAll || later.key == c->key;
      });
      if (c->verb == Verb::Play && !namedLater) mixer_->release(c->key);
    }
    mixer_->release();
    mostOpen_ = std::max(mostOpen_.load(), mixer_->voices());
    {
      std::lock_guard lock(mutex_);
      carried_ += batch.size();
    }
    done_.notify_all();
    mixer_->reapFinished();
    fillStreams();
  }
  mixer_->removeAll();
  keepToTheEnd(std::move(output_));
  mixer_->reapFinished();
  feeds_.clear();
  kept_.clear();
  std::lock_guard lock(mutex_);
  ended_ = true;
  done_.notify_all();
}

void MixSoundDevice::carryOut(const Command& c) {
  switch (c.verb) {
    case Verb::Play:
      switch (mixer_->state(c.key)) {
        case Mixer::Voice::Playing:
          return;  // goes on
        case Mixer::Voice::Paused:
          mixer_->resume(c.key);
          return;
        case Mixer::Voice::None:
          play(c);
          return;
      }
      return;
    case Verb::Pause:
      mixer_->pause(c.key);
      return;
    case Verb::Stop:  // a stopped file plays from its start, as a closed one
    case Verb::Close:
      mixer_->remove(c.key);
      return;
    case Verb::CloseAll:
      mixer_->removeAll();
      return;
  }
}

bool MixSoundDevice::outputReady() {
  if (!triedOutput_) {
    triedOutput_ = true;
    auto output = makeOutput_ ? makeOutput_() : nullptr;
    if (output && output->open([mixer = mixer_](float* out, int frames) { mixer->mix(out, frames); })) {
      output_ = std::move(output);
    } else {
      std::fprintf(stderr, "PokerVORA: sem som: nenhuma saída de áudio\n");
      std::fflush(stderr);
    }
  }
  return output_ != nullptr;
}

void MixSoundDevice::play(const Command& c) {
  if (triedOutput_ && !output_) return;  // no output: nothing to play into
  const std::optional<std::string> file = findIgnoringCase(c.path);
  if (!file) return;
  const std::optional<Stamp> stamp = stampOf(*file);
  if (!stamp || stamp->size == 0) return;

  // A file kept from an earlier play, unless it changed on disk since.
  auto kept = kept_.find(c.key);
  if (kept != kept_.end() &&
      (kept->second.modified != stamp->modified || kept->second.size != stamp->size)) {
    kept_.erase(kept);
    kept = kept_.end();
  }
  if (kept != kept_.end()) {
    if (!kept->second.clip || !outputReady()) return;  // known not to be a sound
    mixer_->add(c.key, kept->second.clip);
    return;
  }

  std::unique_ptr<Decoder> decoder = Decoder::open(*file);
  const double seconds = decoder ? decoder->seconds() : -1;
  if (!decoder || (seconds >= 0 && seconds <= kKeptSeconds)) {
    Kept k{stamp->modified, stamp->size, decoder ? decodeWhole(*decoder) : nullptr};
    kept_[c.key] = k;
    keptCount_ = static_cast<int>(kept_.size());
    if (!k.clip || !outputReady()) return;
    mixer_->add(c.key, k.clip);
    return;
  }
  // A track: decoded as it plays, a little ahead of the output.
  if (!outputReady()) return;
  auto feed = std::make_shared<StreamFeed>();
  feed->decoder = std::move(decoder);
  feed->stream = std::make_shared<Stream>(kStreamFrames);
  std::vector<std::int16_t> start(kStartFrames * kChannels);
  const int got = feed->decoder->read(start.data(), static_cast<int>(kStartFrames));
  feed->stream->push(start.data(), static_cast<std::size_t>(std::max(got, 0)));
  if (got < static_cast<int>(kStartFrames)) feed->stream->endOfFile();
  mixer_->add(c.key, feed->stream);
  feeds_[c.key] = std::move(feed);
}

bool MixSoundDevice::commandsWaiting() {
  std::lock_guard lock(mutex_);
  return ending_ || !inbox_.empty();
}

// A chunk at a time, giving way to commands: a track's two seconds ahead
// take a while to decode, and a play must not wait for them.
void MixSoundDevice::fillStreams() {
  std::vector<std::int16_t> chunk(4096 * kChannels);
  for (auto f = feeds_.begin(); f != feeds_.end();) {
    StreamFeed& feed = *f->second;
    // Its voice is gone (closed, stopped, finished, or another play of the file).
    if (feed.stream.use_count() == 1 || feed.stream->ended()) {
      f = feeds_.erase(f);
      continue;
    }
    for (std::size_t room = mixer_->room(*feed.stream); room > 0 && !commandsWaiting();) {
      const int want = static_cast<int>(std::min<std::size_t>(room, 4096));
      const int got = feed.decoder->read(chunk.data(), want);
      mixer_->push(*feed.stream, chunk.data(), static_cast<std::size_t>(std::max(got, 0)), got < want);
      if (got < want) break;
      room -= static_cast<std::size_t>(got);
    }
    ++f;
  }
}

}  // namespace poker::sound
