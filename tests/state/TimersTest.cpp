// The window timers on the virtual clock: they fire in time order, restart
// when re-armed, and stop with the window.
#include <gtest/gtest.h>

#include "platform/test/TestPlatform.h"
#include "state/Game.h"

namespace poker::testing {
namespace {

class Timers : public ::testing::Test {
 protected:
  TestPlatform platform;
  Game game{platform};
  Timer fast, slow;
  std::vector<std::pair<std::int64_t, char>> ticks;
  void SetUp() override {
    game.bindTimer(fast, [this] { ticks.emplace_back(platform.events_.now(), 'f'); });
    game.bindTimer(slow, [this] { ticks.emplace_back(platform.events_.now(), 's'); });
  }
};

TEST_F(Timers, FireInTimeOrder) {
  fast.SetInterval(100);
  fast.SetEnabled(true);
  slow.SetInterval(250);
  slow.SetEnabled(true);
  platform.events_.runUntil(500);
  const std::vector<std::pair<std::int64_t, char>> expected = {
      {100, 'f'}, {200, 'f'}, {250, 's'}, {300, 'f'}, {400, 'f'}, {500, 'f'}, {500, 's'}};
  EXPECT_EQ(ticks, expected);
}

TEST_F(Timers, AssigningTheIntervalRestartsTheCount) {
  fast.SetInterval(100);
  fast.SetEnabled(true);
  platform.events_.at(150, [this] { fast.SetInterval(100); });
  platform.events_.runUntil(300);
  const std::vector<std::pair<std::int64_t, char>> expected = {{100, 'f'}, {250, 'f'}};
  EXPECT_EQ(ticks, expected);
}

TEST_F(Timers, DisabledOrZeroIntervalNeverFires) {
  fast.SetInterval(0);
  fast.SetEnabled(true);
  slow.SetInterval(100);
  platform.events_.runUntil(1000);
  EXPECT_TRUE(ticks.empty());
  EXPECT_THROW(platform.events_.processEvents(), IdleForever);
}

TEST_F(Timers, NothingFiresOnceTheWindowIsClosed) {
  fast.SetInterval(100);
  fast.SetEnabled(true);
  platform.events_.at(250, [this] { game.markClosed(); });
  platform.events_.runUntil(1000);
  EXPECT_EQ(ticks.size(), 2U);
}

// A clock whose ticks change one control asks the skin to redraw just that
// control; any other tick in the same round brings the full refresh back.
TEST_F(Timers, AQuietClockRedrawsOnlyWhatItChanges) {
  Label line;
  game.bindQuietTimer(fast, [this] { ticks.emplace_back(platform.events_.now(), 'q'); }, &line);
  std::vector<std::pair<std::int64_t, const Control*>> redrawn;
  std::vector<std::int64_t> refreshed;
  game.onRedraw = [&](const Control& c) { redrawn.emplace_back(platform.events_.now(), &c); };
  game.onRefresh = [&] { refreshed.push_back(platform.events_.now()); };
  fast.SetInterval(100);
  fast.SetEnabled(true);
  slow.SetInterval(250);
  slow.SetEnabled(true);
  platform.events_.runUntil(300);
  const std::vector<std::pair<std::int64_t, const Control*>> expectedRedraws = {
      {100, &line}, {200, &line}, {300, &line}};
  EXPECT_EQ(redrawn, expectedRedraws);
  EXPECT_EQ(refreshed, std::vector<std::int64_t>{250});

  // Without a skin that redraws one control, every tick refreshes all.
  game.onRedraw = nullptr;
  refreshed.clear();
  platform.events_.runUntil(400);
  EXPECT_EQ(refreshed, std::vector<std::int64_t>{400});

  // Bound again as an ordinary clock, it is no longer quiet.
  game.bindTimer(fast, [] {});
  game.onRedraw = [&](const Control& c) { redrawn.emplace_back(platform.events_.now(), &c); };
  refreshed.clear();
  platform.events_.runUntil(500);
  EXPECT_EQ(refreshed, std::vector<std::int64_t>{500});
  EXPECT_EQ(redrawn.size(), 3U);
}

}  // namespace
}  // namespace poker::testing
