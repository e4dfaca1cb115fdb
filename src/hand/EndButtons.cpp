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
    w.FraPedeCartasPlayer.Visible = false;
    w.FraPedeCartasPlayer.Enabled = false;
    for (int i = 0; i < 5; ++i) {
      w.PicCartasPlayer[static_cast<std::size_t>(i)].Visible = false;
      w.ToolbarPlayer.Button(2 * (i + 1)).Enabled = true;
    }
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
  if (s.Efeitos) {
    w.Timer1.SetEnabled(false);
    s.MusicTime = 0;
    TocaMusica(g, "TRILHAS", "All", "CLOSE");
  }
  NovaMao(g);
}

void CmdConfrontar_Click(Game& g) {
  MainWindow& w = g.ui.main;
  w.FraConfrontarJogos.Visible = false;
  w.FraConfrontarJogos.Enabled = false;
  ConfrontarJogos(g);
}

}  // namespace poker
