/*
 * Checks the timed wait Espera against the fixture's simulated clock. It tests how long a wait
 * lasts, that callbacks scheduled inside it run, that a nested wait ends the outer one, and that
 * closing the main window ends this wait and every later one.
 */
#include "table/Closing.h"
#include "table/TableSetup.h"
#include "table/Wait.h"

#include <gtest/gtest.h>

#include "GameFixture.h"

namespace poker::testing {
namespace {

struct Wait : GameFixture {
  Wait() { attachHandlers(game); }
};

TEST_F(Wait, LastsItsRoundedTicks) {
  // Ticks are rounded half to even before being multiplied by the interval: 2.5 x 1000 lasts 2000,
  // 3.5 x 1000 lasts 4000 and 1.5 x 200 lasts 400.
  struct Case {
    float ticks;
    int interval;
    std::int64_t lasts;
  } cases[] = {{1, 750, 750}, {7, 750, 5250}, {0, 750, 0},     {0.4F, 500, 0},
               {2.5F, 1000, 2000}, {3.5F, 1000, 4000}, {1.5F, 200, 400}};
  for (const Case& c : cases) {
    const std::int64_t start = now();
    Espera(game, c.ticks, c.interval);
    EXPECT_EQ(now() - start, c.lasts) << c.ticks << " x " << c.interval;
    EXPECT_FALSE(w.TimerEspera.Enabled());
    EXPECT_LE(s.ContaEspera, 0);
  }
}

TEST_F(Wait, ANestedWaitEndsTheOuterOne) {
  at(1500, [this] { Espera(game, 1, 200); });
  Espera(game, 5, 1000);
  // The inner wait starts at 1500 and ends at 1700, and the outer wait returns with it instead of
  // at 5000.
  EXPECT_EQ(now(), 1700);
  EXPECT_FALSE(w.TimerEspera.Enabled());
}

TEST_F(Wait, InputRunsDuringAWait) {
  int clicks = 0;
  at(300, [&] { ++clicks; });
  at(900, [&] { ++clicks; });
  Espera(game, 1, 750);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(now(), 750);
}

TEST_F(Wait, ClosingTheWindowEndsTheWaitAndEveryLaterOne) {
  const auto start = now();
  at(start + 1200, [this] { closeMainWindow(game); });
  Espera(game, 4, 1000);
  EXPECT_EQ(now(), start + 1200);
  EXPECT_TRUE(game.closed());
  EXPECT_EQ(storedSeed(), "0.6484358");
  Espera(game, 7, 750);  // the closed window's waits return at once
  EXPECT_EQ(now(), start + 1200);
}

}  // namespace
}  // namespace poker::testing
