// How long the program takes to end after its window is closed: from the
// close to the end of the process, the sound stopped, the seed stored and
// everything torn down. Each close is a run of the program of its own, a
// game with effects and music on, its player answering as the calling
// player does. Half the closes fall at moments spread over the first hands,
// half while the deck is shuffled (the first or the second shuffle, at
// offsets spread over its 3.2 s, the table's close box and the shuffle
// window's own in turn). Prints every close, then p50, p90 and the most, for
// all closes, those during a shuffle and the others.
// The window is closed as its close box does (a close event to it); under a
// real X server with a window manager, --wm has the window manager close it
// (wmctrl -i -c, by the window's id: the programs share the display). Runs
// `jobs` programs at once (default 4). A program still running 30 s after
// its close is told as hung.
// For sound files to play, lay them out first (bench/perf/soundfiles.sh
// BUILD_DIR), and run it with a sound server (tests/support/with-sound-server.sh).
// Two ways a close meets waits of its own: --busy-sound plays into a sound
// server that never answers (the sound thread never comes back from opening
// the output, as with a stuck server), --held-lock has the settings store's
// lock held by a live process (this one) through the whole close. Either
// way the close must still end the program within a second.
// Usage: bench_close_time [closes] [last moment ms] [--jobs N] [--wm] [--busy-sound] [--held-lock]
#include <time.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/PokerApp.h"
#include "common/KeepPlaying.h"
#include "common/WaitMeter.h"
#include "platform/qt/LazySoundDevice.h"
#include "platform/qt/QtPlatform.h"
#include "platform/sound/MixSoundDevice.h"
#include "shell/Defaults.h"
#include "ui/GameWindows.h"

