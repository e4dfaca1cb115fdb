// The buttons that end a hand or lead to the next: the fold, the next hand,
// the showdown, and closing the game after a hand.
#include "hand/EndButtons.h"

#include "hand/HandStart.h"
#include "hand/Rounds.h"
#include "hand/Showdown.h"
#include "opponent/Blocks.h"
#include "state/Game.h"
#include "state/Phase.h"
#include "table/Closing.h"
#include "table/Exchange.h"
#include "table/PlayerTurn.h"
#include "talk/Captions.h"
#include "talk/Jingles.h"
#include "talk/Sound.h"

namespace poker {

void CmdSair_Click(Game& g, int Index) {
  GameState& s = g.s;
  MainWindow& w = g.ui.main;
  if (Index == 2) {
    closeMainWindow(g);
    return;
  }
  const bool betting = Index == 0 && FaseDeAposta(s);
  const bool exchange = Index == 1 && isExchange(s);
  if (!betting && !exchange) return;
  MostraLeyenda(g, false, "EUDESISTI", 0);
  MostraLeyenda(g, true, "Clean", 0);
  SomFimDeMao(g, "EMBORA");
  if (betting) {
    putAwayBetting(g);
  } else {
    hideExchangeFrame(g);
    for (int k = 1; k <= 5; ++k) w.ToolbarPlayer.Card(k).Enabled = true;
  }
  // The fold gives the hand to the computer: a tie it replayed is settled,
  // and "&Mais UMA" collects the table for the computer.
  s.JogoEmpatado = false;
  s.Jogosessao = kPhaseBetweenHands;
  FimDeMao(g, {"Que Peninha, Meu Garotão...!,", "Quer uma outra chance...?", "Vai Embora ???"});
}

void CmdMaisUma_Click(Game& g) {
  GameState& s = g.s;
  MainWindow& w = g.ui.main;
  if (!isBetweenHands(s)) return;
  w.FraMaisUma.Visible = false;
  w.FraMaisUma.Enabled = false;
  w.LabelPokerMensagem.Caption.clear();
  w.FraPokerMensagem.Visible = false;
  w.FraPokerMensagem.Enabled = false;
  if (!s.JogoEmpatado && s.FichasMesaPoker > 0) MesaParaVencedor(g, true);
  if (s.Efeitos) stopMusic(g, true);
  NovaMao(g);
}

void CmdConfrontar_Click(Game& g) {
  MainWindow& w = g.ui.main;
  w.FraConfrontarJogos.Visible = false;
  w.FraConfrontarJogos.Enabled = false;
  ConfrontarJogos(g);
}

}  // namespace poker
