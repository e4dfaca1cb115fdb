#include "shell/Defaults.h"

#include "shell/Menu.h"
#include "state/Game.h"

namespace poker {

void IniciaPadroes(Game& g) {
  GameState& s = g.s;
  PopupMenu& menu = g.ui.main.Menu;
  s.Carregando = false;
  s.settings() = startupSettings();
  markMenuFromSettings(g);
  menu.MnuTrapassa.Visible = true;
  menu.MnuTrapassa.Checked = false;
  // The views start off, their items hidden until the password is given.
  menu.MnuVerBaralho.Checked = false;
  menu.MnuVerCartas.Checked = false;
  s.Trilha = 0;
  s.SomBarajando = 0;
}

}  // namespace poker
