// The table's set-up: the deck, the window's size for the deck row, and the
// main window's timers and focus events bound to their handlers.
#include "table/TableSetup.h"

#include "chips/ChipInput.h"
#include "state/Focus.h"
#include "state/Game.h"
#include "state/ImageLists.h"
#include "table/Exchange.h"
#include "table/PlayerTurn.h"
#include "table/Shuffle.h"
#include "table/Wait.h"
#include "talk/Sound.h"

namespace poker {

void MontaBaralho(Game& g) {
  for (int i = 1; i <= g.s.NroCartas && i <= 52; ++i) {
    g.s.Baraja[static_cast<std::size_t>(i)] = kImageListBarajas[static_cast<std::size_t>(i - 1)];
  }
}

void AjustaTelaBaralho(Game& g) {
  MainWindow& w = g.ui.main;
  if (g.s.VerBaralho) {
    w.Frm_Principal.Height = 9210;
    w.Frm_Principal.Width = 11700;
    w.FraPrincipal.Top = 1580;
    w.FraPrincipal.Left = 450;
  } else {
    w.Frm_Principal.Height = 7650;
    w.Frm_Principal.Width = 10050;
    w.FraPrincipal.Top = 0;
    w.FraPrincipal.Left = 20;
  }
  // A hidden deck row takes no input; shown, it takes the mouse alone (it is
  // no tab stop, see the main window's tab order).
  w.ToolbarBaraja.Visible = g.s.VerBaralho;
  w.ToolbarBaraja.Enabled = g.s.VerBaralho;
  w.PicturePlayerFace.Picture = "Challenger";
}

void attachHandlers(Game& g) {
  g.bindTimer(g.ui.main.TimerEspera, [&g] { TimerEspera_Timer(g); });
  // The music clock ticks ten times a second all game long and shows only
  // in the diagnostic line.
  g.bindQuietTimer(g.ui.main.Timer1, [&g] { Timer1_Timer(g); }, &g.ui.main.LblMusicTime);
  g.bindTimer(g.ui.shuffle.Timer1, [&g] { FrmBarajando_Timer1_Timer(g); });
  attachChipHandlers(g);
  MainWindow& w = g.ui.main;
  for (int i = 0; i < 2; ++i) {
    g.focus.bind(w.CmdAcabei[static_cast<std::size_t>(i)], [&g, i] { CmdAcabei_GotFocus(g, i); },
                 [&g, i] { CmdAcabei_LostFocus(g, i); });
  }
  for (int i = 0; i < 5; ++i) {
    g.focus.bind(w.PicCartasPlayer[static_cast<std::size_t>(i)],
                 [&g, i] { PicCartasPlayer_GotFocus(g, i); },
                 [&g, i] { PicCartasPlayer_LostFocus(g, i); });
  }
}

}  // namespace poker
