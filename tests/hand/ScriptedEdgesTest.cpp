// Whole hands at the edges: ties and their replays, the deck positions of
// both exchanges, empty racks, and answers the decisions give below what
// the table needs.
#include <gtest/gtest.h>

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

constexpr const char* kPokerPair = "KC KD 9P 7T 2C";
constexpr const char* kPlayerNothing = "AC QC 5P 4T 2D";
constexpr const char* kPlayerStraight = "9C 8D 7P 6T 5C";

// Each row of a table plays in a fresh game of its own.
struct Edges : ScriptedHand {
  using GameFixture::s;
  using GameFixture::w;
  using HandFixture::deal;
  using ScriptedHand::bet;
  using ScriptedHand::coming;
  using ScriptedHand::fault;
  using ScriptedHand::hand;
  using ScriptedHand::kText;
  using ScriptedHand::lay;
  using ScriptedHand::mark;
  using ScriptedHand::phase;
  using ScriptedHand::says;
  using ScriptedHand::script;
  using ScriptedHand::scriptUsedUp;
  using ScriptedHand::T;
  using ScriptedHand::pick;
  using ScriptedHand::message;
  using ScriptedHand::press;
  using GameFixture::game;
  void TestBody() override {}
  void pago() { press([this] { CmdPago_Click(game); }); }
  void acabei(int i) { press([this, i] { CmdAcabei_Click(game, i); }); }
  void sair(int i) { press([this, i] { CmdSair_Click(game, i); }); }
  void maisUma() { press([this] { CmdMaisUma_Click(game); }); }
  void confrontar() { press([this] { CmdConfrontar_Click(game); }); }
  void playerTurn() { press([this] { VezPlayer(game); }); }
  void pokerOpens() { press([this] { PokerAbreAposta(game); }); }
};

enum class ReplayEnd { Fold, Refusal };

struct TieRun : Edges {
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

TEST(ScriptedTies, AReplayEndedByAFoldSettlesTheTie) { TieRun().go(ReplayEnd::Fold); }
TEST(ScriptedTies, AReplayEndedByARefusalSettlesTheTie) { TieRun().go(ReplayEnd::Refusal); }

struct DrawCase {
  const char* name;
  const char* poker;
  int quantas, car;
  const char* deck;  // from position 11
  const char* pokerAfter;
  int trocaPoker;
  const char* playerAfter;  // after he changed 5P and 4T
};

// The computer draws first after the player's call; the player's cards
// start at 11 + TrocaPoker, whatever the computer really replaced.
TEST(ScriptedDraws, TheComputerDrawsFirstAfterACall) {
  const DrawCase cases[] = {
      {"a pair changes three", kPokerPair, 4, 1, "3P 4P 5T AP 3C", "KC KD 5T 4P 3P", 3,
       "AC AP QC 3C 2D"},
      {"two pair may change 4, replaces 1", "KC KD 9P 9T 2C", 4, 1, "3P 4P 8T JC AP 3C",
       "KC KD 9P 9T 3P", 4, "AC AP QC 3C 2D"},
      {"the plan misses 3, CAR allows 2", "KP 9C 9D 7T 2C", 2, 3, "3P 4C AP 3C",
       "9C 9D 4C 3P 2C", 2, "AC AP QC 3C 2D"},
  };
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.name);
    Edges h;
    h.s.QuantasCartas = static_cast<std::uint8_t>(c.quantas);
    h.deal(kPlayerNothing, c.poker);
    h.lay("10", {990, 0, 20, 1}, {}, {20}, true);
    h.coming(c.deck);
    h.script({Edges::T(c.car)});
    h.pago();
    EXPECT_EQ(h.phase(), "20");
    EXPECT_EQ(h.hand(true), c.pokerAfter);
    EXPECT_EQ(h.s.TrocaPoker, c.trocaPoker);
    h.mark({3, 4});
    h.script({Edges::T(0), Edges::kText, Edges::kText});  // FINAL after 2 cards, T 0: a pass
    h.acabei(1);
    EXPECT_EQ(h.hand(false), c.playerAfter);
    EXPECT_EQ(h.hand(true), c.pokerAfter);
    EXPECT_EQ(h.phase(), "30");
    EXPECT_TRUE(h.scriptUsedUp());
    EXPECT_EQ(h.fault(), "");
  }
}

