// Racks and stacks: the starting chips, the ante, and change made between
// the four stacks.
#include <gtest/gtest.h>

#include "ChipFixture.h"
#include "chips/Chips.h"

namespace poker::testing {
namespace {

using Racks = ChipFixture;
using Keys = std::vector<std::string>;

struct StartingChips {
  int chips;
  Keys dealt;    // what AdicionaFichas lays on an empty rack
  Keys changed;  // after the redraw that follows
};

TEST_F(Racks, StartingChipsFallGreedilyThenChangeIsMade) {
  const StartingChips cases[] = {
      {990, {"F01_00", "F05_00", "F10_04", "F50_19"}, {"F01_15", "F05_13", "F10_16", "F50_15"}},
      {660, {"F01_00", "F05_00", "F10_01", "F50_13"}, {"F01_15", "F05_13", "F10_13", "F50_09"}},
      {330, {"F01_00", "F05_00", "F10_03", "F50_06"}, {"F01_15", "F05_13", "F10_15", "F50_02"}},
  };
  for (const StartingChips& c : cases) {
    SCOPED_TRACE(c.chips);
    setRack(false, {});
    s.FichasPlayer = 0;
    AdicionaFichas(game, false, c.chips);
    EXPECT_EQ(keys(false), c.dealt);
    EXPECT_EQ(s.FichasPlayer, c.chips);
    TrocaFichas(game, false, true);
    EXPECT_EQ(keys(false), c.changed);
    EXPECT_EQ(enabled(false), std::vector<bool>(4, true));
    EXPECT_EQ(s.FichasPlayer, c.chips);
  }
}

TEST_F(Racks, ReparteFichasClearsTheTableAndDealsBothSides) {
  s.NroFichas = 660;
  s.Efeitos = true;
  setRack(true, {3, 0, 0, 1});
  setRack(false, {30, 30, 30, 30});
  setPile(true, {10, 5});
  setPile(false, {1});
  setPile(std::span<PictureBox>(w.PictureCoin), {1, 1});
  s.FichasMesaPoker = 15;
  s.FichasMesaPlayer = 1;
  s.FichasCentro = 2;

  ReparteFichas(game);

  for (bool poker : {true, false}) {
    EXPECT_EQ(keys(poker), (Keys{"F01_15", "F05_13", "F10_13", "F50_09"}));
    EXPECT_TRUE(pile(poker).empty());
  }
  EXPECT_TRUE(centre().empty());
  EXPECT_EQ(s.FichasPoker, 660);
  EXPECT_EQ(s.FichasPlayer, 660);
  EXPECT_EQ(s.FichasMesaPoker + s.FichasMesaPlayer + s.FichasCentro, 0);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(w.LabelPokerFichasPOT[i].Caption, (Keys{"01", "05", "10", "50"}[i]));
    EXPECT_EQ(w.LabelPlayerFichasPOT[i].Caption, (Keys{"01", "05", "10", "50"}[i]));
  }
  EXPECT_EQ(w.LabelPokerFichas.Caption, "660 Fichas");
  EXPECT_EQ(w.LabelPlayerMoney.Caption, "$ 3.300,00");
  EXPECT_EQ(w.LabelMesaFichas.Caption, "0 Fichas");
  // The sweep's chip sound, then the labels'.
  EXPECT_EQ(effects(), (Keys{"FICHAS", "LALUZ"}));
}

struct Change {
  StackCounts before;
  StackCounts after;
};

TEST_F(Racks, TrocaFichasMakesChangeByItsRules) {
  const Change cases[] = {
      {{0, 0, 4, 19}, {15, 13, 16, 15}},   // the starting 990
      {{0, 0, 0, 1}, {15, 5, 1, 0}},       // one fifty
      {{25, 20, 0, 0}, {15, 20, 1, 0}},    // too many ones, then no tens
      {{22, 19, 0, 0}, {12, 11, 5, 0}},
      {{21, 0, 0, 0}, {11, 2, 0, 0}},       // 21 ones are already too many
      {{30, 30, 30, 30}, {30, 30, 30, 30}},  // a full rack stays
      {{0, 0, 0, 0}, {0, 0, 0, 0}},
      {{1, 0, 0, 0}, {1, 0, 0, 0}},        // nothing but ones: nothing to change
      {{0, 3, 0, 0}, {5, 2, 0, 0}},        // a five broken into ones
      {{0, 0, 30, 0}, {10, 12, 13, 2}},    // rules 1, 4 and 8 in turn
  };
  for (const Change& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::vector<int>{c.before.c1, c.before.c5, c.before.c10, c.before.c50}));
    setRack(true, c.before);
    TrocaFichas(game, true, true);
    EXPECT_EQ(counts(true), c.after);
    EXPECT_EQ(s.FichasPoker, c.before.value());
    for (const Denominacao& d : kDenominacoes)
      EXPECT_EQ(rack(true).Button(d.button).Enabled, c.after.of(d.value) != 0) << d.value;
  }
}

