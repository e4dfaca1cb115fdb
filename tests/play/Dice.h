#pragma once
// The random player's dice and the failure a broken rule raises.
#include <cstdint>
#include <string>

namespace poker::play {

// splitmix64: small, fast and the same everywhere, so a seed replays.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  bool chance(double p) { return static_cast<double>(next() >> 11) * 0x1.0p-53 < p; }
  template <class T, std::size_t N>
  const T& oneOf(const T (&items)[N]) {
    return items[below(static_cast<int>(N))];
  }
  // One of a setting's values (state/Settings.h), in the order they list.
  template <class Steps>
  int pick(const Steps& steps) {
    return steps.at(below(steps.count()));
  }

 private:
  std::uint64_t state_;
};

// A broken rule found by a hook deep inside a handler: it unwinds the game.
struct PlayFailure {
  std::string what;
};

}  // namespace poker::play
