// Whole hands at the edges: ties and their replays, the deck positions of
// both exchanges, empty racks, and answers the decisions give below what
// the table needs.
#include <gtest/gtest.h>

#include <ostream>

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

constexpr const char* kPlayerStraight = "9C 8D 7P 6T 5C";

enum class ReplayEnd { Fold, Refusal };

struct ScriptedTies : ScriptedHand {
  void go(ReplayEnd end) {
    deal("AD KC 9T 7P 2D", "AC KD 9P 7T 2C");  // the same ranks: a tie
    lay("40", {960, 30, 30, 1}, {30}, {30});
    w.LabelManoMesa.Caption = "mão 1";
    confrontar();
    EXPECT_TRUE(s.JogoEmpatado);
    EXPECT_EQ(message(), "Casquinhas!, Fico Tudo na MESA, eueeh!\r\n"
                         "Na Proxima Mão, Quem vai levar esse bolão!\r\nVamos Mais Uma ?");
    EXPECT_EQ(says(false), "Nada IGUAIS|Incrível...!!! Temos o mesmo jogo Então, o Pote fica na mesa...!");
    EXPECT_EQ(s.FichasMesaPlayer + s.FichasMesaPoker + s.FichasCentro, 61);

    // The replay: no ante, no new hand number; the computer answers the
    // tied stakes first and raises 20 over them (CUBRE2, F = 0, T 2).
    stackDeck(kPokerPair, kPlayerNothing, "3P 4P 5T");
    script({T(2), pick(10, 49, 20), kText, kText});
    maisUma();
    EXPECT_EQ(w.LabelManoMesa.Caption, "mão 1");
    EXPECT_EQ(s.NroMao, 2);
    EXPECT_EQ(s.FichasCentro, 1);
    EXPECT_EQ(s.FichasPlayer, 960);
    EXPECT_EQ(s.FichasMesaPlayer, 30);
    EXPECT_EQ(s.FichasMesaPoker, 50);
    EXPECT_EQ(says(true), "|Vou Aumentar essa Abertura, amor mais 20 Fichas");
    EXPECT_EQ(phase(), "10");
    EXPECT_TRUE(s.JogoEmpatado);

    int C = 0, P = 0;
    if (end == ReplayEnd::Fold) {
      script({kText});
      sair(0);
      C = 939 + 81;
      P = 960;
    } else {
      s.RecusaPlayer = true;  // a refusal earlier in the game
      script({T(0)});         // CAR: keeps its hand
      pago();
      EXPECT_EQ(s.FichasMesaPlayer, 50);
      script({T(3), pick(5, 19, 10), kText, kText});  // FINAL: 10
      acabei(1);
      EXPECT_EQ(phase(), "30");
      EXPECT_EQ(s.FichasMesaPoker, 60);
      script({kText, kText, kText});  // the second refusal takes the table
      acabei(0);
      EXPECT_EQ(message(), "Pode deixar, Eu levo tudo por você, Obrigada!\r\nPeninha, Garotão...!\r\nOutra Vez ?");
      C = 959 - 20 - 10 + 111;
      P = 940;
    }
    EXPECT_EQ(phase(), "50");
    EXPECT_FALSE(s.JogoEmpatado);
    next(C, P);
  }

  // The hand after a settled tie is a normal one.
  void next(int C, int P) {
    stackDeck("QC QD 8P 6T 3C", "AD KP 9C 7D 4C");
    script({kText});
    maisUma();
    EXPECT_EQ(w.LabelManoMesa.Caption, "mão 2");
    EXPECT_EQ(s.NroMao, 3);
    EXPECT_FALSE(s.PokerMao);
    EXPECT_EQ(s.FichasCentro, 1);
    EXPECT_EQ(s.FichasPoker, C);
    EXPECT_EQ(s.FichasPlayer, P - 1);
    EXPECT_EQ(phase(), "10");
    EXPECT_TRUE(scriptUsedUp());
    EXPECT_EQ(fault(), "");
  }
};

TEST_F(ScriptedTies, AReplayEndedByAFoldSettlesTheTie) { go(ReplayEnd::Fold); }
TEST_F(ScriptedTies, AReplayEndedByARefusalSettlesTheTie) { go(ReplayEnd::Refusal); }

struct DrawCase {
  const char* name;
  const char* poker;
  int quantas, car;
  const char* deck;  // from position 11
  const char* pokerAfter;
  int trocaPoker;
  const char* playerAfter;  // after he changed 5P and 4T
  friend void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }
};