TEST_F(Racks, WithoutRedrawOnlyTheTotalIsSet) {
  setRack(false, {0, 0, 0, 1});
  s.FichasPlayer = 7;
  TrocaFichas(game, false, false);
  EXPECT_EQ(s.FichasPlayer, 50);
  EXPECT_EQ(keys(false), (Keys{"F01_00", "F05_00", "F10_00", "F50_01"}));
}

TEST_F(Racks, RedrawingOneRackLeavesTheOtherAlone) {
  setRack(false, {0, 0, 0, 1});
  rack(false).Button(8).Enabled = false;
  setRack(true, {0, 0, 0, 3});
  TrocaFichas(game, true, true);
  EXPECT_EQ(keys(false), (Keys{"F01_00", "F05_00", "F10_00", "F50_01"}));
  EXPECT_EQ(enabled(false), (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(s.FichasPlayer, 50);
}

TEST_F(Racks, TheAnteTakesOneChipOffTheOnes) {
  setRack(true, {15, 13, 16, 15});
  AdicionaFichas(game, true, -1);
  EXPECT_EQ(keys(true), (Keys{"F01_14", "F05_13", "F10_16", "F50_15"}));
  EXPECT_EQ(s.FichasPoker, 989);
  TrocaFichas(game, true, false);
  EXPECT_EQ(s.FichasPoker, 989);
  EXPECT_EQ(keys(true), (Keys{"F01_14", "F05_13", "F10_16", "F50_15"}));
}

// A hand that ended without a redraw can leave the 1-stack empty: the ante
// then makes change first, the way a bet takes a chip.
TEST_F(Racks, TheAnteFromAnEmptyOneStackMakesChangeFirst) {
  const Change cases[] = {
      {{0, 3, 2, 4}, {4, 2, 2, 4}},   // a five broken into ones
      {{0, 0, 2, 4}, {9, 0, 1, 4}},   // a ten
      {{0, 0, 0, 2}, {29, 2, 1, 1}},  // a fifty
  };
  for (const Change& c : cases) {
    setRack(false, c.before);
    AdicionaFichas(game, false, -1);
    EXPECT_EQ(counts(false), c.after);
    EXPECT_EQ(s.FichasPlayer, c.before.value() - 1);
    EXPECT_EQ(c.after.value(), c.before.value() - 1);
  }
}

TEST_F(Racks, AnAmountThatWouldOverfillAStackIsTidied) {
  setRack(true, {5, 5, 28, 25});  // 1,560
  AdicionaFichas(game, true, 400);  // eight more fifties would make 33
  const StackCounts c = counts(true);
  EXPECT_EQ(c.value(), 1960);
  EXPECT_EQ(s.FichasPoker, c.value());
  for (int v : {1, 5, 10, 50}) EXPECT_LE(c.of(v), 30) << v;
}

}  // namespace
}  // namespace poker::testing
