/*
 * Tests for the two buttons shown once a hand is over or abandoned: CmdSair_Click with a button
 * index and CmdMaisUma_Click. Each test sets the phase in Jogosessao and the table through
 * HandFixture, presses a button, then checks the window, the sound commands sent, the phase and
 * the chip counts. The next-hand test reads the table at the first wait after the click, before
 * the computer's turn changes it.
 */
#include "chips/Chips.h"
#include "hand/EndButtons.h"

#include <gtest/gtest.h>

#include "HandFixture.h"

namespace poker::testing {
namespace {

using EndButtons = HandFixture;

// The caption a fold leaves in the message label; the next-hand test lays it as the table a fold
// would leave.
constexpr const char* kFoldMessage =
    "Que Peninha, Meu Garotão...!,\r\nQuer uma outra chance...?\r\nVai Embora ???";

// Table {900, 30, 30, 1} gives stakes of 30 and 30 plus a pot of 1, so 61 chips stay on the table
// after the fold and are not paid out yet.
TEST_F(EndButtons, TheFoldInTheExchangeUnmarksTheCards) {
  table({900, 30, 30, 1});
  s.Jogosessao = "20";
  w.FraPedeCartasPlayer.Visible = true;
  // Card buttons 4 and 10 start disabled so the loop below shows that the fold enables every card
  // button again.
  w.ToolbarPlayer.Button(4).Enabled = false;
  w.ToolbarPlayer.Button(10).Enabled = false;
  CmdSair_Click(game, 1);
  for (int b = 2; b <= 10; b += 2) EXPECT_TRUE(w.ToolbarPlayer.Button(b).Enabled);
  for (const PictureBox& p : w.PicCartasPlayer) EXPECT_FALSE(p.Visible);
  EXPECT_FALSE(w.FraPedeCartasPlayer.Visible);
  EXPECT_EQ(s.Jogosessao.trimmed(), "50");
  EXPECT_EQ(s.FichasMesaPlayer + s.FichasMesaPoker + s.FichasCentro, 61);
  EXPECT_EQ(w.LabelPokerMensagem.Caption, kFoldMessage);
  EXPECT_TRUE(w.FraMaisUma.Visible);
  EXPECT_EQ(w.LabelPlayerCaption[0].Caption, "Challenger");
  EXPECT_EQ(w.LabelPokerCaption[2].Caption, "");
}

// Effects off sends nothing and leaves Timer1 running; effects on stops it and plays the tune;
// music also on sends "Close All" first.
TEST_F(EndButtons, TheFoldIsSilentWithEffectsOff) {
  struct Case {
    bool effects, music;
    std::vector<std::string> sent;
    bool clockRuns;
  } cases[] = {{false, false, {}, true},
               {true, false, {"Play MUSICAS\\MELODIAS\\EMBORA.MP3"}, false},
               {true, true, {"Close All", "Play MUSICAS\\MELODIAS\\EMBORA.MP3"}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.effects) + std::to_string(c.music));
    s.Efeitos = c.effects;
    s.Musica = c.music;
    w.Timer1.SetInterval(100);
    w.Timer1.SetEnabled(true);
    s.Jogosessao = "10";
    w.FraApostaPlayer.Visible = true;
    platform.sound_.commands.clear();
    CmdSair_Click(game, 0);
    EXPECT_EQ(platform.sound_.commands, c.sent);
    EXPECT_EQ(w.Timer1.Enabled(), c.clockRuns);
    EXPECT_FALSE(w.FraApostaPlayer.Visible);
    EXPECT_EQ(s.Jogosessao.trimmed(), "50");
  }
}

// Each index is paired with a phase where it must do nothing: the phase is unchanged and "&Mais
// UMA" stays hidden.
TEST_F(EndButtons, TheFoldActsOnlyInItsPhase) {
  struct Case {
    int index;
    const char* phase;
  } cases[] = {{0, "20"}, {0, "40"}, {1, "10"}, {1, "50"}, {3, "10"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phase);
    s.Jogosessao = c.phase;
    CmdSair_Click(game, c.index);
    EXPECT_EQ(s.Jogosessao.trimmed(), c.phase);
    EXPECT_FALSE(w.FraMaisUma.Visible);
  }
}

// What "&Mais UMA" collects, read at the first wait of the next hand (the
// shuffle, after the ante), before its first turn.
TEST_F(EndButtons, TheNextHandCollectsTheTableForTheComputerAfterAFold) {
  struct Case {
    const char* name;
    Table t;
    bool tie;
    int collected, PS;
  } cases[] = {
      {"the computer opened with 20", {990, 0, 20, 1}, false, 21, 0},
      {"the player opened, the computer never answered", {980, 10, 0, 1}, false, 0, 10},
      {"a tie is pending", {970, 20, 20, 1}, true, 0, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReparteFichas(game);
    table(c.t);
    s.JogoEmpatado = c.tie;
    s.Jogosessao = "50";
    w.FraMaisUma.Visible = true;
    w.FraPokerMensagem.Visible = true;
    w.LabelPokerMensagem.Caption = kFoldMessage;
    const int C = s.FichasPoker;
    // The ante side is read from NroMao before the click; a pending tie pays no ante.
    const bool pokerAntes = (s.NroMao + 1) % 2 == 0;
    const int ante = c.tie ? 0 : 1;
    waits.clear();
    CmdMaisUma_Click(game);
    // first() reads waits.at(0), so an empty list would throw.
    ASSERT_FALSE(waits.empty());
    const Snapshot& a = first();
    EXPECT_EQ(a.PS, c.PS);
    EXPECT_EQ(a.CS, c.tie ? c.t.CS : 0);
    // First case: CS 20 + POT 1 = 21 goes to the computer, less its ante of 1 if it antes.
    EXPECT_EQ(a.C, C + c.collected - (pokerAntes ? ante : 0));
    EXPECT_EQ(a.P, c.t.P - (pokerAntes ? 0 : ante));
    EXPECT_EQ(a.POT, (c.collected > 0 ? 0 : c.t.POT) + ante);
    EXPECT_EQ(chipFault(), "");
    // Faults and the tie flag are reset so the next case starts from a table with no faults.
    faults.clear();
    s.JogoEmpatado = false;
  }
}

TEST_F(EndButtons, TheNextHandClosesEveryTrackWithEffectsOn) {
  s.Efeitos = true;
  s.Musica = false;
  s.Jogosessao = "50";
  platform.sound_.commands.clear();
  CmdMaisUma_Click(game);
  ASSERT_FALSE(platform.sound_.commands.empty());
  EXPECT_EQ(platform.sound_.commands.front(), "Close All");
}

// The second click must not repeat the closing steps; the settings are written only once.
TEST_F(EndButtons, CloseAfterAHandRunsTheClosingStepsOnce) {
  s.Jogosessao = "50";
  CmdSair_Click(game, 2);
  CmdSair_Click(game, 2);
  EXPECT_TRUE(game.closed());
  EXPECT_EQ(platform.settings_.writes, 1);
}

}  // namespace
}  // namespace poker::testing