namespace {

using namespace poker;

double monotonicMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// An output whose sound server never answers: opening it waits for good.
class StuckOutput final : public sound::AudioOutput {
 public:
  bool open(Fill) override {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable never;
    never.wait(lock, [] { return false; });
    return false;
  }
};

std::unique_ptr<QtPlatform> makePlatform(bool busySound) {
  if (!busySound) return std::make_unique<QtPlatform>(makeProgramSound);
  return std::make_unique<QtPlatform>(std::make_unique<sound::MixSoundDevice>(
      nullptr, [] { return std::make_unique<StuckOutput>(); }));
}

// One run: the game from its start-up, closed `atMs` after it starts, or
// after the shuffle window comes up for the `shuffle`-th time. Prints the
// moment of the close on the monotonic clock, for the parent to time the end.
int closeOnce(QApplication& app, int atMs, int shuffle, bool viaWindowManager, bool onShuffle,
              bool busySound) {
  const std::unique_ptr<QtPlatform> made = makePlatform(busySound);
  QtPlatform& platform = *made;
  QTimer player, closer;
  return runPokerVora(app, platform, [&](Game& game, ui::GameWindows& windows) {
    IniciaPadroes(game);
    game.s.Efeitos = game.s.Musica = true;
    game.ui.main.Menu.MnuEfeitos.Checked = game.ui.main.Menu.MnuMusica.Checked = true;
    game.s.Carregando = true;
    QObject::connect(&player, &QTimer::timeout, [&] {
      if (game.closed()) return;
      if (auto answer = bench::answerKeepingTheGame(game)) game.handle(answer);
      else if (canTakeFocus(game.ui.main.CmdMaisUma))
        bench::nextHand(game, true, [](bool) {});
    });
    player.start(150);
    closer.setSingleShot(true);
    QObject::connect(&closer, &QTimer::timeout, [&] {
      if (game.closed()) return;
      const bool shuffling = windows.shuffle.isVisible();
      // Before the table is first shown the shuffle window is the only one.
      const bool own = shuffling && (onShuffle || !windows.main.isVisible());
      QWidget& target = own ? static_cast<QWidget&>(windows.shuffle) : static_cast<QWidget&>(windows.main);
      std::printf("CLOSE shuffle=%d own=%d phase=%s at=%.3f\n", shuffling, own,
                  game.s.Jogosessao.trimmed().c_str(), monotonicMs());
      std::fflush(stdout);
      std::thread([] {
        std::this_thread::sleep_for(std::chrono::seconds(30));
        std::_Exit(6);
      }).detach();
      if (viaWindowManager)
        QProcess::startDetached("wmctrl", {"-i", "-c", QString::number(target.winId())});
      else
        target.close();
    });
    if (shuffle == 0) {
      closer.start(atMs);
      return;
    }
    const auto draw = game.onRefresh;
    game.onRefresh = [&, draw, shuffles = 0, was = false]() mutable {
      if (draw) draw();
      const bool up = game.ui.shuffle.FrmBarajando.Visible;
      if (up && !was && ++shuffles == shuffle) closer.start(atMs);
      was = up;
    };
  });
}

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

void summary(const char* what, const std::vector<double>& ms) {
  if (ms.empty()) return;
  std::printf("%-22s n=%-3zu p50 %7.1f ms   p90 %7.1f ms   max %7.1f ms\n", what, ms.size(),
              percentile(ms, 0.5), percentile(ms, 0.9), *std::max_element(ms.begin(), ms.end()));
}

struct Run {
  int atMs = 0;
  int shuffle = 0;  // 0: from the start
  bool ownBox = false;
  std::unique_ptr<QTemporaryDir> config;
  std::unique_ptr<QProcess> process;
  std::unique_ptr<QLockFile> lock;  // the store's, held by this process
  double ended = -1;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc > 6 && std::strcmp(argv[1], "--one") == 0) {
    QApplication app(argc, argv);
    return closeOnce(app, std::atoi(argv[2]), std::atoi(argv[3]), std::strcmp(argv[4], "--wm") == 0,
                     std::strcmp(argv[5], "--shuffle") == 0, std::strcmp(argv[6], "--busy-sound") == 0);
  }
  int closes = 40, lastMs = 30000, jobs = 4;
  bool wm = false, busySound = false, heldLock = false;
  std::vector<int> numbers;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--wm") == 0) wm = true;
    else if (std::strcmp(argv[i], "--busy-sound") == 0) busySound = true;
    else if (std::strcmp(argv[i], "--held-lock") == 0) heldLock = true;
    else if (std::strcmp(argv[i], "--jobs") == 0 && i + 1 < argc) jobs = std::max(1, std::atoi(argv[++i]));
    else numbers.push_back(std::atoi(argv[i]));
  }
  if (!numbers.empty()) closes = std::max(2, numbers[0]);
  if (numbers.size() > 1) lastMs = std::max(500, numbers[1]);
  QCoreApplication app(argc, argv);

  std::vector<Run> runs(static_cast<std::size_t>(closes));
  const int half = closes / 2;
  for (int i = 0; i < closes; ++i) {
    Run& r = runs[static_cast<std::size_t>(i)];
    if (i < half) {
      r.atMs = 400 + static_cast<int>(static_cast<long long>(lastMs - 400) * i / std::max(1, half - 1));
    } else {
      const int k = i - half;
      r.shuffle = 1 + k % 2;
      // Up to just before the shuffle's end.
      r.atMs = static_cast<int>((bench::kShuffleMs - 100) * k / std::max(1, closes - half - 1));
      r.ownBox = k / 2 % 2 == 1;
    }
  }

  QEventLoop loop;
  std::size_t next = 0, done = 0;
  int running = 0;
  const auto startNext = [&](auto& self) -> void {
    while (running < jobs && next < runs.size()) {
      Run& r = runs[next++];
      r.config = std::make_unique<QTemporaryDir>();
      if (heldLock) {
        QDir(r.config->path()).mkpath("Dovrel");
        r.lock = std::make_unique<QLockFile>(r.config->path() + "/Dovrel/Dovrel.conf.lock");
        r.lock->tryLock();
      }
      r.process = std::make_unique<QProcess>();
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.insert("XDG_CONFIG_HOME", r.config->path());
      r.process->setProcessEnvironment(env);
      r.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
      QObject::connect(r.process.get(), &QProcess::finished, [&, &r = r, self] {
        r.ended = monotonicMs();
        r.lock.reset();
        --running;
        if (++done == runs.size()) loop.quit();
        else self(self);
      });
      r.process->start(QCoreApplication::applicationFilePath(),
                       {"--one", QString::number(r.atMs), QString::number(r.shuffle),
                        wm ? "--wm" : "--box", r.ownBox ? "--shuffle" : "--table",
                        busySound ? "--busy-sound" : "--module"});
      ++running;
    }
  };
  startNext(startNext);
  loop.exec();

  std::vector<double> all, shuffling, other;
  for (Run& r : runs) {
    const QString when = r.shuffle ? QString("%1 ms into shuffle %2").arg(r.atMs).arg(r.shuffle)
                                   : QString("at %1 ms").arg(r.atMs);
    const QString out = QString::fromUtf8(r.process->readAllStandardOutput());
    const auto m = QRegularExpression("CLOSE shuffle=(\\d) own=(\\d) phase=(\\S*) at=([0-9.]+)").match(out);
    if (!m.hasMatch()) {
      std::printf("close %-26s: the game ended before it (exit %d)\n", qPrintable(when),
                  r.process->exitCode());
      continue;
    }
    const double took = r.ended - m.captured(4).toDouble();
    const bool duringShuffle = m.captured(1) == "1";
    const char* where = !duringShuffle ? "" : m.captured(2) == "1" ? ", its own close box" : ", the table's";
    if (r.process->exitCode() == 6) {
      std::printf("close %-26s phase %-2s%s: HUNG, still running 30 s later\n", qPrintable(when),
                  qPrintable(m.captured(3)), where);
      continue;
    }
    std::printf("close %-26s phase %-2s%s: ended in %7.1f ms (exit %d)\n", qPrintable(when),
                qPrintable(m.captured(3)), where, took, r.process->exitCode());
    all.push_back(took);
    (duringShuffle ? shuffling : other).push_back(took);
  }
  std::printf("%d programs at once%s%s%s\n", jobs, wm ? ", closed by the window manager" : "",
              busySound ? ", the sound thread stuck" : "", heldLock ? ", the settings lock held" : "");
  summary("all closes", all);
  summary("during a shuffle", shuffling);
  summary("at other moments", other);
  return 0;
}
