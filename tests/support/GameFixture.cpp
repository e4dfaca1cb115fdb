/*
 * Schedules inputs on the virtual clock through the game's dispatch, and reads the stored seed
 * back from settings.
 */
#include "GameFixture.h"

namespace poker::testing {

GameFixture::GameFixture() = default;

void GameFixture::at(std::int64_t ms, std::function<void()> input) {
  platform.events_.at(ms, [this, input = std::move(input)] { game.handle(input); });
}

std::string GameFixture::storedSeed() {
  return platform.settings_.read("Dovrel", "Ramdomize", "Seed");
}

}  // namespace poker::testing
