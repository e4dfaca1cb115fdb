#include "platform/sound/MixSoundDevice.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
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

// The whole sound when it ends within the kept length; null past it (one
// frame past it is read to tell), or when its input runs past what a kept
// file may read. Memory grows with what was decoded, never with a claim.
std::shared_ptr<const Clip> decodeWhole(Decoder& d) {
  constexpr std::size_t most = MixSoundDevice::kKeptFrames;
  auto clip = std::make_shared<Clip>();
  std::vector<std::int16_t> chunk(Decoder::kChunkFrames * kChannels);
  for (;;) {
    const std::size_t frames = clip->size() / kChannels;
    const int want = static_cast<int>(std::min<std::size_t>(Decoder::kChunkFrames, most + 1 - frames));
    const int got = d.read(chunk.data(), want);
    const std::size_t needed = clip->size() + static_cast<std::size_t>(got) * kChannels;
    if (needed > clip->capacity())
      clip->reserve(std::min(std::max(needed, 2 * clip->capacity()), (most + 1) * kChannels));
    clip->insert(clip->end(), chunk.begin(), chunk.begin() + got * kChannels);
    if (got < want) break;  // its end
    if (clip->size() / kChannels > most || d.bytesRead() > MixSoundDevice::kKeptInputBytes) return nullptr;
  }
  clip->shrink_to_fit();
  return clip;
}

}  // namespace

// The share of memory the kept files take, taken by the sound thread and the
// thread decoding ahead alike.
class MixSoundDevice::Budget {
 public:
  bool take(std::size_t bytes) {
    std::size_t used = used_.load();
    do {
      if (used + bytes > kKeptBytes) return false;
    } while (!used_.compare_exchange_weak(used, used + bytes));
    return true;
  }
  void give(std::size_t bytes) { used_ -= bytes; }

 private:
  std::atomic<std::size_t> used_{0};
};

// A file looked at: kept, streamed or no sound; the open decoder when it
// streams and nothing was read of it yet.
struct MixSoundDevice::Looked {
  Kept kept;
  std::unique_ptr<Decoder> decoder;
};

// A file claimed longer than the kept length streams; any other is decoded
// up to one frame past it, and kept when it ended there and fits the budget.
MixSoundDevice::Looked MixSoundDevice::lookAt(const std::string& path, std::int64_t modified, std::uintmax_t size,
                                              Budget& budget) {
  Looked l{Kept{modified, size, nullptr, false}, Decoder::open(path)};
  if (!l.decoder) return l;  // not a sound
  l.kept.streams = true;
  if (l.decoder->seconds() > kKeptSeconds) return l;
  std::shared_ptr<const Clip> clip = decodeWhole(*l.decoder);
  l.decoder.reset();
  if (clip && !clip->empty() && budget.take(clip->size() * sizeof(std::int16_t))) {
    l.kept.clip = std::move(clip);
    l.kept.streams = false;
  } else if (clip && clip->empty()) {
    l.kept.streams = false;  // nothing to play after all
  }
  return l;
}

// The files to decode ahead and those decoded, by key. Its thread ends
// with the device, once the file it reads is done.
class MixSoundDevice::Ahead : public std::enable_shared_from_this<Ahead> {
 public:
  explicit Ahead(std::shared_ptr<Budget> budget) : budget_(std::move(budget)) {}
  void add(std::vector<std::pair<std::string, std::string>> files) {
    std::lock_guard lock(mutex_);
    for (auto& f : files) todo_.push_back(std::move(f));
    if (!started_) {
      started_ = true;
      std::thread([self = shared_from_this()] { self->run(); }).detach();
    }
    wake_.notify_one();
  }
  // The file decoded ahead, taken out; none if it was not yet, and then it
  // no longer will be: the sound thread decodes it itself.
  std::optional<Kept> take(const std::string& key) {
    std::lock_guard lock(mutex_);
    taken_.insert(key);
    todo_.erase(std::remove_if(todo_.begin(), todo_.end(), [&key](const auto& f) { return f.first == key; }),
                todo_.end());
    const auto found = done_.find(key);
    if (found == done_.end()) return std::nullopt;
    Kept k = std::move(found->second);
    done_.erase(found);
    return k;
  }
  bool has(const std::string& key) {
    std::lock_guard lock(mutex_);
    return done_.count(key) > 0;
  }
  int waitDone() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return todo_.empty() && !busy_; });
    return decoded_;
  }
  void end() {
    std::lock_guard lock(mutex_);
    ending_ = true;
    todo_.clear();
    wake_.notify_one();
  }

 private:
  void run() {
    pthread_setname_np(pthread_self(), "sound-ahead");
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return ending_ || !todo_.empty(); });
      if (ending_) return;
      const auto [key, path] = std::move(todo_.front());
      todo_.pop_front();
      busy_ = true;
      lock.unlock();
      std::optional<Kept> k = decodeKept(path, *budget_);
      lock.lock();
      busy_ = false;
      if (k && taken_.count(key) && k->clip) budget_->give(k->clip->size() * sizeof(std::int16_t));
      if (k && !taken_.count(key)) {
        decoded_ += !k->streams;
        done_[key] = std::move(*k);
      }
      idle_.notify_all();
    }
  }
  // A short file decoded whole, known not to be a sound, or found too long
  // to keep; none for a file claimed long, which streams without a look, or
  // one that cannot be looked at.
  static std::optional<Kept> decodeKept(const std::string& path, Budget& budget) {
    const std::optional<Stamp> stamp = stampOf(path);
    if (!stamp || stamp->size == 0) return std::nullopt;
    Looked l = lookAt(path, stamp->modified, stamp->size, budget);
    if (l.decoder) return std::nullopt;
    return std::move(l.kept);
  }

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::pair<std::string, std::string>> todo_;  // key, path
  std::map<std::string, Kept> done_;
  std::set<std::string> taken_;
  std::shared_ptr<Budget> budget_;
  bool started_ = false, ending_ = false, busy_ = false;
  int decoded_ = 0;
};