const DrawCase kDrawCases[] = {
    {"a pair changes three", kPokerPair, 4, 1, "3P 4P 5T AP 3C", "KC KD 5T 4P 3P", 3,
     "AC AP QC 3C 2D"},
    {"two pair may change 4, replaces 1", "KC KD 9P 9T 2C", 4, 1, "3P 4P 8T JC AP 3C",
     "KC KD 9P 9T 3P", 4, "AC AP QC 3C 2D"},
    {"the plan misses 3, CAR allows 2", "KP 9C 9D 7T 2C", 2, 3, "3P 4C AP 3C",
     "9C 9D 4C 3P 2C", 2, "AC AP QC 3C 2D"},
};

class ScriptedDraws : public ScriptedHand, public ::testing::WithParamInterface<DrawCase> {};

// The computer draws first after the player's call; the player's cards
// start at 11 + TrocaPoker, whatever the computer really replaced.
TEST_P(ScriptedDraws, TheComputerDrawsFirstAfterACall) {
  const DrawCase& c = GetParam();
  s.QuantasCartas = static_cast<std::uint8_t>(c.quantas);
  deal(kPlayerNothing, c.poker);
  lay("10", {990, 0, 20, 1}, {}, {20}, true);
  coming(c.deck);
  script({T(c.car)});
  pago();
  EXPECT_EQ(phase(), "20");
  EXPECT_EQ(hand(true), c.pokerAfter);
  EXPECT_EQ(s.TrocaPoker, c.trocaPoker);
  mark({3, 4});
  script({T(0), kText, kText});  // FINAL after 2 cards, T 0: a pass
  acabei(1);
  EXPECT_EQ(hand(false), c.playerAfter);
  EXPECT_EQ(hand(true), c.pokerAfter);
  EXPECT_EQ(phase(), "30");
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(fault(), "");
}

INSTANTIATE_TEST_SUITE_P(ThreeHands, ScriptedDraws, ::testing::ValuesIn(kDrawCases),
                         [](const auto& info) { return caseName(info.param.name); });

using ScriptedDrawsAfterACover = ScriptedHand;
using ScriptedEmptyRacks = ScriptedHand;

// The player opened and the computer covered: the player draws first from
// position 11, the computer after him from 11 + TrocaPlayer.
TEST_F(ScriptedDrawsAfterACover, ThePlayerDrawsFirst) {
  deal(kPlayerNothing, kPokerPair);
  lay("10", {989, 0, 0, 1});
  coming("3P 4P 5T 6C 8D JP");
  playerTurn();
  bet(10);
  script({kText, T(0), kText});  // CUBRE1 10, T 0: covers
  acabei(0);
  EXPECT_EQ(phase(), "20");
  EXPECT_FALSE(s.PokerJaTrocou.get());
  EXPECT_EQ(hand(true), kPokerPair);
  mark({3, 4, 5});
  script({T(1), kText});  // CAR: 3 cards
  acabei(1);
  EXPECT_EQ(hand(false), "AC QC 5T 4P 3P");
  EXPECT_EQ(hand(true), "KC KD JP 8D 6C");
  EXPECT_EQ(phase(), "30");
  EXPECT_EQ(says(false), "Vai!,|Aposta, se quiser");
  EXPECT_TRUE(w.FraApostaPlayer.Visible);
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(fault(), "");
}


// The ante took the player's last chip: his turn offers only "&Acabei" and
// "&EMBORA...", and the hand goes on to the exchange and the showdown.
TEST_F(ScriptedEmptyRacks, ThePlayersRackEmptiedByTheAnte) {
  deal("AC AD 5P 4T 2D", kPokerPair);
  lay("10", {0, 0, 0, 1});
  playerTurn();
  EXPECT_TRUE(w.FraApostaPlayer.Visible);
  EXPECT_FALSE(w.CmdPago.Enabled);
  EXPECT_FALSE(w.CmdTudo.Enabled);
  EXPECT_FALSE(w.CmdDesfazer[0].Enabled);
  EXPECT_TRUE(w.CmdAcabei[0].Enabled);
  EXPECT_TRUE(w.CmdSair[0].Enabled);
  script({T(0)});  // CAR: keeps its pair
  acabei(0);
  EXPECT_EQ(phase(), "20");
  EXPECT_TRUE(s.PokerJaTrocou.get());
  acabei(1);
  EXPECT_EQ(phase(), "40");
  confrontar();
  EXPECT_EQ(phase(), "50");
  EXPECT_EQ(s.FichasPlayer, 1);
  EXPECT_EQ(s.FichasPoker, 1979);
  EXPECT_TRUE(w.FraMaisUma.Visible);
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(fault(), "");
}

