/*
 * Tests the betting buttons: call, all-in, undo and done. Each case redeals with ReparteFichas,
 * lays the table with table() and the bet registers with registers(), sets the phase in Jogosessao
 * and clicks. Handlers that wait are checked through the first snapshot taken at a wait; the
 * others through s and w right after the click. Every case also requires chipFault() to stay
 * empty. Cases share one fixture, so faults and waits are cleared between them.
 */
#include "chips/Chips.h"
#include "hand/BettingButtons.h"
#include "hand/Call.h"
#include "talk/Captions.h"

#include <gtest/gtest.h>

#include "HandFixture.h"

namespace poker::testing {
namespace {

using Betting = HandFixture;

// The call's rows in the opening round. The player's part is read at the
// first wait after the click (the computer's draw), before anything else
// of the hand moves a chip.
TEST_F(Betting, TheCallBringsThePlayersStakeToTheComputersInTheOpeningRound) {
  // put is the drop in the player's rack; a negative value means chips come back. For row G the
  // stake of 30 falls to the computer's 10, so put is -20.
  struct Case {
    const char* name;
    const char* phase;
    std::array<int, 5> J, K;
    Table t;
    std::array<int, 3> Jafter;
    int put;  // chips that leave the rack
    const char* says;
  } cases[] = {
      {"the computer opened with 10", "10", {}, {10}, {990, 0, 10}, {10, 0, 0}, 10,
       "|Cubro sua aposta da abertura de 10 Fichas"},
      {"row D settles the second level", "11", {10, 5}, {10, 20}, {975, 15, 30}, {10, 20, 0}, 15,
       "|Cubro sua aposta da abertura de 20 Fichas"},
      {"row G takes back an opening above the computer's", "10", {30}, {10}, {960, 30, 10},
       {10, 0, 0}, -20, "|Cubro sua aposta da abertura de 10 Fichas"},
      {"row E takes back a second level above the computer's", "11", {30, 50}, {10, 40},
       {900, 80, 50}, {30, 20, 0}, -30, "|Cubro sua aposta da abertura de 20 Fichas"},
      // Level 10 undone after a raise, 17 laid at "11": row A must not empty
      // the pile that still holds the 17.
      {"row A keeps the chips already laid", "11", {0, 17}, {79}, {973, 17, 79}, {79, 17, 0}, 62,
       "|Cubro sua aposta da abertura de 79 Fichas"},
      // A replay: 20 tied chips each, the computer raised 30 over them.
      {"row A in a replay keeps the tied chips", "10", {}, {0, 30}, {970, 20, 50}, {0, 0, 0}, 30,
       "|Cubro sua aposta da abertura de"},
      // The third level would go below 0 by the rows as written.
      {"row C never sets a register below 0", "12", {50, 10, 5}, {40}, {925, 65, 40}, {50, 10, 0},
       -25, "|Cubro sua aposta da abertura de"},
      // 15 chips laid at "13" count in no register: the call pays only what is missing.
      {"chips laid at the last level are counted", "13", {10, 40, 30}, {20, 30, 60},
       {895, 95, 110}, {10, 40, 60}, 15, "|Cubro sua aposta da abertura de 60 Fichas"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReparteFichas(game);
    table(c.t);
    registers(c.J, c.K);
    s.Jogosessao = c.phase;
    CmdPago_Click(game);
    // Asserted so that first() is never read from an empty list.
    ASSERT_FALSE(waits.empty());
    const Snapshot& a = first();
    // The first wait after a call is at phase "20".
    EXPECT_EQ(a.phase, "20");
    EXPECT_EQ(a.PS, c.t.CS);
    // Both the stake counter and the pile's pictures must equal the computer's stake.
    EXPECT_EQ(a.pile, c.t.CS);
    // Row D: a rack of 975 pays 15, leaving 960, and the stake goes from 15 to 30.
    EXPECT_EQ(a.P, c.t.P - c.put);
    EXPECT_EQ((std::array<int, 3>{a.J[0], a.J[1], a.J[2]}), c.Jafter);
    EXPECT_EQ(a.playerSays, c.says);
    EXPECT_EQ(chipFault(), "");
    // The computer's draw has run by that first wait.
    EXPECT_TRUE(s.PokerJaTrocou);
    faults.clear();
    waits.clear();
  }
}

TEST_F(Betting, TheCallInTheFinalRoundOpensTheShowdown) {
  struct Case {
    const char* name;
    const char* phase;
    std::array<int, 5> J, K;
    Table t;
    // Expected PlayerApostaFinal, PlayerApostaFinal2 and player stake after the call.
    int JF, JF2, PS;
  } cases[] = {
      {"the computer bet 40", "30", {10, 0, 0, 0, 0}, {10, 0, 0, 40}, {900, 10, 50, 1}, 40, 0, 50},
      {"row C covers the second level", "31", {10, 0, 0, 30, 10}, {10, 0, 0, 40, 30},
       {900, 50, 80, 1}, 30, 40, 80},
      {"row E takes back a bet above the computer's", "31", {10, 0, 0, 60}, {10, 0, 0, 40},
       {900, 70, 50, 1}, 40, 0, 50},
      {"row B takes back a raise above the computer's", "31", {10, 0, 0, 50, 30},
       {10, 0, 0, 40, 10}, {900, 90, 60, 1}, 50, 0, 60},
      // Nothing to pay: the stake stays above the computer's.
      {"a stake already the higher moves nothing", "30", {10}, {10}, {0, 60, 40, 1}, 0, 0, 60},
      // The second level would go below 0 by the rows as written.
      {"row C never sets a register below 0", "31", {10, 0, 0, 100}, {10, 0, 0, 40, 10},
       {800, 110, 60, 1}, 100, 0, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReparteFichas(game);
    table(c.t);
    registers(c.J, c.K);
    s.Jogosessao = c.phase;
    CmdPago_Click(game);
    // Compared trimmed, so padding in the phase text does not matter.
    EXPECT_EQ(s.Jogosessao.trimmed(), "40");
    EXPECT_EQ(s.PlayerApostaFinal, c.JF);
    EXPECT_EQ(s.PlayerApostaFinal2, c.JF2);
    EXPECT_EQ(s.FichasMesaPlayer, c.PS);
    EXPECT_TRUE(w.FraConfrontarJogos.Visible);
    EXPECT_FALSE(w.FraApostaPlayer.Visible);
    // The rack tidied and a pile taken back stay locked at the showdown.
    for (int b : {2, 4, 6, 8}) EXPECT_FALSE(w.ToolbarPlayerCoins.Button(b).Enabled) << b;
    for (const PictureBox& p : w.PicFichasPlayer) EXPECT_FALSE(p.Enabled);
    EXPECT_EQ(chipFault(), "");
  }
}

TEST_F(Betting, TheCallDoesNothingWithoutAStakeToMeet) {
  struct Case {
    const char* phase;
    Table t;
  } cases[] = {{"10", {980, 10, 10}}, {"10", {990, 0, 0}}, {"20", {980, 10, 30}},
               {"50", {980, 10, 30}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phase);
    ReparteFichas(game);
    table(c.t);
    s.Jogosessao = c.phase;
    w.FraApostaPlayer.Visible = true;
    CmdPago_Click(game);
    EXPECT_EQ(s.Jogosessao.trimmed(), c.phase);
    EXPECT_EQ(s.FichasMesaPlayer, c.t.PS);
    EXPECT_TRUE(w.FraApostaPlayer.Visible);
    // No wait means the click went no further.
    EXPECT_TRUE(waits.empty());
  }
}

// The all-in of the opening round, read at its 2 s wait before the
// computer answers.
TEST_F(Betting, TheAllInBringsTheRoundToItsCap) {
  struct Case {
    const char* name;
    const char* phase;
    bool limit;
    std::array<int, 5> J;
    Table t;
    int put;
    std::array<int, 3> Jafter;
    const char* says;
  } cases[] = {
      {"limit on, nothing placed", "10", true, {}, {500, 0, 0}, 150, {150, 0, 0},
       "|Aposto tudo 150 Fichas"},
      {"limit on, 100 placed", "10", true, {100}, {120, 100, 0}, 50, {150, 0, 0},
       "|Aposto tudo 150 Fichas"},
      {"limit on, a rack below the limit goes whole", "10", true, {}, {60, 0, 0}, 60, {60, 0, 0},
       "|Aposto tudo 60 Fichas"},
      {"limit off, the computer's rack empty", "10", false, {}, {300, 0, 200, 1480}, 200, {200, 0, 0},
       "|Aposto tudo 200 Fichas"},
      {"limit off, the computer's rack empty, less than 20 over its stake", "10", false, {},
       {210, 0, 200, 1570}, 210, {210, 0, 0}, "|Aposto tudo 210 Fichas"},
      {"limit off, the computer's rack empty, exactly 20 over its stake", "10", false, {},
       {220, 0, 200, 1560}, 200, {200, 0, 0}, "|Aposto tudo 200 Fichas"},
      {"limit on, the computer's stake at the limit", "10", true, {}, {500, 0, 150}, 150,
       {150, 0, 0}, "|Aposto tudo 150 Fichas"},
      {"limit off, the round brought to the rack", "11", false, {30, 10}, {100, 40, 60}, 60,
       {30, 70, 0}, "|Aposto tudo 100 Fichas"},
      {"the third level speaks the whole round", "12", false, {30, 10}, {100, 40, 60}, 60,
       {30, 10, 60}, "|Aposto tudo 100 Fichas"},
      // Already past the cap: nothing moves either way, no register drops.
      {"limit on, the round already past the limit", "11", true, {100, 80}, {500, 180, 100}, 0,
       {100, 80, 0}, "|Aposto tudo 180 Fichas"},
      {"limit off, more placed than the rack holds", "10", false, {80}, {50, 80, 10}, 0,
       {80, 0, 0}, "|Aposto tudo 80 Fichas"},
      {"nothing more at the last level", "13", true, {10, 20, 30}, {500, 60, 90}, 0, {10, 20, 30},
       "|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReparteFichas(game);
    // Limit-off cases turn the limit off; it is restored at the end of each case, because the
    // limit-on rows expect a cap of 150.
    if (!c.limit) {
      s.Limite = false;
      s.ValorLimite = 0;
    }
    table(c.t);
    registers(c.J);
    s.Jogosessao = c.phase;
    // The player's legend is set to "Clean" first, so the snapshot shows only what the all-in
    // adds.
    MostraLeyenda(game, false, "Clean", 0);
    const int start = now();
    CmdTudo_Click(game);
    ASSERT_FALSE(waits.empty());
    const Snapshot& a = first();
    EXPECT_EQ(a.P, c.t.P - c.put);
    // Row "limit on, 100 placed": 50 leaves the rack of 120 and the stake goes from 100 to 150.
    EXPECT_EQ(a.PS, c.t.PS + c.put);
    EXPECT_EQ((std::array<int, 3>{a.J[0], a.J[1], a.J[2]}), c.Jafter);
    EXPECT_EQ(a.playerSays, c.says);
    EXPECT_FALSE(a.betting);
    // The 2 s wait is measured on the fixture's clock.
    EXPECT_GE(now() - start, 2000);
    EXPECT_EQ(chipFault(), "");
    faults.clear();
    waits.clear();
    s.Limite = true;
    s.ValorLimite = 150;
  }
}

TEST_F(Betting, TheAllInIsRefusedWhenTheComputersStakeIsOverTheLimit) {
  // A computer stake of 151 is over the limit of 150. Nothing moves, the frame stays open and the
  // clock stays at 0.
  table({500, 0, 151});
  s.Jogosessao = "10";
  w.FraApostaPlayer.Visible = true;
  CmdTudo_Click(game);
  EXPECT_EQ(s.FichasMesaPlayer, 0);
  EXPECT_TRUE(w.FraApostaPlayer.Visible);
  EXPECT_EQ(now(), 0);
}

TEST_F(Betting, TheAllInOfTheFinalRoundPutsTheWholeRack) {
  for (const char* phase : {"30", "31"}) {
    SCOPED_TRACE(phase);
    ReparteFichas(game);
    table({300, 50, 70});
    // The whole rack of 300 goes. At "30" it adds to the final bet (20 + 300 = 320); at "31" it
    // fills the raise register instead.
    registers({10, 0, 0, 20, 0}, {10, 0, 0, 40});
    s.Jogosessao = phase;
    CmdTudo_Click(game);
    ASSERT_FALSE(waits.empty());
    const Snapshot& a = first();
    EXPECT_EQ(a.P, 0);
    EXPECT_EQ(a.PS, 350);
    EXPECT_EQ(a.J[3], std::string(phase) == "30" ? 320 : 20);
    EXPECT_EQ(a.J[4], std::string(phase) == "31" ? 300 : 0);
    EXPECT_EQ(chipFault(), "");
    waits.clear();
  }
}

TEST_F(Betting, UndoTakesBackTheLatestLevel) {
  struct Case {
    const char* name;
    const char* phase;
    std::array<int, 5> J;
    Table t;
    std::array<int, 5> Jafter;
    int PS;
  } cases[] = {
      {"the third level", "12", {10, 20, 7}, {900, 37, 50}, {10, 20, 0}, 30},
      {"the first level at \"11\"", "11", {10}, {900, 10, 30}, {0}, 0},
      {"nothing placed", "10", {}, {900, 0, 10}, {}, 0},
      {"a tied stake stays", "10", {10}, {900, 30, 20}, {0}, 20},
      {"a register above the stake", "10", {50}, {900, 30, 20}, {0}, 0},
      {"the final raise", "31", {10, 0, 0, 30, 20}, {900, 60, 50}, {10, 0, 0, 30, 0}, 40},
      {"the final bet", "30", {10, 0, 0, 30}, {900, 40, 50}, {10}, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReparteFichas(game);
    table(c.t);
    registers(c.J);
    s.Jogosessao = c.phase;
    CmdDesfazer_Click(game, 0);
    EXPECT_EQ(s.Jogosessao.trimmed(), c.phase);
    EXPECT_EQ((std::array<int, 5>{s.PlayerAposta1, s.PlayerAposta2, s.PlayerAposta3,
                                  s.PlayerApostaFinal, s.PlayerApostaFinal2}),
              c.Jafter);
    EXPECT_EQ(s.FichasMesaPlayer, c.PS);
    EXPECT_EQ(chipFault(), "");
    faults.clear();
  }
}

// In the exchange phase, undo re-enables toolbar buttons 2 to 10, shows every card again and
// clears the selection count.
TEST_F(Betting, UndoInTheExchangeUnmarksEveryCard) {
  s.Jogosessao = "20";
  s.CartasSelecionadas = 2;
  w.ToolbarPlayer.Button(4).Enabled = false;
  w.ToolbarPlayer.Button(8).Enabled = false;
  for (PictureBox& p : w.PicCartasPlayer) p.Visible = false;
  CmdDesfazer_Click(game, 1);
  for (int b = 2; b <= 10; b += 2) EXPECT_TRUE(w.ToolbarPlayer.Button(b).Enabled);
  for (const PictureBox& p : w.PicCartasPlayer) EXPECT_TRUE(p.Visible);
  EXPECT_EQ(s.CartasSelecionadas, 0);
}

// "&Acabei" with nothing at the round's first level hands the initiative
// to the computer before its turn.
TEST_F(Betting, DoneWithNothingAtTheFirstLevelGivesTheComputerTheInitiative) {
  struct Case {
    const char* phase;
    std::array<int, 5> J;
    int stakes;
    bool pokerMao;
  } cases[] = {{"10", {}, 0, true},
               {"11", {10}, 10, false},
               {"30", {10}, 10, true},
               {"31", {10, 0, 0, 20}, 30, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phase);
    ReparteFichas(game);
    table({900, c.stakes, c.stakes});
    // The computer does not start with the initiative, so any change of arrow comes from the
    // click.
    s.PokerMao = false;
    registers(c.J);
    s.Jogosessao = c.phase;
    std::string arrow;
    // Records the arrow at the first refresh, before the computer's turn can change it again.
    game.onRefresh = [&] {
      if (arrow.empty()) arrow = w.PictureMão.Picture;
    };
    // The arrow starts pointing down, so "SetaAcima" can only come from the handover.
    w.PictureMão.Picture = "SetaAbaixo";
    w.FraApostaPlayer.Visible = true;
    CmdAcabei_Click(game, 0);
    // The computer's turn in the final round may end without a wait.
    if (arrow.empty()) arrow = w.PictureMão.Picture;
    EXPECT_EQ(arrow, c.pokerMao ? "SetaAcima" : "SetaAbaixo");
  }
}

}  // namespace
}  // namespace poker::testing
