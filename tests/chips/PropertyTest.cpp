// Properties of the chip arithmetic over every rack, and of the chip moves
// over thousands of random racks, piles, bets and sweeps: chips are never
// made or lost, no stack leaves 0 to 30, a pile shows what was laid on it.
#include <gtest/gtest.h>

#include <random>

#include "ChipFixture.h"
#include "chips/ChipInput.h"
#include "chips/Chips.h"

namespace poker::testing {
namespace {

// Upper bound on the chips a table can hold. The random tables below are drawn within it, and the
// tidy sweep skips racks whose value is above it.
constexpr int kMostChipsInGame = 1980;

// True when each of the four stacks, looked up by chip value through of(), holds 0 to 30 chips.
bool withinStacks(const StackCounts& c) {
  for (int v : {1, 5, 10, 50})
    if (c.of(v) < 0 || c.of(v) > 30) return false;
  return true;
}

// Failure text in stack order 1/5/10/50. For example, {15, 13, 16, 15} prints "15/13/16/15".
std::string show(const StackCounts& c) {
  return std::to_string(c.c1) + "/" + std::to_string(c.c5) + "/" + std::to_string(c.c10) + "/" +
         std::to_string(c.c50);
}

// Goes through all 31^4 = 923,521 racks that stay within the stacks. makeChange must keep the
// value, stay within 0 to 30 and leave the small stacks stocked.
TEST(ChipMath, MakeChangeOnEveryRackKeepsItsPromises) {
  for (int c1 = 0; c1 <= 30; ++c1)
    for (int c5 = 0; c5 <= 30; ++c5)
      for (int c10 = 0; c10 <= 30; ++c10)
        for (int c50 = 0; c50 <= 30; ++c50) {
          const StackCounts before{c1, c5, c10, c50};
          StackCounts c = before;
          makeChange(c);
          ASSERT_EQ(c.value(), before.value()) << show(before);
          ASSERT_TRUE(withinStacks(c)) << show(before) << " -> " << show(c);
          // Small chips at hand: each stack is empty only when nothing smaller
          // could be made of what the rack holds.
          ASSERT_TRUE(c.c1 > 0 || c.value() == 0) << show(before);
          // With no fives, the whole value must lie in ones, so {3,0,0,0} passes and a lone ten
          // fails.
          ASSERT_TRUE(c.c5 > 0 || c.value() == c.c1) << show(before);
          // Tens may run out only when there are no fifties to break.
          ASSERT_TRUE(c.c10 > 0 || c.c50 == 0) << show(before);
        }
}

// Every rack plus any chips swept from the table, as long as the game could
// hold them.
TEST(ChipMath, TidyStacksOnEveryRackAndSweepEndsWithinTheStacks) {
  // Ones step by 1 up to 40, then by 7 (47, 54, … 145) to keep the run short while still reaching
  // well past 30.
  for (int c1 = 0; c1 <= 150; c1 += (c1 < 40 ? 1 : 7))
    for (int c5 = 0; c5 <= 70; ++c5)
      for (int c10 = 0; c10 <= 70; ++c10)
        for (int c50 = 0; c50 <= 39; ++c50) {
          const StackCounts before{c1, c5, c10, c50};
          // Value grows with c50, so once a rack is over the cap every larger c50 is too. The
          // break ends only the innermost loop.
          if (before.value() > kMostChipsInGame) break;
          StackCounts c = before;
          tidyStacks(c);
          ASSERT_EQ(c.value(), before.value()) << show(before);
          ASSERT_TRUE(withinStacks(c)) << show(before) << " -> " << show(c);
        }
}

// 200,000 random racks from a fixed seed. The amount is drawn from 0 to the rack's value, so it
// can always be paid in full.
TEST(ChipMath, TakingChipsGivesExactlyTheAmount) {
  std::mt19937 random(20240601);
  std::uniform_int_distribution<int> stack(0, 30);
  for (int n = 0; n < 200000; ++n) {
    const StackCounts rack{stack(random), stack(random), stack(random), stack(random)};
    const int amount = std::uniform_int_distribution<int>(0, rack.value())(random);
    const Taking t = takeChips(rack, amount);
    ASSERT_EQ(t.taken.value(), amount) << show(rack) << " less " << amount;
    ASSERT_EQ(t.left.value(), rack.value() - amount) << show(rack) << " less " << amount;
    ASSERT_TRUE(withinStacks(t.left)) << show(rack) << " less " << amount;
  }
}

// --- the moves on the Screen ---

class RandomTable : public ChipFixture {
 protected:
  // A fixed seed makes a failing move reproducible by its number.
  std::mt19937 random{7};
  int draw(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); }