// The player opened and the computer covered: the player draws first from
// position 11, the computer after him from 11 + TrocaPlayer.
TEST(ScriptedDraws, ThePlayerDrawsFirstAfterTheComputersCover) {
  Edges h;
  h.deal(kPlayerNothing, kPokerPair);
  h.lay("10", {989, 0, 0, 1});
  h.coming("3P 4P 5T 6C 8D JP");
  h.playerTurn();
  h.bet(10);
  h.script({Edges::kText, Edges::T(0), Edges::kText});  // CUBRE1 10, T 0: covers
  h.acabei(0);
  EXPECT_EQ(h.phase(), "20");
  EXPECT_FALSE(h.s.PokerJaTrocou.get());
  EXPECT_EQ(h.hand(true), kPokerPair);
  h.mark({3, 4, 5});
  h.script({Edges::T(1), Edges::kText});  // CAR: 3 cards
  h.acabei(1);
  EXPECT_EQ(h.hand(false), "AC QC 5T 4P 3P");
  EXPECT_EQ(h.hand(true), "KC KD JP 8D 6C");
  EXPECT_EQ(h.phase(), "30");
  EXPECT_EQ(h.says(false), "Vai!,|Aposta, se quiser");
  EXPECT_TRUE(h.w.FraApostaPlayer.Visible);
  EXPECT_TRUE(h.scriptUsedUp());
  EXPECT_EQ(h.fault(), "");
}


// The ante took the player's last chip: his turn offers only "&Acabei" and
// "&EMBORA...", and the hand goes on to the exchange and the showdown.
TEST(ScriptedEmptyRacks, ThePlayersRackEmptiedByTheAnte) {
  Edges h;
  h.deal("AC AD 5P 4T 2D", kPokerPair);
  h.lay("10", {0, 0, 0, 1});
  h.playerTurn();
  EXPECT_TRUE(h.w.FraApostaPlayer.Visible);
  EXPECT_FALSE(h.w.CmdPago.Enabled);
  EXPECT_FALSE(h.w.CmdTudo.Enabled);
  EXPECT_FALSE(h.w.CmdDesfazer[0].Enabled);
  EXPECT_TRUE(h.w.CmdAcabei[0].Enabled);
  EXPECT_TRUE(h.w.CmdSair[0].Enabled);
  h.script({Edges::T(0)});  // CAR: keeps its pair
  h.acabei(0);
  EXPECT_EQ(h.phase(), "20");
  EXPECT_TRUE(h.s.PokerJaTrocou.get());
  h.acabei(1);
  EXPECT_EQ(h.phase(), "40");
  h.confrontar();
  EXPECT_EQ(h.phase(), "50");
  EXPECT_EQ(h.s.FichasPlayer, 1);
  EXPECT_EQ(h.s.FichasPoker, 1979);
  EXPECT_TRUE(h.w.FraMaisUma.Visible);
  EXPECT_TRUE(h.scriptUsedUp());
  EXPECT_EQ(h.fault(), "");
}

// The ante took the computer's last chip: it passes its opening (whatever
// its decision said), and the hand goes on.
TEST(ScriptedEmptyRacks, TheComputersRackEmptiedByTheAnte) {
  Edges h;
  h.deal(kPlayerNothing, kPokerPair);
  h.lay("10", {1979, 0, 0, 1}, {}, {}, true);
  h.script({Edges::T(1), Edges::pick(20, 39, 25), Edges::kText, Edges::kText});
  h.pokerOpens();
  EXPECT_EQ(h.s.FichasMesaPoker, 0);
  EXPECT_EQ(h.says(true), "|Amoor, Passo...");
  EXPECT_EQ(h.says(false), "Vai!,|Abre o jogo");
  EXPECT_FALSE(h.s.PokerMao);
  EXPECT_TRUE(h.w.CmdPago.Enabled);
  h.script({Edges::T(0)});
  h.acabei(0);
  EXPECT_EQ(h.phase(), "20");
  h.acabei(1);
  EXPECT_EQ(h.phase(), "40");
  h.confrontar();
  EXPECT_EQ(h.phase(), "50");
  EXPECT_EQ(h.message(), "Eu te Ganhei...Siiiiim!\r\nQue Peninha, Meu Garotão...!\r\nOutra Vez ?");
  EXPECT_EQ(h.s.FichasPoker, 1);
  EXPECT_TRUE(h.w.FraMaisUma.Visible);
  EXPECT_TRUE(h.scriptUsedUp());
  EXPECT_EQ(h.fault(), "");
}

