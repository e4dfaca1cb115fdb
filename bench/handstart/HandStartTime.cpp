// Times real hand starts, from the call of NovaMao until it returns (at the
// player's first betting turn, after the computer's opening when it holds
// the hand), against the waits that this hand start asked for: the shuffle
// window's 3.2 s and every timed wait, counted as each wait arms its timer
// (the cards dealt, and the computer's pauses when it opens). Run it under a
// real X server or offscreen.
// Usage: bench_hand_start [hands]
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "common/WaitMeter.h"
#include "hand/HandStart.h"
#include "platform/qt/LazySoundDevice.h"
#include "platform/qt/QtPlatform.h"
#include "shell/GameStart.h"
#include "table/TableSetup.h"
#include "ui/GameWindows.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int hands = argc > 1 ? std::atoi(argv[1]) : 3;
  poker::QtPlatform platform(poker::makeProgramSound);
  poker::Game game(platform);
  poker::attachHandlers(game);
  poker::ui::GameWindows windows(game);
  poker::bench::WaitMeter meter;
  const auto draw = game.onRefresh;
  game.onRefresh = [&] {
    if (draw) draw();
    meter.look(game);
  };

  double worst = -100;
  for (int hand = 0; hand < hands && !game.closed(); ++hand) {
    meter.start();
    if (hand == 0) {
      poker::Form_Initialize(game);
    } else {
      game.s.Jogosessao = "50";
      poker::NovaMao(game);
    }
    meter.end();
    const double ms = meter.elapsedMs();
    const double over = (ms / meter.askedMs - 1) * 100;
    worst = std::max(worst, over);
    std::printf("hand %d: %.1f ms to phase %s; %d waits asking %.0f ms (%+.2f %%); "
                "most over: %.1f ms after %s\n",
                hand + 1, ms,
                game.s.Jogosessao.trimmed().c_str(), meter.waits, meter.askedMs, over, meter.worstOver,
                meter.worstWhat.c_str());
    std::fflush(stdout);
  }
  std::printf("worst: %+.2f %% over the waits\n", worst);
  return 0;
}
