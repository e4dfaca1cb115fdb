// Plays whole hands of the real program - its windows, sound device and
// event loop - with a scripted player (he calls what the computer bets,
// keeps his cards and asks for the showdown), and prints the resident memory
// and the time taken after chosen hands, the peak at the end, and the wait
// that overran most. Any number of hands fits in one process: the player
// folds rather than let a showdown take a side's last chip (which ends the
// game), and when "&Mais UMA" would end it for want of chips, a new game is
// started from the menu ("Nova") and the sound set again as asked.
// Usage: bench_perf_game [--sound] [--speed K] [--hands N] [--at A,B,...] [--smaps FILE]
//                        [--stall S] [--sound-log FILE]
//   --sound  turns the sound effects and the music on first, as the menu does
//   --speed  runs the game's clock K times faster (every wait K times shorter)
//   --smaps  copies the process's memory map with its sizes into FILE at the end
//   --stall  seconds without an answer or a hand's end after which the run
//            is reported as stalled and ended, with exit status 3 (60)
//   --sound-log  writes each sound command into FILE as the device receives
//            it, one a line: "<CLOCK_MONOTONIC ms, three decimals> <command>"
//            (bench/heard matches them against what was heard)
#include <time.h>

#include <QApplication>
#include <QFont>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "ScaledPlatform.h"
#include "app/PokerApp.h"
#include "common/KeepPlaying.h"
#include "common/ProcStatus.h"
#include "common/WaitMeter.h"
#include "platform/qt/LazySoundDevice.h"
#include "state/Focus.h"
#include "ui/GameWindows.h"

namespace {

using poker::Game;

// Passes the game's sound commands on, unless silenced for a moment; and
// writes down each one passed on, when and what, into the log if any.
class GatedSound final : public poker::SoundDevice {
 public:
  GatedSound(std::unique_ptr<poker::SoundDevice> device, std::FILE* log)
      : device_(std::move(device)), log_(log) {}
  void execute(const std::string& command) override {
    if (muted) return;
    if (log_) {
      timespec t{};
      clock_gettime(CLOCK_MONOTONIC, &t);
      // Flushed at once: the run ends with _Exit, which flushes nothing.
      const double ms = static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
      std::fprintf(log_, "%.3f %s\n", ms, command.c_str());
      std::fflush(log_);
    }
    device_->execute(command);
  }
  // A new game turns the effects on for a moment: with sound off, the
  // device must not get ready for it either.
  void prepare() override {
    if (!muted) device_->prepare();
  }
  bool muted = false;

 private:
  std::unique_ptr<poker::SoundDevice> device_;
  std::FILE* log_;
};

using poker::bench::statusKb;

// How many mappings of the media backend the process holds: none means no
// sound was ever played (no sound files found, or sound off).
int mediaMappings() {
  std::ifstream in("/proc/self/maps");
  std::string line;
  int n = 0;
  while (std::getline(in, line))
    if (line.find("pokervora_sound.so") != std::string::npos || line.find("libSDL2") != std::string::npos ||
        line.find("libavcodec") != std::string::npos)
      ++n;
  return n;
}

// Where the program's sound thread is at the end: "waits in WCHAN" (for its
// next command, on its own lock), or "none" without such a thread.
std::string soundThread() {
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    if (name != "sound") continue;
    std::string wchan;
    std::getline(std::ifstream(task.path() / "wchan"), wchan);
    return "waits in " + wchan;
  }
  return "none";
}

// Ends the run when the game stops answering: a hang in the event loop (the
// media backend's, say) would otherwise keep a long run waiting for ever.
class StallWatch {
 public:
  explicit StallWatch(int seconds)
      : seconds_(seconds), thread_([this] { watch(); }) {}
  ~StallWatch() {
    done_ = true;
    thread_.join();
  }
  void progress(int hand) {
    hand_ = hand;
    last_ = now();
  }

 private:
  static std::int64_t now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  void watch() {
    while (!done_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      if (now() - last_ > seconds_) {
        std::printf("stalled in hand %d: nothing for %d s; rss_kb=%ld peak_kb=%ld\n", hand_.load(),
                    seconds_, statusKb("VmRSS"), statusKb("VmHWM"));
        std::fflush(stdout);
        std::_Exit(3);
      }
    }
  }
  int seconds_;
  std::atomic<int> hand_{1};
  std::atomic<std::int64_t> last_{now()};
  std::atomic<bool> done_{false};
  std::thread thread_;
};

}  // namespace