// The ante took the computer's last chip: it passes its opening (whatever
// its decision said), and the hand goes on.
TEST_F(ScriptedEmptyRacks, TheComputersRackEmptiedByTheAnte) {
  deal(kPlayerNothing, kPokerPair);
  lay("10", {1979, 0, 0, 1}, {}, {}, true);
  script({T(1), pick(20, 39, 25), kText, kText});
  pokerOpens();
  EXPECT_EQ(s.FichasMesaPoker, 0);
  EXPECT_EQ(says(true), "|Amoor, Passo...");
  EXPECT_EQ(says(false), "Vai!,|Abre o jogo");
  EXPECT_FALSE(s.PokerMao);
  EXPECT_TRUE(w.CmdPago.Enabled);
  script({T(0)});
  acabei(0);
  EXPECT_EQ(phase(), "20");
  acabei(1);
  EXPECT_EQ(phase(), "40");
  confrontar();
  EXPECT_EQ(phase(), "50");
  EXPECT_EQ(message(), "Eu te Ganhei...Siiiiim!\r\nQue Peninha, Meu Garotão...!\r\nOutra Vez ?");
  EXPECT_EQ(s.FichasPoker, 1);
  EXPECT_TRUE(w.FraMaisUma.Visible);
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(fault(), "");
}

struct ShortCase {
  const char* name;
  const char* phase;
  Table t;
  std::array<int, 5> J, K;
  int T;
  int put;  // what the computer lays: the difference
  friend void PrintTo(const ShortCase& c, std::ostream* os) { *os << c.name; }
};

const ShortCase kShortCases[] = {
    // S = (10 + 30) - (20 + 40) = -20
    {"CUBRE3 -20", "12", {900, 80, 60, 1}, {10, 30, 40}, {20, 40}, 0, 20},
    // D = 10 - 27 = -17
    {"CUBRE2 -17", "11", {900, 70, 27, 1}, {10, 60}, {27}, 2, 43},
};

class ScriptedShortAnswers : public ScriptedHand, public ::testing::WithParamInterface<ShortCase> {};

// Decisions that answer below zero against a player's straight: the computer
// lays the difference, the stakes end level, and the hand goes on.
TEST_P(ScriptedShortAnswers, ANegativeAnswerStillCovers) {
  const ShortCase& c = GetParam();
  deal(kPlayerStraight, kPokerPair);
  lay(c.phase, c.t, c.J, c.K, true);
  script({T(c.T), kText});
  acabei(0);
  EXPECT_EQ(phase(), "20");
  EXPECT_EQ(s.FichasMesaPoker, c.t.PS);
  EXPECT_EQ(s.FichasMesaPlayer, c.t.PS);
  EXPECT_EQ(says(true), "Eu pago, |se for verdade as " + std::to_string(c.put) + " Fichas");
  EXPECT_EQ(c.phase == std::string("12") ? s.PokerAposta3 : s.PokerAposta2, c.put);
  // The hand goes on: the player's exchange, the computer's, the final round.
  script({T(0), kText});
  acabei(1);
  EXPECT_EQ(phase(), "30");
  EXPECT_TRUE(w.FraApostaPlayer.Visible);
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(fault(), "");
}

INSTANTIATE_TEST_SUITE_P(TwoDecisions, ScriptedShortAnswers, ::testing::ValuesIn(kShortCases),
                         [](const auto& info) { return caseName(info.param.name); });

// The final round starts with the player's rack empty and his stake above
// the computer's: his turn can only pass, and the computer answers the
// higher stake. Its decision for a player with nothing left to bet is a
// fold, so the hand ends there, with the table for the player.
TEST_F(ScriptedEmptyRacks, AnEmptyRackAboveTheComputersStakeEndsTheHand) {
  s.NroFichas = 68;  // P 0, C 100, PS 26, CS 10
  ReparteFichas(game);
  deal(kPlayerNothing, kPokerPair);
  lay("20", {0, 26, 10, 0});
  press([this] { PedeCartasPlayer(game); });
  script({T(0), kText});  // CAR; the final round's prompt
  acabei(1);
  EXPECT_EQ(phase(), "30");
  EXPECT_TRUE(w.FraApostaPlayer.Visible);
  EXPECT_TRUE(w.CmdAcabei[0].Enabled);
  EXPECT_FALSE(w.CmdPago.Enabled);
  script({T(0), kText});  // CUBREFINAL1; its caption
  acabei(0);
  EXPECT_EQ(phase(), "50");
  EXPECT_EQ(s.FichasPlayer, 36);
  EXPECT_EQ(s.FichasMesaPlayer + s.FichasMesaPoker + s.FichasCentro, 0);
  EXPECT_TRUE(w.FraMaisUma.Visible);
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(fault(), "");
}

}  // namespace
}  // namespace poker::testing
