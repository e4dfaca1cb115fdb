// Thousands of hands of random play, every rule of the table checked after
// every handler and every tick. A failure names the game's seed and hand:
// POKER_PLAY_SEED=<seed> replays that game alone (POKER_PLAY_TRACE=1 lists
// every input). POKER_PLAY_HANDS sets the number of hands (2,000), and
// POKER_PLAY_BASE the first seed (1).
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "RandomPlayer.h"

namespace poker::play {
namespace {

std::uint64_t envNumber(const char* name, std::uint64_t fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtoull(v, nullptr, 10) : fallback;
}

TEST(RandomPlay, WholeHandsKeepTheTableSound) {
  const int hands = static_cast<int>(envNumber("POKER_PLAY_HANDS", 2000));
  const std::uint64_t base = envNumber("POKER_PLAY_BASE", 1);
  const std::uint64_t only = envNumber("POKER_PLAY_SEED", 0);

  int played = 0;
  int games = 0;
  int failed = 0;
  long inputs = 0;
  long delivered = 0;
  int ends[5] = {};
  std::map<std::string, int> closedBy;
  std::array<int, 10> reached{};
  int ties = 0;
  int emptyRackTurns = 0;
  for (std::uint64_t k = 0; played < hands && games < 2 * hands; ++k) {
    const std::uint64_t seed = only ? only : base * 1'000'000 + k;
    RandomGame game(seed, true);
    game.trace = only && envNumber("POKER_PLAY_TRACE", 0) != 0;
    const GameReport r = game.play(only ? 1'000'000 : hands - played);
    ++games;
    played += r.hands;
    inputs += r.inputs;
    delivered += r.delivered;
    ++ends[static_cast<int>(r.end)];
    if (r.end == GameReport::End::Closed) ++closedBy[r.closedBy];
    for (std::size_t i = 0; i < reached.size(); ++i) reached[i] += r.reached[i];
    ties += r.ties;
    emptyRackTurns += r.emptyRackTurns;
    if (r.end == GameReport::End::Failed) {
      ADD_FAILURE() << r.failure;
      if (++failed == 5) break;  // the first few say enough
    }
    if (only) break;
  }
  std::printf("%d hands in %d games (%d ended at a hand start, %d closed, %d failed); "
              "%ld inputs, %ld reached the window\n",
              played, games, ends[1], ends[2], ends[3], inputs, delivered);
  for (const auto& [input, n] : closedBy) std::printf("  closed in %s: %d\n", input.c_str(), n);
  std::printf("  phases reached (0 10 11 12 13 20 30 31 40 50):");
  for (int n : reached) std::printf(" %d", n);
  std::printf("\n  ties %d, player's turns with an empty rack %d\n", ties, emptyRackTurns);
  if (!only) {
    EXPECT_GE(played, hands);
  }
}

}  // namespace
}  // namespace poker::play
