// Chips from a rack to its table pile and from the table back to a rack.
#include <gtest/gtest.h>

#include "ChipFixture.h"
#include "chips/Chips.h"
#include "state/Focus.h"

namespace poker::testing {
namespace {

using Moves = ChipFixture;
using Keys = std::vector<std::string>;
using Names = std::vector<std::string>;

std::vector<int> chips(std::initializer_list<std::pair<int, int>> runs) {
  std::vector<int> out;
  for (auto [chip, times] : runs) out.insert(out.end(), static_cast<std::size_t>(times), chip);
  return out;
}

Names sounds(const std::vector<int>& laid) {
  Names out;
  for (int chip : laid) out.push_back("FICHAS_" + std::to_string(chip));
  return out;
}

int sum(const std::vector<int>& v) {
  int total = 0;
  for (int x : v) total += x;
  return total;
}

// --- rack to table ---

struct Bet {
  const char* what;
  StackCounts rack;
  int amount;
  Keys keys;                   // the rack's stacks afterwards, 1, 5, 10, 50
  std::vector<bool> enabled;   // their buttons
  std::vector<int> laid;       // the pile, from index 0
};

TEST_F(Moves, ABetTakesTheVeryChipsItLays) {
  const Bet cases[] = {
      {"73 breaking a fifty for ones", {3, 1, 0, 2}, 73, {"F01_15", "F05_02", "F10_01", "F50_00"},
       {true, false, false, true}, chips({{1, 18}, {5, 1}, {50, 1}})},
      {"7 with no fives", {2, 0, 0, 1}, 7, {"F01_25", "F05_02", "F10_01", "F50_00"},
       {true, false, true, true}, chips({{1, 7}})},
      {"100 in tens when no fifties", {5, 5, 12, 0}, 100, {"F01_05", "F05_05", "F10_02", ""},
       {true, true, true, false}, chips({{10, 10}})},
      {"a ten-stack emptied exactly stays enabled", {3, 0, 2, 0}, 20,
       {"F01_03", "F05_00", "F10_00", "F50_00"}, {true, true, true, true}, chips({{10, 2}})},
      {"a one-stack emptied exactly loses its picture", {3, 0, 2, 0}, 3,
       {"", "F05_00", "F10_02", "F50_00"}, {false, true, true, true}, chips({{1, 3}})},
      // The broken fifty's ten and two fives are broken in turn for ones: the
      // drained stacks keep their empty keys, still disabled.
      {"99 draining a broken fifty", {0, 0, 0, 2}, 99, {"F01_01", "F05_00", "F10_00", "F50_00"},
       {true, false, false, true}, chips({{1, 49}, {50, 1}})},
  };
  s.Efeitos = true;
  for (const Bet& c : cases) {
    SCOPED_TRACE(c.what);
    for (PictureBox& p : w.PicFichasPlayer) p.Enabled = true;
    setRack(false, c.rack);
    s.FichasMesaPlayer = 4;
    FichasToMesa(game, false, c.amount, false);
    EXPECT_EQ(keys(false), c.keys);
    EXPECT_EQ(enabled(false), c.enabled);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w.PicFichasPlayer[i].Enabled, c.enabled[i]) << i;
    EXPECT_EQ(pile(false), c.laid);
    EXPECT_EQ(sum(c.laid), c.amount);
    EXPECT_EQ(s.FichasPlayer, c.rack.value() - c.amount);
    EXPECT_EQ(counts(false).value(), s.FichasPlayer);
    EXPECT_EQ(s.FichasMesaPlayer, 4 + c.amount);
    EXPECT_EQ(effects(), sounds(c.laid));
  }
}

TEST_F(Moves, ABetAboveTheRackIsCutToIt) {
  setRack(true, {5, 13, 15, 2});  // 320
  s.FichasMesaPoker = 10;
  FichasToMesa(game, true, 500, true);
  EXPECT_EQ(s.FichasPoker, 0);
  EXPECT_EQ(s.FichasMesaPoker, 330);
  EXPECT_EQ(keys(true), (Keys{"", "", "", ""}));
  EXPECT_EQ(enabled(true), std::vector<bool>(4, false));
  EXPECT_EQ(sum(pile(true)), 320);
  // The computer's rack has no picture boxes to disable.
  for (const PictureBox& p : w.PicFichasPlayer) EXPECT_TRUE(p.Enabled);
}

TEST_F(Moves, NoChipsAndNoJoiningEmptiesThePile) {
  setRack(false, {});
  for (const Denominacao& d : kDenominacoes) {
    rack(false).Button(d.button).Image.clear();
    rack(false).Button(d.button).Enabled = false;
  }
  setPile(false, {1, 5, 10});
  s.FichasMesaPlayer = 16;
  s.Efeitos = true;
  FichasToMesa(game, false, 0, false);
  EXPECT_TRUE(pile(false).empty());
  EXPECT_EQ(keys(false), (Keys{"", "F05_00", "F10_00", "F50_00"}));
  EXPECT_EQ(enabled(false), std::vector<bool>(4, false));
  EXPECT_EQ(s.FichasMesaPlayer, 16);
  EXPECT_EQ(s.FichasPlayer, 0);
  EXPECT_TRUE(effects().empty());
}

TEST_F(Moves, JoiningAddsToThePileAndNotJoiningStartsItAgain) {
  setRack(true, {15, 13, 16, 15});
  FichasToMesa(game, true, 12, true);
  FichasToMesa(game, true, 12, true);
  EXPECT_EQ(pile(true), (std::vector<int>{1, 1, 10, 1, 1, 10}));
  FichasToMesa(game, true, 12, false);
  EXPECT_EQ(pile(true), (std::vector<int>{1, 1, 10}));
  EXPECT_EQ(s.FichasMesaPoker, 36);  // the stake keeps what was booked
}

// A pile has 120 pictures. When a chip finds them all in use, the pile is
// laid again as the fewest chips of its value, so it still shows what was laid.
TEST_F(Moves, AFullPileIsLaidAgainAsTheFewestChips) {
  setPile(false, std::vector<int>(120, 1));
  setRack(false, {20, 0, 0, 0});
  FichasToMesa(game, false, 7, true);
  EXPECT_EQ(pile(false), chips({{1, 1}, {10, 2}, {50, 2}, {1, 6}}));
  EXPECT_EQ(s.FichasPlayer, 13);
}

// --- table to rack ---

TEST_F(Moves, ThePlayerTakesBackHisOwnPile) {
  setRack(false, {12, 12, 12, 3});
  setPile(false, {1, 1, 1, 5});
  setPile(true, {10});
  setPile(std::span<PictureBox>(w.PictureCoin), {1});
  s.FichasMesaPlayer = 8;
  s.Efeitos = true;
  MesaToFichas(game, false, false);
  EXPECT_EQ(counts(false), (StackCounts{15, 13, 12, 3}));
  EXPECT_EQ(s.FichasPlayer, counts(false).value());
  EXPECT_TRUE(pile(false).empty());
  EXPECT_EQ(pile(true), std::vector<int>{10});
  EXPECT_EQ(centre(), std::vector<int>{1});
  EXPECT_EQ(s.FichasMesaPlayer, 8);
  EXPECT_EQ(effects(), Names{"FICHAS"});
}

TEST_F(Moves, TakingTheTableSweepsAllThreePilesInOrder) {
  for (bool poker : {true, false}) {
    SCOPED_TRACE(poker);
    setRack(true, {5, 5, 5, 5});
    setRack(false, {5, 5, 5, 5});
    setPile(true, std::vector<int>(120, 1));  // a full pile goes whole
    setPile(false, {5, 10, 7});               // a tag of no chip counts nothing
    setPile(std::span<PictureBox>(w.PictureCoin), {50});
    MesaToFichas(game, poker, true);
    EXPECT_EQ(counts(poker).value(), 330 + 120 + 15 + 50);
    EXPECT_EQ(counts(!poker).value(), 330);
    EXPECT_EQ((poker ? s.FichasPoker : s.FichasPlayer), 515);
    EXPECT_TRUE(pile(true).empty());
    EXPECT_TRUE(pile(false).empty());
    EXPECT_TRUE(centre().empty());
  }
}

// A chip is counted by the number its tag reads as; a tag that reads as
// anything but 1, 5, 10 or 50 is no chip, whatever it starts with.
TEST_F(Moves, ASweepCountsOnlyTagsThatReadAsAChip) {
  const std::pair<const char*, int> cases[] = {
      {"5", 5},   {" 50", 50}, {"10.", 10}, {"1x", 1},
      {"5.5", 0}, {"50.5", 0}, {"abc", 0},  {"", 0}, {"99999999999999999999", 0},
  };
  for (auto [tag, worth] : cases) {
    SCOPED_TRACE(tag);
    setRack(false, {10, 10, 10, 10});
    w.PicturePlayerCoin[0].Visible = true;
    w.PicturePlayerCoin[0].Tag = tag;
    for (std::size_t i = 1; i < 120; ++i) w.PicturePlayerCoin[i].Visible = false;
    MesaToFichas(game, false, false);
    EXPECT_EQ(s.FichasPlayer, 660 + worth);
    EXPECT_EQ(counts(false).value(), 660 + worth);
    EXPECT_FALSE(w.PicturePlayerCoin[0].Visible);
  }
}

TEST_F(Moves, AnEmptyTableStillTidiesTheRackAndSounds) {
  setRack(true, {0, 0, 0, 3});
  s.FichasPoker = 7;
  s.Efeitos = true;
  MesaToFichas(game, true, true);
  EXPECT_EQ(keys(true), (Keys{"F01_00", "F05_00", "F10_10", "F50_01"}));
  EXPECT_EQ(s.FichasPoker, 150);
  EXPECT_EQ(effects(), Names{"FICHAS"});
}

struct Tidy {
  StackCounts before;
  StackCounts after;
};

TEST_F(Moves, ArrumaPotesCarriesBreaksAndBalances) {
  const Tidy cases[] = {
      {{40, 0, 0, 0}, {20, 4, 0, 0}},
      {{0, 33, 0, 0}, {10, 19, 6, 0}},
      {{0, 0, 32, 0}, {0, 8, 13, 3}},
      {{0, 0, 0, 3}, {0, 0, 10, 1}},         // the small stacks may end empty
      {{12, 12, 28, 31}, {12, 22, 28, 30}},  // a fifty as ten fives
      {{30, 30, 30, 30}, {30, 30, 30, 30}},
      {{150, 0, 0, 0}, {30, 16, 4, 0}},      // carried upward
      // No rule of the table fits these: the fifty goes where there is room.
      {{0, 20, 30, 31}, {10, 28, 30, 30}},
      {{0, 23, 29, 31}, {15, 28, 30, 30}},
      {{30, 20, 30, 31}, {30, 30, 30, 30}},  // 1,980: every stack full
  };
  for (const Tidy& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::vector<int>{c.before.c1, c.before.c5, c.before.c10, c.before.c50}));
    StackCounts t = c.before;
    tidyStacks(t);
    EXPECT_EQ(t, c.after);
    EXPECT_EQ(t.value(), c.before.value());
  }
}

