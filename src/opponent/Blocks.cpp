#include "opponent/Blocks.h"

#include <string>

#include "chips/Chips.h"
#include "opponent/Draw.h"
#include "state/Focus.h"
#include "state/Game.h"
#include "state/Phase.h"
#include "table/Exchange.h"
#include "table/Initiative.h"
#include "table/PlayerTurn.h"
#include "table/Wait.h"
#include "talk/Captions.h"
#include "talk/Jingles.h"

namespace poker {

void TravaPlayer(Game& g) {
  hideExchangeFrame(g);
  putAwayBetting(g);
}

bool ApostasFechadas(Game& g) {
  const GameState& s = g.s;
  const int P = s.FichasPlayer;
  const int C = s.FichasPoker;
  const int PS = s.FichasMesaPlayer;
  const int CS = s.FichasMesaPoker;
  return (P == 0 && C == 0) || (P == 0 && C > 0 && PS <= CS) || (C == 0 && P > 0 && CS <= PS);
}

void PokerPoeFichas(Game& g, int n) {
  FichasToMesa(g, true, n, true);
  tidyRacks(g);
}

void MesaParaVencedor(Game& g, bool Poker) {
  GameState& s = g.s;
  s.FichasMesaPoker = 0;
  s.FichasMesaPlayer = 0;
  s.FichasCentro = 0;
  // Whoever takes the table settles a tie left from an earlier showdown:
  // the tied stakes are gone, so the next hand is no replay.
  s.JogoEmpatado = false;
  MesaToFichas(g, Poker, true);
  tidyRacks(g);
}

void FimDeMao(Game& g, std::initializer_list<std::string_view> lines) {
  MainWindow& w = g.ui.main;
  // A window closed during the wait before this shows nothing more.
  if (!g.closed()) {
    w.FraMaisUma.Visible = true;
    w.FraMaisUma.Enabled = true;
    SetFocus(g, w.CmdMaisUma);
    w.FraPokerMensagem.Visible = true;
    w.FraPokerMensagem.Enabled = true;
    std::string text;
    const char* separator = "";
    for (std::string_view line : lines) {
      text.append(separator).append(line);
      separator = "\r\n";
    }
    w.LabelPokerMensagem.Caption = text;
  }
  g.s.Jogosessao = kPhaseBetweenHands;
}

bool TestaAumento(Game& g, std::string_view chave, std::string_view melody, bool openingRound) {
  GameState& s = g.s;
  // With the player's rack empty the opening round is closed: a put over his
  // stake is no raise he could answer.
  const bool raise = s.FichasMesaPoker > s.FichasMesaPlayer && !(openingRound && ApostasFechadas(g));
  if (!raise) return false;
  takeInitiative(g, true);
  const int difference = s.FichasMesaPoker - s.FichasMesaPlayer;
  MostraLeyenda(g, true, chave, difference);
  MostraLeyenda(g, false, "CUBRIRAPOSTA", difference);
  Espera(g, 2, 750);
  RetomaTrilha(g, melody);
  VezPlayer(g);
  return true;
}

void ParaTroca(Game& g) {
  GameState& s = g.s;
  s.Jogosessao = kPhaseExchange;
  if (s.PokerMao) {
    TrocaCartasPoker(g);
    s.PokerJaTrocou = true;
  } else {
    s.PokerJaTrocou = false;
  }
  PedeCartasPlayer(g);
}

void MostraConfronto(Game& g) {
  MainWindow& w = g.ui.main;
  g.s.Jogosessao = kPhaseShowdown;
  if (g.closed()) return;  // nothing is shown once the window has gone
  w.FraConfrontarJogos.Visible = true;
  w.FraConfrontarJogos.Enabled = true;
  SetFocus(g, w.CmdConfrontar);
}

void PokerDesiste(Game& g, bool finalRound) {
  const GameState& s = g.s;
  MostraLeyenda(g, true, "EUDESISTI", 0);
  if (finalRound) {
    MostraLeyenda(g, false, "ELEGANHOU", s.FichasMesaPlayer + s.FichasMesaPoker + s.FichasCentro);
  }
  MesaParaVencedor(g, false);
  SomFimDeMao(g, "WAIT");
  Espera(g, 2, 1000);
  FimDeMao(g, {"Põe Ser, Mão Ruim, eueeh!", "Vamos Mais Uma ?"});
}

void RecusaCobrir(Game& g, std::string_view chave, int quantia) {
  GameState& s = g.s;
  // An empty toggle reads as false, so the first refusal of the game sets it.
  s.RecusaPlayer = !s.RecusaPlayer.get();
  MostraLeyenda(g, true, chave, quantia);
  MostraLeyenda(g, false, "CUBRIRAPOSTA", quantia);
  VezPlayer(g);
  if (s.RecusaPlayer) return;

  MostraLeyenda(g, true, "EUGANHEI", 0);
  MostraLeyenda(g, false, "ELEDESISTIU", 0);
  MesaParaVencedor(g, true);
  TravaPlayer(g);
  SomFimDeMao(g, "GANHEI");
  Espera(g, 2, 1000);
  FimDeMao(g, {"Pode deixar, Eu levo tudo por você, Obrigada!", "Peninha, Garotão...!", "Outra Vez ?"});
}

}  // namespace poker
