#include "shell/NewGame.h"

#include "chips/Chips.h"
#include "state/Game.h"
#include "table/TableSetup.h"

namespace poker {

// A new game differs from a fresh start: rule "Trio Mata Escada" off and
// sound effects on. The card back, the hand count, a pending tie and the
// cards still on the table stay as they are.
void MnuNova_Click(Game& g) {
  GameState& s = g.s;
  MainWindow& w = g.ui.main;
  PopupMenu& m = w.Menu;
  s.NroCartas = 52;
  s.NroFichas = 990;
  s.QuantasCartas = 4;

  s.Limite = true;
  m.MnuLimite.Checked = true;
  s.ValorLimite = 150;

  s.FullxCor = false;
  m.MnuFullxCor.Checked = false;

  s.TrioXEscada = false;
  m.MnuTrioXEscada.Checked = false;

  s.ValorFicha = 5.0F;
  s.Musica = false;
  s.Trilha = 0;
  s.SomBarajando = 0;
  m.MnuMusica.Checked = false;

  s.Efeitos = true;
  m.MnuEfeitos.Checked = true;

  s.NomePlayer = "Challenger";

  m.MnuTrapassa.Checked = false;

  // The cheat items stay where they are, but unusable until the password
  // is given again.
  s.VerBaralho = false;
  m.MnuVerBaralho.Checked = false;
  m.MnuVerBaralho.Enabled = false;

  s.VerCartas = false;
  m.MnuVerCartas.Checked = false;
  m.MnuVerCartas.Enabled = false;

  RefazMesa(g);
}

void RefazMesa(Game& g) {
  AjustaTelaBaralho(g);
  g.ui.main.LabelPlayerCaption[0].Caption = g.s.NomePlayer;
  ReparteFichas(g);
  MontaBaralho(g);
}

}  // namespace poker
