// The computer's answers in the final round.
#include "opponent/FinalRound.h"

#include "chips/Chips.h"
#include "opponent/Answer.h"
#include "opponent/Blocks.h"
#include "rules/Rules.h"
#include "state/Game.h"
#include "state/Phase.h"
#include "table/Initiative.h"
#include "table/PlayerTurn.h"
#include "table/Wait.h"
#include "talk/Captions.h"
#include "talk/Jingles.h"

namespace poker {

namespace {

void evaluateAndDecide(Game& g, std::string_view key) {
  TravaPlayer(g);
  AvaliaMao(g, true);
  AvaliaMao(g, false);
  DecidePoker(g, key);
}

// The player bet first in this round (stage "CUBREFINAL1").
void answerFirstBet(Game& g) {
  GameState& s = g.s;
  MostraLeyenda(g, false, "ELEAPOSTOU", s.FichasMesaPlayer - s.FichasMesaPoker);
  evaluateAndDecide(g, "CUBREFINAL1");
  if (s.PokerApostaFinal == 0) {
    PokerDesiste(g, true);
    return;
  }
  layAnswer(g, s.PokerApostaFinal, "ABRE");
  if (TestaAumento(g, "EUAUMENTEI", "", false)) return;
  MostraLeyenda(g, true, s.FichasPoker == 0 ? "EUAPOSTEITUDO" : "EUCUBRI", s.PokerApostaFinal);
  TravaPlayer(g);
  Espera(g, 2, 750);
  RetomaTrilha(g);
  MostraConfronto(g);
}

// The player raised over the computer's bet (stage "CUBREFINAL2"): a cover
// or a fold, never another raise.
void answerRaise(Game& g) {
  GameState& s = g.s;
  MostraLeyenda(g, false, "ELEAUMENTOU", s.FichasMesaPlayer - s.FichasMesaPoker);
  Espera(g, 1, 200);
  evaluateAndDecide(g, "CUBREFINAL2");
  if (s.PokerApostaFinal2 == 0) {
    PokerDesiste(g, true);
    return;
  }
  layAnswer(g, s.PokerApostaFinal2, "APOSTA");
  MostraLeyenda(g, true, "EUCUBRI", s.PokerApostaFinal2);
  putAwayBetting(g);
  // The showdown is live during the wait that follows.
  MostraConfronto(g);
  Espera(g, 1, 1000);
  RetomaTrilha(g, "APOSTA");
}

// Both sides passed: the stakes join the middle pile for the next hand.
void doublePass(Game& g) {
  GameState& s = g.s;
  MostraLeyenda(g, true, "EUPASSEI", 0);
  if (s.FichasMesaPlayer > 0) {
    s.FichasCentro = s.FichasMesaPlayer + s.FichasMesaPoker + s.FichasCentro;
    s.FichasMesaPlayer = 0;
    s.FichasMesaPoker = 0;
    MostraPilhaCentro(g);
  }
  FichasToMesa(g, true, 0, false);
  FichasToMesa(g, false, 0, false);
  tidyRacks(g);
  SomFimDeMao(g, "PASSOU");
  Espera(g, 3, 1000);
  FimDeMao(g, {"Caraíba!, Fico Tudo na MESA, eueeh!", "Na Proxima Mão, Quem vai levar esse bolão!",
               "Vamos Mais Uma ?"});
  // The tied stakes now lie in the middle pile: the next hand is a hand of
  // its own, with an ante and a turn for each side, not a replay of bare stakes.
  s.JogoEmpatado = false;
}

// The player passed with the stakes level: the computer decides afresh.
void answerPass(Game& g) {
  GameState& s = g.s;
  MostraLeyenda(g, false, "ELEPASSOU", 0);
  evaluateAndDecide(g, "FINAL");
  if (s.PokerApostaFinal == 0) {
    doublePass(g);
    return;
  }
  layAnswer(g, s.PokerApostaFinal, "ABRE");
  if (TestaAumento(g, "EUAUMENTEI", "", false)) return;
  MostraLeyenda(g, true, "EUCUBRI", s.PokerApostaFinal);
  TravaPlayer(g);
  MostraConfronto(g);
  Espera(g, 2, 750);
  RetomaTrilha(g);
}

}  // namespace

void PokerVezFinal(Game& g) {
  GameState& s = g.s;
  if (!isFinalRound(s)) return;

  const int PS = s.FichasMesaPlayer;
  const int CS = s.FichasMesaPoker;
  if (ApostasFechadas(g)) {
    TravaPlayer(g);
    MostraConfronto(g);
  } else if (PS < CS) {
    takeInitiative(g, true);
    if (s.PlayerApostaFinal == 0) {
      RecusaCobrir(g, "EUAPOSTEI", CS - PS);
    } else {
      // Short of the computer's stake: asked again, and not counted as a refusal.
      MostraLeyenda(g, true, "EUAUMENTEI", CS - PS);
      MostraLeyenda(g, false, "CUBRIRAPOSTA", CS - PS);
      VezPlayer(g);
    }
  } else if (PS > CS) {
    takeInitiative(g, false);
    if (s.PokerApostaFinal == 0) {
      answerFirstBet(g);
    } else {
      answerRaise(g);
    }
  } else if (s.PlayerApostaFinal == 0) {
    answerPass(g);
  } else {
    if (s.PokerMao) MostraLeyenda(g, false, "ELECUBRIUAPOSTA", s.PokerApostaFinal);
    TravaPlayer(g);
    MostraConfronto(g);
  }
}

}  // namespace poker
