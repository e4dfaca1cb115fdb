// Whole games of random play: the table, the popup menu between hands and
// every dialog it opens, saves and loads of good and bad files, "Nova",
// "Sair" and the close box, until a side has no chips, the program ends or
// the game's hand limit. Every rule of the table and every setting is
// checked after every handler and every tick. A failure names the game's
// seed: POKER_PLAY_SEED=<seed> replays that game alone (POKER_PLAY_TRACE=1
// lists every input). POKER_GAMES sets the number of games (300; 1,000 in
// the sanitizer build), POKER_PLAY_BASE the first seed (1).
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "RandomPlayer.h"

namespace poker::play {
namespace {

#ifdef POKER_PLAY_SANITIZED
constexpr int kGames = 1000;
#else
constexpr int kGames = 500;
#endif
// Hands a game may last: enough for most games to end with a side broke.
constexpr int kMostHands = 40;

std::uint64_t envNumber(const char* name, std::uint64_t fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtoull(v, nullptr, 10) : fallback;
}

TEST(WholeGames, EveryInputOfTheSkinKeepsTheGameSound) {
  const int games = static_cast<int>(envNumber("POKER_GAMES", kGames));
  const std::uint64_t base = envNumber("POKER_PLAY_BASE", 1);
  const std::uint64_t only = envNumber("POKER_PLAY_SEED", 0);

  int played = 0;
  int hands = 0;
  int failed = 0;
  long inputs = 0;
  std::array<int, 5> ends{};
  std::map<std::string, int> closedBy;
  MenuReport menus;
  for (int k = 0; k < (only ? 1 : games); ++k) {
    const std::uint64_t seed = only ? only : base * 1'000'000 + 500'000 + static_cast<std::uint64_t>(k);
    RandomGame game(seed, true, true);
    game.trace = only && envNumber("POKER_PLAY_TRACE", 0) != 0;
    const GameReport r = game.play(kMostHands);
    ++played;
    hands += r.hands;
    inputs += r.inputs;
    ++ends[static_cast<std::size_t>(r.end)];
    if (r.end == GameReport::End::Closed) ++closedBy[r.closedBy];
    menus.add(r.menus);
    if (r.end == GameReport::End::Failed) {
      ADD_FAILURE() << r.failure;
      if (++failed == 5) break;  // the first few say enough
    }
  }
  // The game closes its own window at a game over after a showdown and
  // when the player leaves ("EMBORA..."); the rest are the close box.
  int byCloseBox = 0;
  for (const auto& [input, n] : closedBy)
    if (input.starts_with("close box")) byCloseBox += n;
  std::printf("%d games, %d hands, %ld inputs: %d at the hand limit, %d with a side broke at a "
              "hand's start, %d by \"Sair\", %d closed by the game, %d by the close box, "
              "%d failed\n",
              played, hands, inputs, ends[0], ends[1], ends[4], ends[2] - byCloseBox, byCloseBox,
              ends[3]);
  for (const auto& [input, n] : closedBy) std::printf("  closed in %s: %d\n", input.c_str(), n);
  std::printf("  %d mouse-downs, %d popups (%d left with no choice), %d deals by the menu\n",
              menus.mouseDowns, menus.popups, menus.popupsDismissed, menus.deals);
  std::printf("  items chosen:");
  for (const auto& [item, n] : menus.chosen) std::printf(" %s %d", item.c_str(), n);
  std::printf("\n  dialogs worked:");
  for (const auto& [form, n] : menus.dialogs) std::printf(" %s %d", form.c_str(), n);
  std::printf("\n  %d dialog inputs, closed with a dialog up %d, password right %d wrong %d\n",
              menus.dialogInputs, menus.closedInDialog, menus.cheatRight, menus.cheatWrong);
  std::printf("  saves good %d bad %d cancelled %d; loads good %d bad %d cancelled %d\n",
              menus.savesGood, menus.savesBad, menus.savesCancelled, menus.loadsGood,
              menus.loadsBad, menus.loadsCancelled);
  if (!only) {
    EXPECT_EQ(played, games);
  }
}

}  // namespace
}  // namespace poker::play
