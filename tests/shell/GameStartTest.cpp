/*
 * Tests start-up and closing. MontaBaralho lays the deck in a fixed order, while Form_Initialize
 * applies defaults and shows the window unless a load is pending. AjustaTelaBaralho sizes the
 * window for the deck row. Closing the main window stores the seed once, Form_Unload stops the
 * music clock when effects are on, and ending the program at once stores no seed.
 */
#include "shell/Defaults.h"
#include "shell/GameStart.h"
#include "table/Closing.h"
#include "table/TableSetup.h"
#include "table/Wait.h"

#include <gtest/gtest.h>

#include "GameFixture.h"

namespace poker::testing {
namespace {

struct Startup : GameFixture {
  Startup() { attachHandlers(game); }
};

std::string deck(const GameState& s, int from, int to) {
  std::string out;
  // This joins slots from and to, both included, with single spaces, using the card text each slot
  // holds.
  for (int i = from; i <= to; ++i) out += (i > from ? " " : "") + s.Baraja[i].str();
  return out;
}

TEST_F(Startup, MontaBaralhoLaysTheFixedOrderCutToTheDeckSize) {
  s.NroCartas = 52;
  MontaBaralho(game);
  // The order runs from the highest rank down, and within each rank the suits go C, D, P, T.
  EXPECT_EQ(deck(s, 1, 8), "AC AD AP AT KC KD KP KT");
  EXPECT_EQ(deck(s, 49, 52), "2C 2D 2P 2T");

  // Slot 21 is set before the 20-card deck is laid, and slot 1 is overwritten, to check which
  // slots MontaBaralho touches.
  s.Baraja[21] = "XX";
  s.NroCartas = 20;
  s.Baraja[1] = "2T";
  MontaBaralho(game);
  // A 20-card deck ends after the four D cards.
  EXPECT_EQ(deck(s, 1, 20),
            "AC AD AP AT KC KD KP KT QC QD QP QT JC JD JP JT DC DD DP DT");
  EXPECT_EQ(s.Baraja[21].str(), "XX");  // slots above the deck keep what they held
}

TEST_F(Startup, FormInitializeAppliesTheDefaultsAndShowsTheWindow) {
  Form_Initialize(game);
  EXPECT_EQ(s.NroCartas, 52);
  EXPECT_EQ(s.NroMao, 2);  // 1, then the first hand start counts it
  EXPECT_EQ(w.CmdConfrontar.Caption, "&Confrontar");
  EXPECT_EQ(w.CmdMaisUma.Caption, "&Mais UMA");
  EXPECT_EQ(w.CmdSair[2].Caption, "&EMBORA...");
  EXPECT_EQ(w.Frm_Principal.Width, 10050);
  EXPECT_EQ(w.Frm_Principal.Height, 7650);
  EXPECT_FALSE(w.ToolbarBaraja.Visible);
  EXPECT_EQ(w.PicturePlayerFace.Picture, "Challenger");
  EXPECT_TRUE(w.Frm_Principal.Visible);
  // The computer opened the first hand or passed: the player's turn is next.
  EXPECT_TRUE(w.FraApostaPlayer.Visible);
  // None of these frames shows at start-up, because the betting frame is the only one waiting for
  // the player.
  for (const Frame* f : {&w.FraPedeCartasPlayer, &w.FraMaisUma, &w.FraConfrontarJogos}) {
    EXPECT_FALSE(f->Visible);
  }
}

TEST_F(Startup, APendingLoadKeepsTheSettings) {
  // With a load pending, the values set here survive, and the player's chips are taken from
  // NroFichas.
  s.Carregando = true;
  s.NroCartas = 20;
  s.NroFichas = 330;
  s.NomePlayer = "Ana";
  Form_Initialize(game);
  EXPECT_EQ(s.NroCartas, 20);
  EXPECT_EQ(s.NomePlayer, "Ana");
  EXPECT_EQ(s.FichasPlayer, 330);
  EXPECT_EQ(w.LabelPlayerCaption[0].Caption, "Ana");
}

TEST_F(Startup, AjustaTelaBaralhoMakesRoomForTheDeckRow) {
  struct Case {
    bool deckView;
    int width, height, top, left;
  } cases[] = {{true, 11700, 9210, 1580, 450}, {false, 10050, 7650, 0, 20}};
  for (const Case& c : cases) {
    s.VerBaralho = c.deckView;
    AjustaTelaBaralho(game);
    EXPECT_EQ(w.Frm_Principal.Width, c.width);
    EXPECT_EQ(w.Frm_Principal.Height, c.height);
    EXPECT_EQ(w.FraPrincipal.Top, c.top);
    EXPECT_EQ(w.FraPrincipal.Left, c.left);
    EXPECT_EQ(w.ToolbarBaraja.Visible, c.deckView);
    EXPECT_EQ(w.ToolbarBaraja.Enabled, c.deckView);  // a hidden row takes no input
    EXPECT_EQ(w.PicturePlayerFace.Picture, "Challenger");
  }
}

TEST_F(Startup, ClosingStoresTheSeedOnce) {
  Form_Initialize(game);
  closeMainWindow(game);
  // A second close does nothing, so only one settings write is counted.
  closeMainWindow(game);
  EXPECT_TRUE(game.closed());
  EXPECT_EQ(storedSeed(), "0.6484358");
  EXPECT_EQ(platform.settings_.writes, 1);
  EXPECT_FALSE(w.Frm_Principal.Visible);
}

TEST_F(Startup, ClosingWithEffectsOnStopsTheMusicClock) {
  struct Case {
    bool effects;
    bool music;
    bool clockRunsAfter;
    std::vector<std::string> sent;
  } cases[] = {{true, false, false, {}},  // music off: no close command
               {false, false, true, {}},
               {true, true, false, {"Close All"}},
               {false, true, true, {}}};  // music plays only with effects on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.effects) + std::to_string(c.music));
    // Each case builds its own platform and game, so the sound commands and clock of one case
    // cannot leak into the next.
    TestPlatform p;
    Game g(p);
    IniciaPadroes(g);
    g.s.Efeitos = c.effects;
    g.s.Musica = c.music;
    g.s.MusicTime = 42;
    g.ui.main.Timer1.SetInterval(100);
    g.ui.main.Timer1.SetEnabled(true);
    Form_Unload(g);
    EXPECT_EQ(g.ui.main.Timer1.Enabled(), c.clockRunsAfter);
    // Only with effects on does unloading stop the timer and clear MusicTime.
    EXPECT_EQ(g.s.MusicTime, c.effects ? 0 : 42);
    EXPECT_EQ(p.sound_.commands, c.sent);
  }
}

TEST_F(Startup, EndingAtOnceStoresNoSeed) {
  Form_Initialize(game);
  at(500, [this] { platform.endProgramNow(); });
  // Ending the program raises ProgramEnded out of the wait, so the close path never runs and no
  // settings are written.
  EXPECT_THROW(Espera(game, 3, 1000), ProgramEnded);
  EXPECT_TRUE(platform.ended);
  EXPECT_EQ(storedSeed(), "");
  EXPECT_EQ(platform.settings_.writes, 0);
}

}  // namespace
}  // namespace poker::testing
