#pragma once
// A game on the test platform: virtual clock, in-memory settings, recorded
// sound, scripted draws. It binds no timer: fixtures of the hand flow do.
#include <gtest/gtest.h>

#include <memory>

#include "platform/test/TestPlatform.h"
#include "state/Game.h"

namespace poker::testing {

class GameFixture : public ::testing::Test {
 protected:
  GameFixture();
  TestPlatform platform;
  Game game{platform};
  GameState& s = game.s;
  MainWindow& w = game.ui.main;

  // Milliseconds on the virtual clock.
  std::int64_t now() { return platform.events_.now(); }
  // Input at a time of the virtual clock, run through the game's dispatch.
  void at(std::int64_t ms, std::function<void()> input);
  // What the settings store holds for the stored seed ("" when nothing).
  std::string storedSeed();
};

}  // namespace poker::testing
