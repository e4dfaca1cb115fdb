// Sends a kept run's sound commands again at the pace they were sent, with
// no game: to tell what the game's process adds to the onsets from what the
// sound device, the sound server and the machine do. Run by bench_heard
// --replay; writes the commands as sent into a new log.
// Usage: bench_heard_replay LOG OUT_LOG device|plain
//   device  the game's own sound device, the commands read as the game's
//   plain   the least a player can do: every file decoded before the first
//           command into the same mixer and output, each command acted on
//           at once on the sending thread (no sound thread, no files read)
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "HeardCheck.h"
#include "MonitorRecorder.h"
#include "platform/sound/AudioOutput.h"
#include "platform/sound/Decoder.h"
#include "platform/sound/MixSoundDevice.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/SoundCommand.h"

namespace fs = std::filesystem;
using namespace poker::heard;
using namespace poker::sound;

namespace {

// Every file of the sound folder, decoded whole, by the key a command names.
std::map<std::string, std::shared_ptr<const Clip>> decodeAll() {
  std::map<std::string, std::shared_ptr<const Clip>> clips;
  std::error_code error;
  for (const auto& entry : fs::recursive_directory_iterator("MUSICAS", error)) {
    if (!entry.is_regular_file()) continue;
    auto decoder = Decoder::open(fs::absolute(entry.path()).string());
    if (!decoder) continue;
    auto clip = std::make_shared<Clip>();
    std::vector<std::int16_t> chunk(4096 * kChannels);
    for (int got; (got = decoder->read(chunk.data(), 4096)) > 0;)
      clip->insert(clip->end(), chunk.begin(), chunk.begin() + got * kChannels);
    clips[fileKey(fs::absolute(entry.path()).lexically_normal().string())] = std::move(clip);
  }
  return clips;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: bench_heard_replay LOG OUT_LOG device|plain\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  const std::vector<poker::heard::Command> commands = readCommandLog(in);
  std::FILE* out = std::fopen(argv[2], "w");
  if (!out || commands.empty()) return 2;
  const bool plain = std::string(argv[3]) == "plain";
  // The sound folder lies beside this program's folder, as the game's does.
  fs::current_path(fs::read_symlink("/proc/self/exe").parent_path().parent_path());
  const std::string here = fs::current_path().string();

  std::unique_ptr<MixSoundDevice> device;
  std::map<std::string, std::shared_ptr<const Clip>> clips;
  Mixer mixer;
  std::unique_ptr<AudioOutput> output;
  if (plain) {
    clips = decodeAll();
    output = makeSdlOutput();
    if (!output->open([&mixer](float* samples, int frames) { mixer.mix(samples, frames); })) return 1;
  } else {
    device = std::make_unique<MixSoundDevice>(nullptr);
  }
  const double start = monotonicMs() + 500;
  for (const poker::heard::Command& c : commands) {
    const double at = start + (c.atMs - commands.front().atMs);
    const double wait = at - monotonicMs();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::microseconds(static_cast<long>(wait * 1000)));
    std::fprintf(out, "%.3f %s\n", monotonicMs(), c.text.c_str());
    std::fflush(out);
    if (!plain) {
      device->execute(c.text);
      continue;
    }
    const std::optional<poker::sound::Command> p = parseCommand(c.text, here);
    if (!p) continue;
    switch (p->verb) {
      case Verb::Play:
        if (mixer.state(p->key) == Mixer::Voice::Paused) {
          mixer.resume(p->key);
        } else if (mixer.state(p->key) == Mixer::Voice::None && clips.count(p->key)) {
          mixer.add(p->key, clips[p->key]);
          mixer.release(p->key);
        }
        break;
      case Verb::Pause:
        mixer.pause(p->key);
        break;
      case Verb::Stop:
      case Verb::Close:
        mixer.remove(p->key);
        break;
      case Verb::CloseAll:
        mixer.removeAll();
        break;
    }
    mixer.reapFinished();
  }
  std::this_thread::sleep_for(std::chrono::seconds(1));
  std::fflush(nullptr);
  _exit(0);  // the output stays open to the end, as in the game
}