MixSoundDevice::MixSoundDevice(Folders* folders,
                               std::function<std::unique_ptr<AudioOutput>()> makeOutput)
    : folders_(folders), makeOutput_(std::move(makeOutput)), budget_(std::make_shared<Budget>()),
      ahead_(std::make_shared<Ahead>(budget_)),
      thread_([this] { run(); }) {}

MixSoundDevice::~MixSoundDevice() {
  ahead_->end();
  std::unique_lock lock(mutex_);
  ending_ = true;
  wake_.notify_all();
  const auto limit = std::min(std::chrono::steady_clock::now() + std::chrono::milliseconds(kEndMs), endBy_);
  if (!done_.wait_until(lock, limit, [this] { return ended_; })) {
    std::fflush(nullptr);
    std::_Exit(0);
  }
  lock.unlock();
  thread_.join();
}

void MixSoundDevice::endBy(std::chrono::steady_clock::time_point deadline) {
  std::lock_guard lock(mutex_);
  endBy_ = deadline;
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

int MixSoundDevice::decodedAhead() {
  sync();
  return ahead_->waitDone();
}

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
    // A play that must open its file comes after the others of its batch.
    const std::vector<std::size_t> order = carryingOrder(batch, [this](const Command& c) {
      return c.verb == Verb::Play && mixer_->state(c.key) == Mixer::Voice::None && kept_.count(c.key) == 0 &&
             !ahead_->has(c.key);
    });
    for (auto i = order.begin(); i != order.end(); ++i) {
      const Command& c = batch[*i];
      carryOut(c);
      // A new voice starts at once unless a later command of the batch names
      // its file: a file paused right after its play stays at its start,
      // and the opening of one file holds back no other.
      const bool namedLater = std::any_of(i + 1, order.end(), [&](std::size_t later) {
        return batch[later].verb == Verb::CloseAll || batch[later].key == c.key;
      });
      if (c.verb == Verb::Play && !namedLater) mixer_->release(c.key);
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

  decodeBeside(*file);
  if (kept_.find(c.key) == kept_.end())
    if (std::optional<Kept> k = ahead_->take(c.key)) keep(c.key, std::move(*k));
  // What is known of the file from an earlier look, unless it changed on
  // disk since.
  auto kept = kept_.find(c.key);
  if (kept != kept_.end() &&
      (kept->second.modified != stamp->modified || kept->second.size != stamp->size)) {
    forget(kept);
    kept = kept_.end();
  }
  std::unique_ptr<Decoder> decoder;
  if (kept == kept_.end()) {
    Looked l = lookAt(*file, stamp->modified, stamp->size, *budget_);
    decoder = std::move(l.decoder);
    keep(c.key, std::move(l.kept));
    kept = kept_.find(c.key);
  }
  if (!outputReady()) return;
  if (kept->second.clip) {
    mixer_->add(c.key, kept->second.clip);
    return;
  }
  if (!kept->second.streams) return;  // known not to be a sound
  if (!decoder) decoder = Decoder::open(*file);
  if (decoder) stream(c.key, std::move(decoder));
}

// What a look at a file found, kept by its key.
void MixSoundDevice::keep(const std::string& key, Kept k) {
  kept_[key] = std::move(k);
  keptCount_ = static_cast<int>(
      std::count_if(kept_.begin(), kept_.end(), [](const auto& e) { return !e.second.streams; }));
}

void MixSoundDevice::forget(std::map<std::string, Kept>::iterator kept) {
  if (kept->second.clip) budget_->give(kept->second.clip->size() * sizeof(std::int16_t));
  kept_.erase(kept);
}

// A track: decoded as it plays, a little ahead of the output, in a ring of
// fixed size whatever the file holds.
void MixSoundDevice::stream(const std::string& key, std::unique_ptr<Decoder> decoder) {
  auto feed = std::make_shared<StreamFeed>();
  feed->decoder = std::move(decoder);
  feed->stream = std::make_shared<Stream>(kStreamFrames);
  std::vector<std::int16_t> start(kStartFrames * kChannels);
  const int got = feed->decoder->read(start.data(), static_cast<int>(kStartFrames));
  feed->stream->push(start.data(), static_cast<std::size_t>(std::max(got, 0)));
  if (got < static_cast<int>(kStartFrames)) feed->stream->endOfFile();
  mixer_->add(key, feed->stream);
  feeds_[key] = std::move(feed);
}

void MixSoundDevice::decodeBeside(const std::string& file) {
  const fs::path folder = fs::path(file).parent_path();
  if (!foldersSeen_.insert(folder.string()).second) return;
  std::vector<std::pair<std::string, std::string>> files;
  // Names that differ only in case are one key: decoded once.
  std::set<std::string> keys{fileKey(file)};
  std::error_code error;
  // A folder of thousands of entries is looked at only so far.
  std::size_t looked = 0;
  for (fs::directory_iterator entry(folder, error), end;
       !error && entry != end && files.size() < kAheadFiles && looked++ < 16 * kAheadFiles; entry.increment(error)) {
    std::error_code notFile;
    if (!entry->is_regular_file(notFile) || entry->path() == fs::path(file)) continue;
    const std::string path = entry->path().string();
    if (std::string key = fileKey(path); kept_.find(key) == kept_.end() && keys.insert(key).second)
      files.emplace_back(std::move(key), path);
  }
  if (!files.empty()) ahead_->add(std::move(files));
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