struct ShortCase {
  const char* name;
  const char* phase;
  Table t;
  std::array<int, 5> J, K;
  int T;
  int put;  // what the computer lays: the difference
};

// Decisions that answer below zero against a player's straight: the computer
// lays the difference, the stakes end level, and the hand goes on.
TEST(ScriptedShortAnswers, ANegativeAnswerStillCovers) {
  const ShortCase cases[] = {
      // S = (10 + 30) - (20 + 40) = -20
      {"CUBRE3 -20", "12", {900, 80, 60, 1}, {10, 30, 40}, {20, 40}, 0, 20},
      // D = 10 - 27 = -17
      {"CUBRE2 -17", "11", {900, 70, 27, 1}, {10, 60}, {27}, 2, 43},
  };
  for (const ShortCase& c : cases) {
    SCOPED_TRACE(c.name);
    Edges h;
    h.deal(kPlayerStraight, kPokerPair);
    h.lay(c.phase, c.t, c.J, c.K, true);
    h.script({Edges::T(c.T), Edges::kText});
    h.acabei(0);
    EXPECT_EQ(h.phase(), "20");
    EXPECT_EQ(h.s.FichasMesaPoker, c.t.PS);
    EXPECT_EQ(h.s.FichasMesaPlayer, c.t.PS);
    EXPECT_EQ(h.says(true), "Eu pago, |se for verdade as " + std::to_string(c.put) + " Fichas");
    EXPECT_EQ(c.phase == std::string("12") ? h.s.PokerAposta3 : h.s.PokerAposta2, c.put);
    // The hand goes on: the player's exchange, the computer's, the final round.
    h.script({Edges::T(0), Edges::kText});
    h.acabei(1);
    EXPECT_EQ(h.phase(), "30");
    EXPECT_TRUE(h.w.FraApostaPlayer.Visible);
    EXPECT_TRUE(h.scriptUsedUp());
    EXPECT_EQ(h.fault(), "");
  }
}

// The final round starts with the player's rack empty and his stake above
// the computer's: his turn can only pass, and the computer answers the
// higher stake. Its decision for a player with nothing left to bet is a
// fold, so the hand ends there, with the table for the player.
TEST(ScriptedShortAnswers, AnEmptyRackAboveTheComputersStakeEndsTheHand) {
  Edges h;
  h.s.NroFichas = 68;  // P 0, C 100, PS 26, CS 10
  ReparteFichas(h.game);
  h.deal(kPlayerNothing, kPokerPair);
  h.lay("20", {0, 26, 10, 0});
  h.press([&h] { PedeCartasPlayer(h.game); });
  h.script({Edges::T(0), Edges::kText});  // CAR; the final round's prompt
  h.acabei(1);
  EXPECT_EQ(h.phase(), "30");
  EXPECT_TRUE(h.w.FraApostaPlayer.Visible);
  EXPECT_TRUE(h.w.CmdAcabei[0].Enabled);
  EXPECT_FALSE(h.w.CmdPago.Enabled);
  h.script({Edges::T(0), Edges::kText});  // CUBREFINAL1; its caption
  h.acabei(0);
  EXPECT_EQ(h.phase(), "50");
  EXPECT_EQ(h.s.FichasPlayer, 36);
  EXPECT_EQ(h.s.FichasMesaPlayer + h.s.FichasMesaPoker + h.s.FichasCentro, 0);
  EXPECT_TRUE(h.w.FraMaisUma.Visible);
  EXPECT_TRUE(h.scriptUsedUp());
  EXPECT_EQ(h.fault(), "");
}

}  // namespace
}  // namespace poker::testing
