#include "shell/NewGame.h"

#include "chips/Chips.h"
#include "shell/Menu.h"
#include "state/Game.h"
#include "table/TableSetup.h"
#include "talk/Sound.h"

namespace poker {

// A new game differs from a fresh start: rule "Trio Mata Escada" off and
// sound effects on. The card back, the hand count, a pending tie and the
// cards still on the table stay as they are.
void MnuNova_Click(Game& g) {
  GameState& s = g.s;
  PopupMenu& m = g.ui.main.Menu;
  s.settings() = newGameSettings(s.Fundo);
  s.Trilha = 0;
  s.SomBarajando = 0;
  markMenuFromSettings(g);
  getSoundReady(g);
  m.MnuTrapassa.Checked = false;
  // The cheat items stay where they are, but unusable until the password
  // is given again.
  for (MenuItem* view : {&m.MnuVerBaralho, &m.MnuVerCartas}) {
    view->Checked = false;
    view->Enabled = false;
  }
  RefazMesa(g);
}

void RefazMesa(Game& g) {
  AjustaTelaBaralho(g);
  g.ui.main.LabelPlayerCaption[0].Caption = g.s.NomePlayer;
  ReparteFichas(g);
  MontaBaralho(g);
}

}  // namespace poker
