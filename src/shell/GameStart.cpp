/*
 * Binds the windows' handlers, the credits clock included, and initialises the main window:
 * defaults, deck, hand count one, captions, chips, layout, then the first hand.
 */
#include "shell/GameStart.h"

#include "chips/Chips.h"
#include "hand/HandStart.h"
#include "shell/Credits.h"
#include "shell/Defaults.h"
#include "state/Game.h"
#include "table/TableSetup.h"

namespace poker {

void attachAllHandlers(Game& g) {
  attachHandlers(g);
  // The credits' clock only counts towards the music's restart.
  g.bindQuietTimer(g.ui.dialogs.frmAbout.Timer1, [&g] { frmAbout_Timer1_Timer(g); }, nullptr);
}

void Form_Initialize(Game& g) {
  MainWindow& w = g.ui.main;
  // While a load is under way, the loaded settings stay in place of the defaults.
  if (!g.s.Carregando) IniciaPadroes(g);
  MontaBaralho(g);
  g.s.NroMao = 1;
  w.CmdConfrontar.Caption = "&Confrontar";
  w.CmdMaisUma.Caption = "&Mais UMA";
  w.CmdSair[2].Caption = "&EMBORA...";
  ReparteFichas(g);
  AjustaTelaBaralho(g);
  EscondePilhasMesa(g);
  NovaMao(g);
}

}  // namespace poker
