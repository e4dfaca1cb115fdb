// The one value kept between runs: a random seed in the user's settings
// store, advanced by one draw whenever the main window closes.
#include "table/StoredSeed.h"

#include <cmath>

#include "state/Game.h"

namespace poker {

namespace {
constexpr const char* kApp = "Dovrel";
constexpr const char* kSection = "Ramdomize";
constexpr const char* kKey = "Seed";
constexpr float kDefaultSeed = 0.6484358F;
// A seed is a short number ("0.6484358", "1.234568e-05"); a longer text is
// not given to the number parser at all, which takes its time over a huge one.
constexpr std::size_t kLongestSeedText = 32;

// A stored text that does not read as a number from 0 to 1 (edited by hand,
// say) counts as missing, like an empty one.
float storedSeed(Game& g) {
  const std::string text = g.platform.settings().read(kApp, kSection, kKey);
  if (text.empty() || text.size() > kLongestSeedText) return 0.0F;
  const auto value = g.platform.numbers().textToSingle(text);
  if (!value || !std::isfinite(*value) || *value < 0.0F || *value > 1.0F) return 0.0F;
  return *value;
}
}  // namespace

void SalvaSeed(Game& g) {
  float value = storedSeed(g);
  if (value == 0.0F) {
    value = kDefaultSeed;
  } else {
    // A fresh generator, so the stored value alone decides the next one.
    MixingGenerator fresh;
    fresh.reseed(value);
    value = fresh.next();
  }
  g.s.Seed = value;
  g.platform.settings().write(kApp, kSection, kKey, g.platform.numbers().singleToText(value));
}

}  // namespace poker
