// Times real hand starts, from the call of NovaMao to phase "10", against
// the waits they are made of: the shuffle window's 3.2 s and 750 ms for each
// of the ten cards drawn. Run it under a real X server or offscreen.
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "platform/qt/QtPlatform.h"
#include "platform/qt/LazySoundDevice.h"
#include "hand/HandStart.h"
#include "shell/Startup.h"
#include "table/Startup.h"
#include "ui/GameWindows.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int hands = argc > 1 ? std::atoi(argv[1]) : 3;
  poker::QtPlatform platform(poker::makeProgramSound);
  poker::Game game(platform);
  poker::attachHandlers(game);
  poker::ui::GameWindows windows(game);
  constexpr double kWaits = 3200 + 10 * 750;
  double worst = 0;
  for (int hand = 0; hand < hands; ++hand) {
    QElapsedTimer clock;
    clock.start();
    if (hand == 0) {
      poker::Form_Initialize(game);
    } else {
      game.s.Jogosessao = "50";
      poker::NovaMao(game);
    }
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    const double over = (ms / kWaits - 1) * 100;
    worst = std::max(worst, over);
    std::printf("hand %d: %.1f ms to phase %s (waits %.0f ms, %+.2f %%)\n", hand + 1, ms,
                game.s.Jogosessao.str().c_str(), kWaits, over);
  }
  std::printf("worst: %+.2f %% over the waits\n", worst);
  return 0;
}
