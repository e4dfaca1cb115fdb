#pragma once
// The multimedia command interface over one output stream and a mixer. It
// answers the commands as if each open file were a device of its own:
// "Play" opens the file if needed and plays it (a finished or stopped file
// from its start, a paused one from where it stopped, a playing one goes
// on), "Pause", "Stop", "Close" and "Close All". A play is a voice added to
// the mix: no player, pipeline or stream is made per play, so every play is
// heard and nothing grows hand after hand.
//
// A command is read on the caller's thread (its path belongs to the folder
// of that moment) and carried out on the sound thread, which decodes the
// files and keeps the tracks filled ahead; the output stream, opened at the
// first sound, pulls the mix from a thread of its own. Nothing the game
// does waits for a sound. Short files (effects, jingles) are decoded once
// and kept; long ones (tracks) are streamed. At the first play in a folder
// the other short files there are decoded ahead, on a thread of their own,
// so that their first plays wait for no decoding either. A file that is missing,
// unreadable, empty or not a sound plays nothing. With no output at all the
// device says so once on stderr and drops every command.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "platform/Platform.h"
#include "platform/sound/AudioOutput.h"
#include "platform/sound/Decoder.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/SoundCommand.h"

namespace poker::sound {

class MixSoundDevice final : public SoundDevice {
 public:
  // Files at most this long are kept whole once decoded; longer ones stream,
  // whatever their container claims: decoding stops one frame past it.
  static constexpr double kKeptSeconds = 20.0;
  static constexpr std::size_t kKeptFrames = static_cast<std::size_t>(kKeptSeconds * kRate);
  // The files kept decoded, those decoded ahead included, hold at most this
  // much together; a file that would not fit streams instead.
  static constexpr std::size_t kKeptBytes = 48u << 20;
  // A file read this far without reaching its end is not kept (it streams):
  // looking at one file holds up the other plays only so long.
  static constexpr std::int64_t kKeptInputBytes = 64 << 20;
  // At most this many files of a folder are decoded ahead.
  static constexpr std::size_t kAheadFiles = 64;

  // folders: where the commands' relative paths start; null for the
  // process's current folder. output: made on the sound thread's first play.
  explicit MixSoundDevice(Folders* folders,
                          std::function<std::unique_ptr<AudioOutput>()> makeOutput = makeSdlOutput);
  ~MixSoundDevice() override;
  MixSoundDevice(const MixSoundDevice&) = delete;
  MixSoundDevice& operator=(const MixSoundDevice&) = delete;

  void execute(const std::string& command) override;
  void endBy(std::chrono::steady_clock::time_point deadline) override;

  // Waits until the commands sent so far have been carried out (tests).
  void sync();
  // The voice of a file as a command names it, read from the current folder.
  Mixer::Voice voice(const std::string& path);
  // The most voices sounding or paused at once so far.
  int mostOpen() const { return mostOpen_; }
  // Files kept decoded, or known not to be sounds.
  int keptFiles();
  // Waits until the files to decode ahead so far are decoded; how many were
  // (tests).
  int decodedAhead();
  // Pulls frames from the mix as the output does (tests without an output).
  void pull(float* out, int frames) { mixer_->mix(out, frames); }

 private:
  struct Kept {
    std::int64_t modified = 0;
    std::uintmax_t size = 0;
    std::shared_ptr<const Clip> clip;  // null: the file is not a sound, or streams
    bool streams = false;              // too long to keep: it streams at each play
  };
  class Budget;
  class Ahead;
  struct Looked;
  static Looked lookAt(const std::string& path, std::int64_t modified, std::uintmax_t size, Budget& budget);
  std::string folder();
  void run();
  void carryOut(const Command& c);
  void play(const Command& c);
  bool outputReady();
  void decodeBeside(const std::string& file);
  void stream(const std::string& key, std::unique_ptr<Decoder> decoder);
  void keep(const std::string& key, Kept k);
  void forget(std::map<std::string, Kept>::iterator kept);
  void fillStreams();
  bool commandsWaiting();

  Folders* folders_;
  std::function<std::unique_ptr<AudioOutput>()> makeOutput_;
  // Shared with the output, which may outlive the device (see run()).
  std::shared_ptr<Mixer> mixer_ = std::make_shared<Mixer>();

  std::mutex mutex_;  // guards the inbox and the counts below
  std::condition_variable wake_;
  std::condition_variable done_;
  std::deque<Command> inbox_;
  std::uint64_t sent_ = 0;
  std::uint64_t carried_ = 0;
  bool ending_ = false;
  bool ended_ = false;
  std::chrono::steady_clock::time_point endBy_ = std::chrono::steady_clock::time_point::max();

  // The sound thread's own.
  std::unique_ptr<AudioOutput> output_;
  bool triedOutput_ = false;
  std::map<std::string, Kept> kept_;  // by key
  std::map<std::string, std::shared_ptr<class StreamFeed>> feeds_;  // by key
  std::set<std::string> foldersSeen_;
  // Shared with the thread decoding ahead, which a file slow to read may
  // keep past the device's end.
  std::shared_ptr<Budget> budget_;
  std::shared_ptr<Ahead> ahead_;
  std::atomic<int> mostOpen_{0};
  std::atomic<int> keptCount_{0};

  std::thread thread_;  // last: it starts once the rest is built
};

}  // namespace poker::sound
