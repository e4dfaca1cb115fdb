#include "hand/HandStart.h"

#include <string>

#include "chips/Chips.h"
#include "opponent/Opening.h"
#include "state/Game.h"
#include "state/Phase.h"
#include "table/CardDisplay.h"
#include "table/Initiative.h"
#include "table/PlayerTurn.h"
#include "table/Shuffle.h"
#include "talk/Captions.h"
#include "talk/Sound.h"

namespace poker {

namespace {

// The first turn of the opening round: after a tie the computer answers the
// stakes left on the table; otherwise the side with the initiative opens.
void firstTurn(Game& g) {
  if (g.s.JogoEmpatado) {
    PokerVezAbertura(g);
  } else if (g.s.PokerMao) {
    PokerAbreAposta(g);
  } else {
    MostraLeyenda(g, false, "ABRIRJOGO", 0);
    VezPlayer(g);
  }
}

}  // namespace

void NovaMao(Game& g) {
  GameState& s = g.s;
  MainWindow& w = g.ui.main;
  if (s.Efeitos && s.Musica) {
    s.Trilha = static_cast<std::uint8_t>(s.Trilha + 1);
    if (s.Trilha > 3) s.Trilha = 1;
    TocaMusica(g, "TRILHAS", std::to_string(s.Trilha), "PLAY");
  }
  s.MusicTime = 0;
  w.Timer1.SetInterval(100);
  w.Timer1.SetEnabled(true);
  MostraLeyenda(g, true, "Clean", 0);
  MostraLeyenda(g, false, "Clean", 0);
  s.Jogosessao = kPhaseDealing;
  hideBettingFrame(g);
  if (!s.JogoEmpatado) ManoMesa(g);
  Barajar(g, s.NroCartas);
  DarCartas(g);
  OrdenaMao(g, true);
  OrdenaMao(g, false);
  // A window closed during the shuffle stays closed.
  if (!g.closed()) w.Frm_Principal.Visible = true;

  MostraCartas(g, true, true, false, true);
  MostraCartas(g, false, true, false, true);
  if (s.VerBaralho) MostraBaralho(g, true, true);
  MostraCartas(g, true, true, true, false);
  MostraCartas(g, false, true, true, false);
  if (s.VerBaralho) MostraBaralho(g, true, false);

  s.Jogosessao = kPhaseOpening;
  s.PokerAposta1 = s.PokerAposta2 = s.PokerAposta3 = 0;
  s.PokerApostaFinal = s.PokerApostaFinal2 = 0;
  s.PlayerAposta1 = s.PlayerAposta2 = s.PlayerAposta3 = 0;
  s.PlayerApostaFinal = s.PlayerApostaFinal2 = 0;
  // Closed during the shuffle or the deal: nobody is left to take the turn.
  if (g.closed()) return;
  firstTurn(g);
}

void ManoMesa(Game& g) {
  GameState& s = g.s;
  if (s.FichasPlayer == 0 || s.FichasPoker == 0) g.platform.endProgramNow();
  g.ui.main.LabelManoMesa.Caption = "mão " + std::to_string(s.NroMao);
  s.NroMao += 1;
  takeInitiative(g, s.NroMao % 2 == 0);
  AdicionaFichas(g, s.PokerMao, -1);
  const int left = s.PokerMao ? s.FichasPoker : s.FichasPlayer;
  if (left > 0) TrocaFichas(g, s.PokerMao, false);
  s.FichasCentro += 1;
  MostraPilhaCentro(g);
  AtualizaLabels(g);
}

}  // namespace poker
