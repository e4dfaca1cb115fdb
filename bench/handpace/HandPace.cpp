// Plays whole hands on the real Qt event loop and window, the player's
// answers given at once by a script (he calls what the computer bets, keeps
// his cards and asks for the showdown), and sets the time the hands take
// against the waits they ask for: every timed wait (ticks x interval, read
// as each wait arms its timer) and the shuffle window's 3.2 s. Also reports
// the processor time used meanwhile. Run it under a real X server or
// tests/support/with-x-server.sh, and under /usr/bin/time -v for the whole
// process.
// Usage: bench_hand_pace [hands] [--sound]
//   --sound  effects and music on from the first hand, as a saved game brings
//            them (lay the sound files with bench/perf/soundfiles.sh first)
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/CallingPlayer.h"
#include "common/WaitMeter.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/LazySoundDevice.h"
#include "shell/Defaults.h"
#include "shell/GameStart.h"
#include "state/Focus.h"
#include "table/TableSetup.h"
#include "ui/GameWindows.h"

namespace {

using poker::Game;

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  int hands = 3;
  bool sound = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--sound") == 0) sound = true;
    else hands = std::atoi(argv[i]);
  }
  poker::QtPlatform platform(poker::makeProgramSound);
  Game game(platform);
  poker::attachHandlers(game);
  poker::ui::GameWindows windows(game);
  poker::bench::WaitMeter meter;
  const auto draw = game.onRefresh;
  game.onRefresh = [&] {
    if (draw) draw();
    meter.look(game);
  };

  double wallMs = 0;
  double askedMs = 0;
  double cpu = 0;
  double worst = -100;
  int played = 0;
  for (int hand = 0; hand < hands && !game.closed(); ++hand) {
    meter.start();
    int answers = 0;
    QElapsedTimer clock;
    const double cpu0 = cpuSeconds();
    clock.start();
    if (hand == 0) {
      if (sound) {
        // The defaults, then the sound on, kept by the start-up as a load's.
        poker::IniciaPadroes(game);
        game.s.Efeitos = game.s.Musica = true;
        game.ui.main.Menu.MnuEfeitos.Checked = game.ui.main.Menu.MnuMusica.Checked = true;
        game.s.Carregando = true;
      }
      poker::Form_Initialize(game);
      game.refresh();
    } else {
      game.handle([&game] { poker::CmdMaisUma_Click(game); });
    }
    while (!game.closed()) {
      const auto answer = poker::bench::nextAnswer(game);
      if (!answer) break;
      game.handle(answer);
      ++answers;
    }
    meter.end();
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    const double used = cpuSeconds() - cpu0;
    const double over = (ms / meter.askedMs - 1) * 100;
    worst = std::max(worst, over);
    wallMs += ms;
    askedMs += meter.askedMs;
    cpu += used;
    ++played;
    std::printf("hand %d: %d waits asking %.0f ms, took %.1f ms (%+.2f %%), %d answers, "
                "ended in phase %s; processor %.0f ms (%.1f %%); most over: %.1f ms after %s\n",
                hand + 1, meter.waits, meter.askedMs, ms, over, answers,
                game.s.Jogosessao.trimmed().c_str(), used * 1e3, 100 * used * 1e3 / ms,
                meter.worstOver, meter.worstWhat.c_str());
    std::fflush(stdout);
  }
  std::printf("%d hands: %.0f ms of waits asked, %.1f ms taken: %+.2f %% over (worst hand %+.2f %%); "
              "processor %.2f s, %.2f %% of the time\n",
              played, askedMs, wallMs, (wallMs / askedMs - 1) * 100, worst, cpu,
              100 * cpu * 1e3 / wallMs);
  return 0;
}