TEST_F(Moves, APileThatLeavesMoreThanThirtyFiftiesEndsWithinTheRack) {
  setRack(false, {0, 20, 30, 30});
  setPile(std::span<PictureBox>(w.PictureCoin), {50});
  MesaToFichas(game, false, true);
  EXPECT_EQ(counts(false), (StackCounts{10, 28, 30, 30}));
  EXPECT_EQ(s.FichasPlayer, 1950);
}

TEST_F(Moves, OnThePlayersRackTheFocusEndsOnTheSmallestStackWithChips) {
  std::vector<std::string> heard;
  for (int i = 0; i < 4; ++i) {
    game.focus.bind(w.PicFichasPlayer[i], [&heard, i] { heard.push_back("got " + std::to_string(i)); },
                    [&heard, i] { heard.push_back("lost " + std::to_string(i)); });
  }
  setRack(false, {0, 0, 0, 3});
  for (int b : {2, 4, 6, 8}) rack(false).Button(b).Enabled = false;
  for (PictureBox& p : w.PicFichasPlayer) p.Enabled = false;
  MesaToFichas(game, false, false);
  EXPECT_EQ(heard, (std::vector<std::string>{"got 3", "lost 3", "got 2"}));
  EXPECT_EQ(w.ActiveControl, &w.PicFichasPlayer[2]);
  EXPECT_EQ(enabled(false), (std::vector<bool>{false, false, true, true}));
  EXPECT_FALSE(w.PicFichasPlayer[0].Enabled);
  EXPECT_TRUE(w.PicFichasPlayer[3].Enabled);
}

}  // namespace
}  // namespace poker::testing
