// The centre pot, the side piles and the chip and money labels.
#include <gtest/gtest.h>

#include "ChipFixture.h"
#include "chips/Chips.h"

namespace poker::testing {
namespace {

using Piles = ChipFixture;
using Names = std::vector<std::string>;

// Appends times copies of chip to the copy it was given, so a case can write a long run after a
// few leading chips.
std::vector<int> repeat(std::vector<int> v, int chip, int times) {
  v.insert(v.end(), static_cast<std::size_t>(times), chip);
  return v;
}

struct Pot {
  int chips;
  std::vector<int> shown;
  Names sounds;
};

TEST_F(Piles, TheCentrePileShowsTheGreedySplitOfThePot) {
  // The pot is split greedily and shown smallest chip first: 87 is 50 + 3 × 10 + 5 + 2 × 1, with
  // one sound for each chip laid.
  const Pot cases[] = {
      {0, {}, {}},
      {1, {1}, {"FICHAS_1"}},
      {87, {1, 1, 5, 10, 10, 10, 50},
       {"FICHAS_1", "FICHAS_1", "FICHAS_5", "FICHAS_10", "FICHAS_10", "FICHAS_10", "FICHAS_50"}},
      {1980, repeat({10, 10, 10}, 50, 39), {}},
  };
  s.Efeitos = true;
  for (const Pot& c : cases) {
    SCOPED_TRACE(c.chips);
    // 48 fives are laid first, so each case also shows that boxes left over from a bigger pile get
    // hidden.
    setPile(std::span<PictureBox>(w.PictureCoin), std::vector<int>(48, 5));  // left from before
    s.FichasCentro = c.chips;
    MostraPilhaCentro(game);
    EXPECT_EQ(centre(), c.shown);
    for (std::size_t i = c.shown.size(); i < 48; ++i) EXPECT_FALSE(w.PictureCoin[i].Visible) << i;
    const Names played = effects();
    // 1980 is 39 fifties and three tens, 42 chips in all, so only the number of sounds is checked.
    if (c.chips == 1980) {
      EXPECT_EQ(played.size(), 42U);
    } else {
      EXPECT_EQ(played, c.sounds);
    }
  }
}

// With Efeitos not set, neither the pile nor the labels send any sound command.
TEST_F(Piles, NothingSoundsWithEffectsOff) {
  s.FichasCentro = 87;
  MostraPilhaCentro(game);
  AtualizaLabels(game);
  EXPECT_EQ(centre().size(), 7U);
  EXPECT_TRUE(platform.sound_.commands.empty());
}

// Only the two side piles are hidden, all 120 boxes of each; the centre pile keeps its chip.
TEST_F(Piles, EscondePilhasMesaHidesBothSidePilesWhole) {
  setPile(true, std::vector<int>(120, 1));
  setPile(false, {50, 10});
  setPile(std::span<PictureBox>(w.PictureCoin), {5});
  EscondePilhasMesa(game);
  for (std::size_t i = 0; i < 120; ++i) {
    EXPECT_FALSE(w.PicturePokerCoin[i].Visible);
    EXPECT_FALSE(w.PicturePlayerCoin[i].Visible);
  }
  EXPECT_EQ(centre(), std::vector<int>{5});
}

struct Labels {
  int poker, player, pokerStake, playerStake, pot;
  float chipValue;
  Names texts;  // in the order the labels are written
};

// The table label shows the sum of both stakes and the pot, 12 + 7 + 3 = 22 in the second case.
// Money is chips times ValorFicha, with dots for thousands and a comma for cents: 959 × 5 gives "$
// 4.795,00".
TEST_F(Piles, AtualizaLabelsWritesChipsAndMoneyInTheUsersLocale) {
  const Labels cases[] = {
      {990, 990, 0, 0, 0, 5.0F,
       {"990 Fichas", "$ 4.950,00", "990 Fichas", "$ 4.950,00", "0 Fichas", "$ 0,00", "0 fs.",
        "0 fs."}},
      {959, 971, 12, 7, 3, 5.0F,
       {"959 Fichas", "$ 4.795,00", "971 Fichas", "$ 4.855,00", "22 Fichas", "$ 110,00",
        "12 fs.", "7 fs."}},
      {3, 1977, 0, 0, 0, 0.5F,
       {"3 Fichas", "$ 1,50", "1977 Fichas", "$ 988,50", "0 Fichas", "$ 0,00", "0 fs.", "0 fs."}},
      {1980, 0, 0, 0, 0, 1000.0F,
       {"1980 Fichas", "$ 1.980.000,00", "0 Fichas", "$ 0,00", "0 Fichas", "$ 0,00", "0 fs.",
        "0 fs."}},
  };
  for (const Labels& c : cases) {
    s.FichasPoker = c.poker;
    s.FichasPlayer = c.player;
    s.FichasMesaPoker = c.pokerStake;
    s.FichasMesaPlayer = c.playerStake;
    s.FichasCentro = c.pot;
    s.ValorFicha = c.chipValue;
    AtualizaLabels(game);
    const Names shown = {w.LabelPokerFichas.Caption,         w.LabelPokerMoney.Caption,
                         w.LabelPlayerFichas.Caption,        w.LabelPlayerMoney.Caption,
                         w.LabelMesaFichas.Caption,          w.LabelMesaMoney.Caption,
                         w.LabelPokerMesaTotalCoims.Caption, w.LabelPlayerMesaTotalCoims.Caption};
    EXPECT_EQ(shown, c.texts);
  }
}

TEST_F(Piles, TheLabelsPlayTheirSoundWithEffectsOn) {
  s.Efeitos = true;
  AtualizaLabels(game);
  EXPECT_EQ(effects(), Names{"LALUZ"});
}

TEST_F(Piles, TextoDinheiroMultipliesByTheChipValueOfTheMoment) {
  s.ValorFicha = 0.1F;
  // 2.5 × 1234 = 3085, which is written as "$ 3.085,00".
  EXPECT_EQ(TextoDinheiro(game, 3), "$ 0,30");
  s.ValorFicha = 2.5F;
  EXPECT_EQ(TextoDinheiro(game, 1234), "$ 3.085,00");
  EXPECT_EQ(TextoDinheiro(game, 0), "$ 0,00");
}

}  // namespace
}  // namespace poker::testing
