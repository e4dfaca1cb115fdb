#include "shell/Cheat.h"
#include "shell/GameStart.h"
#include "shell/Menu.h"
#include "shell/NewGame.h"
#include "table/TableSetup.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "GameFixture.h"

namespace poker::testing {
namespace {

// A game in the middle: the first hand dealt, chips on the table, and then
// taken to the end of a hand with every setting moved off its default.
struct NewGame : GameFixture {
  NewGame() {
    attachHandlers(game);
    Form_Initialize(game);
    s.Jogosessao = "50";
  }
  PopupMenu& m = w.Menu;

  void unlockAndView() {
    at(now() + 10, [this] {
      game.ui.dialogs.FrmTrapassa.Text1.Text = "BolaDeCristal  ";
      FrmTrapassa_Form_Unload(game);
    });
    MnuTrapassa_Click(game);
    MnuVerBaralho_Click(game);
    MnuVerCartas_Click(game);
  }
  bool tableEmpty() const {
    auto none = [](const auto& pile) {
      for (const PictureBox& p : pile)
        if (p.Visible) return false;
      return true;
    };
    return s.FichasMesaPlayer == 0 && s.FichasMesaPoker == 0 && s.FichasCentro == 0 &&
           none(w.PicturePlayerCoin) && none(w.PicturePokerCoin) && none(w.PictureCoin);
  }
};

TEST_F(NewGame, TakesTheNewGameSettingsAndKeepsTheRest) {
  s.NroCartas = 20;
  s.NroFichas = 330;
  s.QuantasCartas = 1;
  s.ValorFicha = 2.5F;
  s.NomePlayer = "Ana";
  w.LabelPlayerCaption[0].Caption = "Ana";
  s.Fundo = 13;
  s.NroMao = 5;
  s.JogoEmpatado = true;
  s.RecusaPlayer = true;
  s.Trilha = 4;
  s.SomBarajando = 2;
  MnuLimite_Click(game);
  MnuFullxCor_Click(game);
  MnuMusica_Click(game);
  ASSERT_TRUE(s.TrioXEscada);
  ASSERT_FALSE(s.Efeitos);
  ASSERT_GT(s.FichasMesaPlayer + s.FichasMesaPoker + s.FichasCentro, 0);

  MnuNova_Click(game);

  EXPECT_EQ(s.NroCartas, 52);
  EXPECT_EQ(s.NroFichas, 990);
  EXPECT_EQ(s.QuantasCartas, 4);
  EXPECT_EQ(s.ValorFicha, 5.0F);
  EXPECT_EQ(s.NomePlayer, "Challenger");
  EXPECT_EQ(w.LabelPlayerCaption[0].Caption, "Challenger");
  EXPECT_TRUE(s.Limite);
  EXPECT_EQ(s.ValorLimite, 150);
  EXPECT_FALSE(s.FullxCor);
  EXPECT_FALSE(s.TrioXEscada);  // unlike a start
  EXPECT_TRUE(s.Efeitos);       // unlike a start
  EXPECT_FALSE(s.Musica);
  EXPECT_EQ(s.Trilha, 0);
  EXPECT_EQ(s.SomBarajando, 0);
  EXPECT_FALSE(s.VerBaralho);
  EXPECT_FALSE(s.VerCartas);
  // Left alone.
  EXPECT_EQ(s.Fundo, 13);
  EXPECT_EQ(s.NroMao, 5);
  EXPECT_TRUE(s.JogoEmpatado);
  EXPECT_TRUE(s.RecusaPlayer);
  EXPECT_EQ(s.Jogosessao, "50");
  // A fresh table with the new count of chips, and the full deck.
  EXPECT_EQ(s.FichasPlayer, 990);
  EXPECT_EQ(s.FichasPoker, 990);
  EXPECT_TRUE(tableEmpty());
  EXPECT_EQ(s.Baraja[1], "AC");
  EXPECT_EQ(s.Baraja[52], "2T");
}

// Effects are switched on before the table is swept: the sweep already
// sounds; the music is neither started nor closed.
TEST_F(NewGame, TheSweepSoundsWithEffectsOnAndNoMusicPlays) {
  MnuMusica_Click(game);
  ASSERT_FALSE(s.Efeitos);
  ASSERT_GT(s.FichasMesaPlayer + s.FichasMesaPoker + s.FichasCentro, 0);
  platform.sound_.commands.clear();
  MnuNova_Click(game);
  const auto& sent = platform.sound_.commands;
  EXPECT_NE(std::find(sent.begin(), sent.end(), "Play MUSICAS\\EFEITOS\\FICHAS.WAV"), sent.end());
  for (const std::string& c : sent) {
    EXPECT_EQ(c.find("TRILHAS"), std::string::npos) << c;
    EXPECT_NE(c, "Close All");
  }
}

TEST_F(NewGame, ADeckViewGoesOffAndTheCheatItemsStayVisibleButDisabled) {
  unlockAndView();
  ASSERT_EQ(w.Frm_Principal.Width, 11700);
  MnuNova_Click(game);
  EXPECT_FALSE(s.VerBaralho);
  EXPECT_FALSE(s.VerCartas);
  EXPECT_EQ(w.Frm_Principal.Width, 10050);
  EXPECT_EQ(w.Frm_Principal.Height, 7650);
  EXPECT_FALSE(w.ToolbarBaraja.Visible);
  for (const MenuItem* item : {&m.MnuVerBaralho, &m.MnuVerCartas}) {
    EXPECT_TRUE(item->Visible) << item->Caption;
    EXPECT_FALSE(item->Enabled) << item->Caption;
    EXPECT_FALSE(item->Checked) << item->Caption;
  }
  // The password makes them usable again.
  unlockAndView();
  EXPECT_TRUE(m.MnuVerBaralho.Enabled);
  EXPECT_TRUE(s.VerBaralho);
}

TEST_F(NewGame, TwiceInARowGivesTheSameGame) {
  MnuNova_Click(game);
  const int player = s.FichasPlayer, poker = s.FichasPoker;
  MnuNova_Click(game);
  EXPECT_EQ(s.FichasPlayer, player);
  EXPECT_EQ(s.FichasPoker, poker);
  EXPECT_EQ(s.FichasPlayer + s.FichasPoker, 2 * 990);
  EXPECT_TRUE(tableEmpty());
}

}  // namespace
}  // namespace poker::testing