int main(int argc, char** argv) {
  bool sound = false;
  double speed = 1;
  int hands = 3;
  std::set<int> at;
  const char* smaps = nullptr;
  int stall = 60;
  std::FILE* soundLog = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--sound")) sound = true;
    else if (!std::strcmp(argv[i], "--speed") && i + 1 < argc) speed = std::atof(argv[++i]);
    else if (!std::strcmp(argv[i], "--hands") && i + 1 < argc) hands = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--smaps") && i + 1 < argc) smaps = argv[++i];
    else if (!std::strcmp(argv[i], "--stall") && i + 1 < argc) stall = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--sound-log") && i + 1 < argc) {
      soundLog = std::fopen(argv[++i], "w");
      if (!soundLog) {
        std::fprintf(stderr, "bench_perf_game: cannot write %s\n", argv[i]);
        return 2;
      }
    }
    else if (!std::strcmp(argv[i], "--at") && i + 1 < argc) {
      std::istringstream list(argv[++i]);
      std::string n;
      while (std::getline(list, n, ',')) at.insert(std::atoi(n.c_str()));
    }
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("PokerVORA"));
  QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
  // The program's own device: the media library loads on the first sound.
  GatedSound* gate = nullptr;
  poker::bench::ScaledPlatform platform(
      [&gate, soundLog](poker::Folders& folders) {
        auto gated = std::make_unique<GatedSound>(poker::makeProgramSound(folders), soundLog);
        gate = gated.get();
        return std::unique_ptr<poker::SoundDevice>(std::move(gated));
      },
      speed);
  poker::bench::WaitMeter meter;
  meter.speed = speed;
  StallWatch watch(stall);

  // The script polls between the game's own events: the first hand is dealt
  // inside the game's waits, and an answer is only given once the player's
  // buttons are up (or the hand is over), one at a time. A wait ends when
  // the player is asked: his answer is no part of it.
  QTimer script;
  script.setInterval(1);
  return poker::runPokerVora(app, platform, [&](Game& game, poker::ui::GameWindows&) {
    const auto draw = game.onRefresh;
    game.onRefresh = [&game, &meter, draw] {
      if (draw) draw();
      meter.look(game);
    };
    meter.start();
    QObject::connect(&script, &QTimer::timeout, &app,
                     [&game, &at, &meter, &gate, &watch, smaps, sound, hands, speed, hand = 1,
                      newGames = 0, busy = false, soundSet = false]() mutable {
      if (busy || game.closed()) return;
      busy = true;
      if (!soundSet) game.handle([&game, sound] { poker::bench::setSound(game, sound); });
      soundSet = true;
      if (const auto answer = poker::bench::answerKeepingTheGame(game)) {
        watch.progress(hand);
        meter.end();
        game.handle(answer);
      } else if (poker::canTakeFocus(game.ui.main.CmdMaisUma)) {
        watch.progress(hand);
        meter.end();
        const double wallS = static_cast<double>(meter.clock.nsecsElapsed()) / 1e9;
        if (at.count(hand)) {
          std::printf("after hand %d: rss_kb=%ld\n", hand, statusKb("VmRSS"));
          std::printf("after hand %d: wall_s=%.2f worst_over_ms=%.1f\n", hand, wallS,
                      meter.worstOver);
          std::fflush(stdout);
        }
        if (hand == hands) {
          std::printf("hands=%d rss_kb=%ld peak_kb=%ld media_mappings=%d\n", hand, statusKb("VmRSS"),
                      statusKb("VmHWM"), mediaMappings());
          // Where it lies: heaps and stacks, or mapped files (the media
          // backend's libraries); and the threads (the backend runs several
          // per player).
          std::printf("rss_anon_kb=%ld rss_file_kb=%ld threads=%ld sound_thread=%s\n",
                      statusKb("RssAnon"), statusKb("RssFile"), statusKb("Threads"),
                      soundThread().c_str());
          std::printf("wall_s=%.2f new_games=%d waits=%d worst_over_ms=%.1f (%.0f ms of the game's "
                      "clock at %gx) after %s\n",
                      wallS, newGames, meter.waits, meter.worstOver, meter.worstOver * speed, speed,
                      meter.worstWhat.empty() ? "no wait" : meter.worstWhat.c_str());
          std::fflush(stdout);
          if (smaps) {
            std::ifstream in("/proc/self/smaps");
            std::ofstream(smaps) << in.rdbuf();
          }
          std::_Exit(0);
        }
        ++hand;
        if (poker::bench::nextHand(game, sound, [&gate](bool mute) { gate->muted = mute; }))
          ++newGames;
      }
      busy = false;
    });
    script.start();
  });
}
