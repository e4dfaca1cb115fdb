// The main window's closing steps.
#include "table/Closing.h"

#include "state/Game.h"
#include "table/StoredSeed.h"
#include "talk/Sound.h"

namespace poker {

void Form_Unload(Game& g) {
  if (g.s.Efeitos) stopMusic(g, g.s.Musica);
  SalvaSeed(g);
}

void closeMainWindow(Game& g) {
  if (g.closed()) return;
  g.platform.closeBegins();
  Form_Unload(g);
  g.ui.main.Frm_Principal.Visible = false;
  // The shuffle window goes with it, should it be open in the middle of a shuffle.
  g.ui.shuffle.FrmBarajando.Visible = false;
  g.ui.shuffle.Timer1.SetEnabled(false);
  g.markClosed();
}

}  // namespace poker