  // Fills the stacks from fifties down. Each stack gets at most budget / v chips, so the rack's
  // value never exceeds the budget. With budget 120, at most 2 fifties are drawn; if 2 are, 20 is
  // left for the tens.
  StackCounts randomRack(int budget) {
    StackCounts c;
    for (int v : {50, 10, 5, 1}) {
      c.of(v) = std::min(draw(0, 30), budget / v);
      budget -= v * c.of(v);
    }
    return c;
  }
  // Stops at the first chip worth more than the budget left, so the pile's sum never exceeds it.
  std::vector<int> randomPile(int budget, int most) {
    std::vector<int> chips;
    // Now and then a long pile of ones, to fill all of its pictures.
    const bool onesOnly = most > 100 && draw(0, 2) == 0;
    const int n = onesOnly ? draw(100, most) : draw(0, most);
    for (int k = 0; k < n; ++k) {
      const int v = onesOnly ? 1 : std::array{1, 5, 10, 50}[static_cast<std::size_t>(draw(0, 3))];
      if (v > budget) break;
      chips.push_back(v);
      budget -= v;
    }
    return chips;
  }
  static int sum(const std::vector<int>& v) {
    int s = 0;
    for (int x : v) s += x;
    return s;
  }
  // Hidden pictures only after the last chip.
  static bool gapless(std::span<const PictureBox> pile) {
    // Skips the leading visible pictures; any visible one after the first hidden one fails. For
    // example, V,V,H,H passes and V,H,V fails.
    std::size_t k = 0;
    while (k < pile.size() && pile[k].Visible) ++k;
    for (; k < pile.size(); ++k)
      if (pile[k].Visible) return false;
    return true;
  }
  // Every chip laid outside the racks: both piles and the centre.
  int onTable() { return sum(pile(true)) + sum(pile(false)) + sum(centre()); }
};

// 400 games of 30 random moves each; the move count is checked against 12,000 at the end.
TEST_F(RandomTable, ChipMovesConserveChipsAndKeepStacksAndPilesTrue) {
  s.Limite = false;
  s.ValorLimite = 990;
  int moves = 0;
  for (int game_ = 0; game_ < 400; ++game_) {
    // A random table worth at most what a game can hold.
    int budget = draw(0, kMostChipsInGame);
    setPile(true, randomPile(budget, 130));
    budget -= sum(pile(true));
    setPile(false, randomPile(budget, 130));
    budget -= sum(pile(false));
    // Only the centre's total is set here; MostraPilhaCentro lays its pictures from that total,
    // and every later check compares them with it.
    s.FichasCentro = sum(randomPile(budget, 20));
    MostraPilhaCentro(game);
    budget -= s.FichasCentro;
    setRack(true, randomRack(budget));
    budget -= counts(true).value();
    setRack(false, randomRack(budget));
    // The conserved sum: racks plus everything on the table.
    int total = counts(true).value() + counts(false).value() + onTable();
    // Indexed by the bool side: [0] is the player's pile, [1] the computer's.
    int laid[2] = {sum(pile(false)), sum(pile(true))};  // what each pile must show

    for (int step = 0; step < 30; ++step, ++moves) {
      const bool poker = draw(0, 1) == 1;
      int& rackTotal = poker ? s.FichasPoker : s.FichasPlayer;
      std::string what;
      switch (draw(0, 5)) {
        case 0: {
          // The amount may exceed the rack by up to 20. Only what the rack holds (booked) is
          // expected on the pile.
          const int amount = draw(0, rackTotal + 20);
          const bool junta = draw(0, 3) != 0;
          const int booked = std::min(amount, rackTotal);
          // A bet laid alone replaces the pile. The old pile's pictures are hidden and drop out of
          // onTable(), so the total drops with them.
          if (!junta) total -= laid[poker];  // those pictures are hidden, not counted
          FichasToMesa(game, poker, amount, junta);
          // For example, with 30 laid, a rack of 12 and a bet of 25: joined gives 42, alone gives
          // 12.
          laid[poker] = (junta ? laid[poker] : 0) + booked;
          what = "bet " + std::to_string(amount) + (junta ? " joined" : " alone");
          break;
        }
        case 1: {
          s.Jogosessao = std::array{"10", "11", "12", "13", "30", "31"}[static_cast<std::size_t>(draw(0, 5))];
          const int before = s.FichasMesaPlayer;
          PlayerApostaFicha(game, 2 * draw(1, 4));
          // Counts only what the handler actually laid, so a refused chip leaves laid[0]
          // unchanged.
          laid[0] += s.FichasMesaPlayer - before;
          what = "player's chip";
          break;
        }
        case 2: {
          const bool tudo = draw(0, 1) == 1;
          MesaToFichas(game, poker, tudo);
          if (poker || tudo) laid[1] = 0;
          if (!poker || tudo) laid[0] = 0;
          // The test zeroes the centre total itself, so the centre check expects no pictures after
          // a full sweep.
          if (tudo) s.FichasCentro = 0;
          what = tudo ? "table swept" : "own pile swept";
          break;
        }
        case 3:
          TrocaFichas(game, poker, draw(0, 1) == 1);
          what = "change";
          break;
        case 4:
          // Skipped on an empty rack. Otherwise one chip moves from the rack to the centre, which
          // leaves the total unchanged.
          if (rackTotal > 0) {  // the ante
            AdicionaFichas(game, poker, -1);
            TrocaFichas(game, poker, false);
            ++s.FichasCentro;
            MostraPilhaCentro(game);
          }
          what = "ante";
          break;
        default:
          if (rackTotal > 0) TrocaFichas(game, poker, true);
          what = "redraw";
          break;
      }
      // Set after the move so that every check below names it.
      SCOPED_TRACE("move " + std::to_string(moves) + ": " + what);
      for (bool side : {true, false}) {
        const StackCounts c = counts(side);
        ASSERT_TRUE(withinStacks(c)) << show(c);
        // A rack's counter must equal the value its pictures show.
        ASSERT_EQ(side ? s.FichasPoker : s.FichasPlayer, c.value());
        ASSERT_EQ(sum(pile(side)), laid[side]);
      }
      ASSERT_EQ(sum(centre()), s.FichasCentro);
      ASSERT_EQ(counts(true).value() + counts(false).value() + onTable(), total);
      ASSERT_TRUE(gapless(w.PicturePokerCoin));
      ASSERT_TRUE(gapless(w.PicturePlayerCoin));
    }
  }
  // 400 games × 30 moves.
  EXPECT_EQ(moves, 12000);
}

}  // namespace
}  // namespace poker::testing
