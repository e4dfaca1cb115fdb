// Whole hands as stories: every draw of the generator scripted in the order
// the game takes it, the player's presses, and the exact end of each hand.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ScriptedHand.h"
#include "chips/Chips.h"
#include "hand/BettingButtons.h"
#include "hand/Call.h"
#include "hand/EndButtons.h"
#include "opponent/Opening.h"
#include "table/Exchange.h"
#include "table/PlayerTurn.h"

namespace poker::testing {
namespace {

constexpr const char* kNextPoker = "QC QD 8P 6T 3C";
constexpr const char* kNextPlayer = "AD KP 9C 7D 4C";

using ScriptedHands = ScriptedHand;

// The computer opens with 25, the player calls: the computer draws first
// (three cards from position 11), the player's two come after them, the
// computer bets 40 in the final round, the player calls and wins.
TEST_F(ScriptedHands, TheComputerOpensThePlayerCallsAndWinsTheShowdown) {
  lay("10", {990, 0, 0, 1}, {}, {}, true);
  coming("3P 4P 5T AP 3C");
  script({T(1), pick(20, 39, 25), kText, kText});  // ABRE: 20-39 for T 1
  pokerOpens();
  EXPECT_EQ(says(true), "Simm!,|Abro o jogo, com 25 Fichas");
  EXPECT_EQ(says(false), "Vai!,|Cubra aposta 25 Fichas");
  EXPECT_EQ(s.FichasMesaPoker, 25);
  EXPECT_EQ(s.FichasPoker, 964);
  EXPECT_EQ(phase(), "10");
  EXPECT_TRUE(w.FraApostaPlayer.Visible);

  script({T(1)});  // CAR: a pair may change 3
  pago();
  EXPECT_EQ(first().playerSays, "|Cubro sua aposta da abertura de 25 Fichas");
  EXPECT_EQ(phase(), "20");
  EXPECT_TRUE(s.PokerJaTrocou.get());
  EXPECT_EQ(s.TrocaPoker, 3);
  EXPECT_EQ(hand(true), "KC KD 5T 4P 3P");  // drew 11, 12, 13 before the player
  EXPECT_EQ(says(true), "Bem dessa vez,|Eu Vou ter que pedir 3 Cartinhas do Baralho");
  EXPECT_EQ(s.FichasPlayer, 965);
  EXPECT_TRUE(w.FraPedeCartasPlayer.Visible);

  mark({3, 4});
  script({T(2), pick(30, 49, 40), kText, kText});  // FINAL: 30-49 after 2 cards
  acabei(1);
  EXPECT_EQ(hand(false), "AC AP QC 3C 2D");  // positions 14 and 15
  EXPECT_EQ(phase(), "30");
  EXPECT_EQ(s.FichasMesaPoker, 65);
  EXPECT_EQ(says(true), "Bem, amor |eu vou apostar... mais 40 Fichas");
  EXPECT_EQ(says(false), "Vai!,|Cubra aposta");

  pago();
  EXPECT_EQ(phase(), "40");
  EXPECT_EQ(says(false), "Pago,|Cubro a sua aposta de 40 Fichas");
  EXPECT_EQ(s.FichasMesaPlayer, 65);
  // Only "&Confrontar" answers now: the rack the call tidied stays locked.
  for (int b : {2, 4, 6, 8}) EXPECT_FALSE(w.ToolbarPlayerCoins.Button(b).Enabled) << b;
  for (const PictureBox& p : w.PicFichasPlayer) EXPECT_FALSE(p.Enabled);

  confrontar();
  EXPECT_EQ(phase(), "50");
  EXPECT_EQ(says(false), "Par MAIOR|Ganhou!, então vai levar as 131 Fichas");
  EXPECT_EQ(message(), "Parabéns, Você Ganhou...\r\nAté que chegou finalmente tua vez de ganhar!\r\n"
                       "Continuamos ?");
  EXPECT_EQ(s.FichasPlayer, 1056);
  EXPECT_EQ(s.FichasPoker, 924);
  EXPECT_EQ(s.FichasMesaPlayer + s.FichasMesaPoker + s.FichasCentro, 0);
  EXPECT_TRUE(w.FraMaisUma.Visible);
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(fault(), "");
}

// The player opens with 10; the computer raises at every level it decides
// on, the player raises back; its third decision covers and the player draws
// first.
TEST_F(ScriptedHands, ThePlayerOpensAndTheRaisesEndInTheComputersCover) {
  lay("10", {989, 0, 0, 1});
  playerTurn();
  bet(10);
  script({kText, T(5), pick(20, 99, 20), kText, kText});  // CUBRE1: raise 20
  acabei(0);
  EXPECT_EQ(s.FichasMesaPoker, 30);
  EXPECT_EQ(says(true), "|Vou Aumentar essa Abertura, amor mais 20 Fichas");
  EXPECT_EQ(phase(), "11");
  EXPECT_TRUE(s.PokerMao);

  bet(40);
  script({T(3), pick(5, 49, 15), kText, kText});  // CUBRE2: F + 15
  acabei(0);
  EXPECT_EQ(s.FichasMesaPoker, 65);
  EXPECT_EQ(s.PokerAposta2, 35);
  EXPECT_EQ(says(true), "|Vou Aumentar essa Abertura, amor mais 15 Fichas");
  EXPECT_EQ(phase(), "12");

  bet(30);
  script({T(4), kText});  // CUBRE3: the difference, 15
  acabei(0);
  EXPECT_EQ(says(true), "Eu pago, |se for verdade as 15 Fichas");
  EXPECT_EQ(phase(), "20");
  EXPECT_EQ(s.FichasMesaPlayer, 80);
  EXPECT_EQ(s.FichasMesaPoker, 80);
  EXPECT_EQ(s.FichasPlayer, 909);
  EXPECT_EQ(s.FichasPoker, 910);
  EXPECT_FALSE(s.PokerMao);
  EXPECT_FALSE(s.PokerJaTrocou.get());  // the player draws first
  EXPECT_EQ(hand(true), kPokerPair);
  EXPECT_TRUE(w.FraPedeCartasPlayer.Visible);
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(fault(), "");
}

// Past the computer's third level: the player raises over its level-3 raise
// and the computer covers without deciding (no draw, the seed unchanged).
TEST_F(ScriptedHands, ARaiseOverTheThirdLevelIsCoveredWithoutADecision) {
  lay("10", {990, 0, 0, 1}, {}, {}, true);
  script({T(1), pick(20, 39, 20), kText, kText});
  pokerOpens();
  bet(30);
  script({T(3), pick(5, 49, 10), kText, kText});  // CUBRE2: F 10 + 10
  acabei(0);
  EXPECT_EQ(s.FichasMesaPoker, 40);
  EXPECT_EQ(phase(), "11");
  bet(10);
  script({T(2), pick(10, 49, 25), kText, kText});  // CUBRE3 on level stakes: 25
  acabei(0);
  EXPECT_EQ(s.FichasMesaPoker, 65);
  EXPECT_EQ(s.PokerAposta3, 25);
  EXPECT_EQ(phase(), "12");
  EXPECT_EQ(s.Seed, 2.0F);

  bet(35);
  const int drawnBefore = platform.random_.drawn;
  script({kText});
  acabei(0);
  EXPECT_EQ(platform.random_.drawn - drawnBefore, 1);  // the caption's only
  EXPECT_EQ(s.Seed, 2.0F);
  EXPECT_EQ(s.PokerAposta3, 10);
  EXPECT_EQ(says(true), "Eu pago, |se for verdade as 10 Fichas");
  EXPECT_EQ(phase(), "20");
  EXPECT_EQ(s.FichasMesaPlayer, 75);
  EXPECT_EQ(s.FichasMesaPoker, 75);
  EXPECT_EQ(s.FichasPlayer, 915);
  EXPECT_EQ(s.FichasPoker, 914);
  EXPECT_FALSE(s.PokerJaTrocou.get());
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(fault(), "");
}

// Both pass the opening round: the ante stays in the middle, a pending tie
// is settled, and the next hand adds its ante to it.
TEST_F(ScriptedHands, BothPassTheOpeningRound) {
  lay("10", {989, 0, 0, 1});
  s.JogoEmpatado = true;
  playerTurn();
  script({kText, T(0), kText, kText});  // CUBRE1 with nothing bet: 0
  acabei(0);
  EXPECT_EQ(phase(), "50");
  EXPECT_EQ(says(true), "|Amoor, Passo...");
  EXPECT_EQ(says(false), "Eh! |Perdeu a vez...");
  EXPECT_EQ(message(), "Eueee!, As cartas estão carregadas ou Que?\r\nEssa Não Valeu!, Ninguém Merece!\r\n"
                       "Uma Outra ?");
  EXPECT_FALSE(s.JogoEmpatado);
  EXPECT_EQ(s.FichasCentro, 1);

  stackDeck(kNextPoker, kNextPlayer);
  script({kText});  // the player's opening prompt
  maisUma();
  EXPECT_EQ(w.LabelManoMesa.Caption, "mão 2");
  EXPECT_EQ(s.FichasCentro, 2);
  EXPECT_EQ(s.FichasPlayer, 988);
  EXPECT_EQ(s.FichasPoker, 990);
  EXPECT_EQ(hand(true), kNextPoker);
  EXPECT_EQ(hand(false), kNextPlayer);
  EXPECT_EQ(phase(), "10");
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(fault(), "");
}

// Both pass the final round: the stakes join the middle pile for the next hand.
TEST_F(ScriptedHands, BothPassTheFinalRound) {
  lay("30", {970, 10, 10, 1}, {10}, {10});
  s.TrocaPlayer = 0;
  playerTurn();
  script({kText, T(1), kText});  // FINAL, nothing exchanged, T 1: 0
  acabei(0);
  EXPECT_EQ(phase(), "50");
  EXPECT_EQ(s.FichasCentro, 21);
  EXPECT_EQ(s.FichasMesaPlayer + s.FichasMesaPoker, 0);
  EXPECT_EQ(message(), "Caraíba!, Fico Tudo na MESA, eueeh!\r\nNa Proxima Mão, Quem vai levar esse bolão!\r\n"
                       "Vamos Mais Uma ?");
  stackDeck(kNextPoker, kNextPlayer);
  script({kText});
  maisUma();
  EXPECT_EQ(s.FichasCentro, 22);
  EXPECT_EQ(s.FichasPoker, 989);
  EXPECT_EQ(s.FichasPlayer, 969);
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(fault(), "");
}

// The refusal toggle starts empty and is never reset: odd refusals repeat
// the demand, even ones give the computer the table, whichever hand or round
// they fall in.
TEST_F(ScriptedHands, RefusalsCountByParityAcrossRoundsAndHands) {
  const std::string take = "Pode deixar, Eu levo tudo por você, Obrigada!\r\nPeninha, Garotão...!\r\nOutra Vez ?";
  EXPECT_TRUE(s.RecusaPlayer.empty());
  // 1st: in the final round, the demand is repeated; the player then calls.
  lay("30", {970, 10, 30, 1}, {10}, {10, 0, 0, 20}, true);
  playerTurn();
  script({kText, kText});
  acabei(0);
  EXPECT_TRUE(s.RecusaPlayer.get());
  EXPECT_EQ(phase(), "30");
  EXPECT_TRUE(w.FraApostaPlayer.Visible);
  EXPECT_EQ(says(true), "Bem, amor |eu vou apostar... mais 20 Fichas");
  EXPECT_EQ(says(false), "Vai!,|Cubra aposta 20 Fichas");
  pago();
  EXPECT_EQ(phase(), "40");

  // 2nd: in the opening round of another hand, the table goes to the computer.
  ReparteFichas(game);
  lay("10", {990, 0, 20, 1}, {}, {20}, true);
  playerTurn();
  script({kText, kText, kText});
  acabei(0);
  EXPECT_FALSE(s.RecusaPlayer.get());
  EXPECT_EQ(phase(), "50");
  EXPECT_EQ(message(), take);
  EXPECT_EQ(says(true), "|Obrigada! Eu amo você, GANHEIII, ");
  EXPECT_EQ(says(false), "Que pena |eu não tinha nada...");
  EXPECT_EQ(s.FichasPoker, 990);
  EXPECT_EQ(s.FichasMesaPoker + s.FichasMesaPlayer + s.FichasCentro, 0);

  // 3rd: the demand again; 4th, in the same round: the table.
  ReparteFichas(game);
  lay("10", {990, 0, 20, 1}, {}, {20}, true);
  playerTurn();
  script({kText, kText});
  acabei(0);
  EXPECT_EQ(phase(), "10");
  EXPECT_TRUE(s.RecusaPlayer.get());
  script({kText, kText, kText});
  acabei(0);
  EXPECT_EQ(phase(), "50");
  EXPECT_EQ(message(), take);
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(fault(), "");
}

// A refusal, a fold and the next hand: the toggle lives through the hand
// start, so the refusal of the next hand is the second.
TEST_F(ScriptedHands, TheRefusalToggleLivesThroughAHandStart) {
  s.NroMao = 3;  // the next hand is the computer's
  lay("10", {990, 0, 20, 1}, {}, {20}, true);
  playerTurn();
  script({kText, kText});
  acabei(0);
  EXPECT_TRUE(s.RecusaPlayer.get());
  script({kText});
  sair(0);
  stackDeck(kPokerPair, kPlayerNothing);
  script({T(1), pick(20, 39, 20), kText, kText});
  maisUma();
  EXPECT_EQ(w.LabelManoMesa.Caption, "mão 3");
  EXPECT_TRUE(s.RecusaPlayer.get());
  EXPECT_EQ(s.FichasMesaPoker, 20);
  EXPECT_EQ(s.FichasPoker, 969 + 21 - 1 - 20);  // the fold's table, the ante, the opening
  script({kText, kText, kText});
  acabei(0);
  EXPECT_EQ(phase(), "50");
  EXPECT_FALSE(s.RecusaPlayer.get());
  EXPECT_EQ(s.FichasPoker, 990);
  EXPECT_EQ(s.FichasPlayer, 990);
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(fault(), "");
}

struct FoldCase {
  const char* name;
  const char* phase;
  Table t;
  std::array<int, 5> K;
  bool pokerMao;
  int bet;            // chips the player lays before folding
  int P, C, PS, POT;  // at the next hand's first turn (the player's)
  friend void PrintTo(const FoldCase& c, std::ostream* os) { *os << c.name; }
};

const FoldCase kFoldCases[] = {
    {"the player opened, the computer has no stake", "10", {989, 0, 0, 1}, {}, false, 10,
     978, 990, 10, 2},
    {"the computer opened with 20", "10", {990, 0, 20, 1}, {20}, true, 0, 989, 990, 0, 1},
    {"in the exchange, after two marks", "20", {970, 20, 20, 1}, {20}, false, 0, 969, 1010, 0,
     1},
};

class ScriptedFolds : public ScriptedHands, public ::testing::WithParamInterface<FoldCase> {};

// The fold moves no chip; "&Mais UMA" then gives the table to the computer
// only when the computer has a stake.
TEST_P(ScriptedFolds, WhatTheNextHandCollectsAfterAFold) {
  const FoldCase& c = GetParam();
  const bool exchange = c.phase == std::string("20");
  lay(c.phase, c.t, {}, c.K, c.pokerMao);
  if (exchange) {
    press([this] { PedeCartasPlayer(game); });
    mark({1, 2});
  } else {
    playerTurn();
    bet(c.bet);
  }
  const int P = s.FichasPlayer, PS = s.FichasMesaPlayer, CS = s.FichasMesaPoker;
  script({kText});
  sair(exchange ? 1 : 0);
  EXPECT_EQ(phase(), "50");
  EXPECT_EQ(message(), "Que Peninha, Meu Garotão...!,\r\nQuer uma outra chance...?\r\nVai Embora ???");
  EXPECT_EQ(says(false), "Nossa!, |Você e louco");
  EXPECT_EQ(s.FichasPlayer, P);
  EXPECT_EQ(s.FichasMesaPlayer, PS);
  EXPECT_EQ(s.FichasMesaPoker, CS);
  for (int k = 1; k <= 5; ++k) EXPECT_TRUE(w.ToolbarPlayer.Button(2 * k).Enabled);
  stackDeck(kNextPoker, kNextPlayer);
  script({kText});
  maisUma();
  EXPECT_EQ(phase(), "10");
  EXPECT_EQ(s.FichasPlayer, c.P);
  EXPECT_EQ(s.FichasPoker, c.C);
  EXPECT_EQ(s.FichasMesaPlayer, c.PS);
  EXPECT_EQ(s.FichasMesaPoker, 0);
  EXPECT_EQ(s.FichasCentro, c.POT);
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(fault(), "");
}

INSTANTIATE_TEST_SUITE_P(ThreeFolds, ScriptedFolds, ::testing::ValuesIn(kFoldCases),
                         [](const auto& info) { return caseName(info.param.name); });

struct AllInCase {
  const char* name;
  bool limit;
  int P;
  int PS, CS, Pafter, Cafter;
  const char* pokerSays;
  friend void PrintTo(const AllInCase& c, std::ostream* os) { *os << c.name; }
};

const AllInCase kAllInCases[] = {
    {"the limit caps it", true, 989, 150, 150, 839, 840, "Eu pago, |se for verdade as 150 Fichas"},
    {"a rack below the limit", true, 100, 100, 100, 0, 1779,
     "Eu pago, |se for verdade as 100 Fichas"},
    {"no limit: the computer's whole rack", false, 989, 989, 990, 0, 0,
     "Eu pago, |se for verdade as 989 Fichas"},
};

class ScriptedAllIn : public ScriptedHands, public ::testing::WithParamInterface<AllInCase> {};

// "Aposto &TUDO" opening the round: the limit caps it, a rack below the
// limit goes in whole, and without the limit the computer's all-in answer
// closes the betting.
TEST_P(ScriptedAllIn, TheAllInOpeningWithAndWithoutTheLimit) {
  const AllInCase& c = GetParam();
  s.Limite = c.limit;
  lay("10", {c.P, 0, 0, 1});
  playerTurn();
  script({kText, T(1), kText});  // CUBRE1 above 50, T 1: the player's amount
  tudo();
  ASSERT_FALSE(waits.empty());
  EXPECT_EQ(first().playerSays, "|Aposto tudo " + std::to_string(c.PS) + " Fichas");
  EXPECT_EQ(s.PlayerAposta1, c.PS);
  EXPECT_EQ(s.FichasMesaPlayer, c.PS);
  EXPECT_EQ(s.FichasMesaPoker, c.CS);
  EXPECT_EQ(s.FichasPlayer, c.Pafter);
  EXPECT_EQ(s.FichasPoker, c.Cafter);
  EXPECT_EQ(says(true), c.pokerSays);
  EXPECT_EQ(phase(), "20");
  EXPECT_TRUE(w.FraPedeCartasPlayer.Visible);
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(fault(), "");
}

INSTANTIATE_TEST_SUITE_P(ThreeRacks, ScriptedAllIn, ::testing::ValuesIn(kAllInCases),
                         [](const auto& info) { return caseName(info.param.name); });

// Both racks emptied by the all-in: the exchange leads straight to the
// showdown; the computer wins the player's last chip, and the game ends.
TEST_F(ScriptedHands, AShowdownThatEmptiesARackEndsTheGame) {
  s.Limite = false;
  lay("10", {989, 0, 0, 1});
  playerTurn();
  script({kText, T(1), kText});
  tudo();
  script({T(0)});  // CAR: keeps its pair
  acabei(1);
  EXPECT_EQ(phase(), "40");
  EXPECT_TRUE(w.FraConfrontarJogos.Visible);
  const auto start = now();
  confrontar();
  EXPECT_EQ(message(), "Eu te Ganhei...Siiiiim!\r\nQue Peninha, Meu Garotão...!\r\nOutra Vez ?");
  EXPECT_EQ(phase(), "50");
  EXPECT_FALSE(w.FraMaisUma.Visible);
  EXPECT_EQ(now() - start, 4 * 1000 + 7 * 750);
  EXPECT_TRUE(game.closed());
  EXPECT_FALSE(w.Frm_Principal.Visible);
  EXPECT_EQ(s.FichasPlayer, 0);
  EXPECT_EQ(s.FichasPoker, 1980);
  EXPECT_EQ(platform.settings_.writes, 1);
  EXPECT_EQ(storedSeed(), platform.numbers_.singleToText(0.6484358F));
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(fault(), "");
}

// One whole hand with effects and music on: the story of the first test,
// heard command by command. With effects off the same hand is silent.
class ScriptedHandSounds : public ScriptedHands, public ::testing::WithParamInterface<bool> {};

TEST_P(ScriptedHandSounds, TheSoundsOfOneWholeHand) {
  const bool effects = GetParam();
  s.Efeitos = effects;
  s.Musica = true;
  s.Trilha = 1;
  lay("10", {990, 0, 0, 1}, {}, {}, true);
  coming("3P 4P 5T AP 3C");
  platform.sound_.commands.clear();
  script({T(1), pick(20, 39, 25), kText, kText});
  pokerOpens();
  script({T(1)});
  pago();
  mark({3, 4});
  script({T(2), pick(30, 49, 40), kText, kText});
  acabei(1);
  pago();
  confrontar();
  EXPECT_EQ(phase(), "50");
  EXPECT_TRUE(scriptUsedUp());
  const std::vector<std::string>& heard = platform.sound_.commands;
  if (!effects) {
    EXPECT_TRUE(heard.empty());
    return;
  }
  const std::string track = "MUSICAS\\TRILHAS\\INGAME1.MP3";
  const auto fx = [](const char* name) { return "Play MUSICAS\\EFEITOS\\" + std::string(name) + ".WAV"; };
  std::vector<std::string> expected;
  const auto add = [&expected](int n, const std::string& c) { expected.insert(expected.end(), n, c); };
  // The opening of 25: its jingle over the paused track, the chips, the labels.
  expected = {"Pause " + track, "Play MUSICAS\\MELODIAS\\ABRE.WAV", fx("FICHAS_5")};
  add(2, fx("FICHAS_10"));
  expected.insert(expected.end(), {fx("LALUZ"), "Play " + track});
  // The call of 25, then the computer's three cards turned and shown.
  add(1, fx("FICHAS_5"));
  add(2, fx("FICHAS_10"));
  add(1, fx("LALUZ"));
  add(3, fx("CARTAINI"));
  add(3, fx("CARTASHOW"));
  // The player marks two cards and draws them.
  add(2, fx("CARTASEL"));
  add(2, fx("CARTAMESA"));
  // The final bet of 40 under its jingle, closed after the wait.
  expected.insert(expected.end(), {"Pause " + track, "Play MUSICAS\\MELODIAS\\APOSTA.WAV"});
  add(4, fx("FICHAS_10"));
  expected.insert(expected.end(),
                  {fx("LALUZ"), "Close MUSICAS\\MELODIAS\\APOSTA.WAV", "Play " + track});
  // The call of 40.
  add(4, fx("FICHAS_10"));
  add(1, fx("LALUZ"));
  // The showdown: the computer's cards, the table to the player, the win.
  add(5, fx("CARTASHOW"));
  add(4, fx("FICHAS"));
  expected.insert(expected.end(),
                  {fx("LALUZ"), "Close " + track, "Play MUSICAS\\MELODIAS\\GANHEI.WAV"});
  EXPECT_EQ(heard, expected);
}

INSTANTIATE_TEST_SUITE_P(EffectsOnAndOff, ScriptedHandSounds, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "EffectsOn" : "EffectsOff"); });

}  // namespace
}  // namespace poker::testing
