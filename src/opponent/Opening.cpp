// The computer's first move of a round, and its answers in the opening round.
#include "opponent/Opening.h"

#include <algorithm>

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

void evaluateBoth(Game& g) {
  AvaliaMao(g, true);
  AvaliaMao(g, false);
}

// The computer's opening (phase "10") or first bet (phase "30"), cut to its
// rack: chips it does not have are no bet, and with none it passes.
void openOrBet(Game& g, bool opening) {
  GameState& s = g.s;
  int& decided = opening ? s.PokerAposta1 : s.PokerApostaFinal;
  DecidePoker(g, opening ? "ABRE" : "FINAL");
  decided = std::min(decided, std::max(s.FichasPoker, 0));
  const int amount = decided;
  if (amount > 0) {
    const char* jingle = opening ? "ABRE" : "APOSTA";
    TocaVinheta(g, jingle);
    takeInitiative(g, true);
    MostraLeyenda(g, true, opening ? "EUABRI" : "EUAPOSTEI", amount);
    // The opening lays a fresh pile; a pile already there is kept under it.
    FichasToMesa(g, true, amount, !opening || s.FichasMesaPoker > 0);
    AtualizaLabels(g);
    MostraLeyenda(g, false, "CUBRIRAPOSTA", opening ? amount : 0);
    if (opening) {
      Espera(g, 2, 750);
      RetomaTrilha(g);  // the opening jingle plays out
    } else {
      Espera(g, 1, 1000);
      RetomaTrilha(g, jingle);
    }
  } else {
    TocaVinheta(g, "NOABRE");
    takeInitiative(g, false);
    MostraLeyenda(g, true, "EUPASSEI", 0);
    MostraLeyenda(g, false, opening ? "ABRIRJOGO" : "FAZERAPOSTA", 0);
    Espera(g, 2, 400);
    RetomaTrilha(g, "NOABRE");
  }
  VezPlayer(g);
}

// The computer's decided second-level answer: laid with its jingle; a
// raise hands the turn back, a cover ends the round.
void answerAtSecondLevel(Game& g) {
  GameState& s = g.s;
  layAnswer(g, s.PokerAposta2, "APOSTA");
  if (TestaAumento(g, "EUAUMENTEIABRE", "APOSTA", true)) return;
  MostraLeyenda(g, true, "EUCUBRIABRE", s.PokerAposta2);
  TravaPlayer(g);
  Espera(g, 1, 1000);
  TocaCobertura(g);
  ParaTroca(g);
}

// The answer to the player's raise over a bet of the computer (C1).
void answerRaise(Game& g) {
  GameState& s = g.s;
  MostraLeyenda(g, false, "ELEAUMENTOUABRE", s.FichasMesaPlayer - s.FichasMesaPoker);
  TravaPlayer(g);
  evaluateBoth(g);
  if (s.PokerAposta2 == 0) {  // second level
    DecidePoker(g, "CUBRE2");
    if (s.PokerAposta2 == 0) {
      PokerDesiste(g, false);
      return;
    }
    answerAtSecondLevel(g);
    return;
  }
  if (s.PokerAposta3 != 0) {
    // All three levels used: the computer covers without deciding.
    s.PokerAposta3 = std::min(s.FichasMesaPlayer - s.FichasMesaPoker, s.FichasPoker);
  } else {  // third level
    DecidePoker(g, "CUBRE3");
    if (s.PokerAposta3 == 0) {
      PokerDesiste(g, false);
      return;
    }
    s.PokerAposta3 = ChipsForAnswer(g, s.PokerAposta3);
  }
  MostraLeyenda(g, true, "EUCUBRIABRE", s.PokerAposta3);
  PokerPoeFichas(g, s.PokerAposta3);
  TravaPlayer(g);
  TocaCobertura(g);
  Espera(g, 2, 750);
  ParaTroca(g);
}

// The answer to the player's opening (C2).
void answerOpening(Game& g) {
  GameState& s = g.s;
  MostraLeyenda(g, false, "ELEABRIU", s.FichasMesaPlayer);
  TravaPlayer(g);
  evaluateBoth(g);
  DecidePoker(g, "CUBRE1");
  if (s.PokerAposta1 == 0) {
    PokerDesiste(g, false);
    return;
  }
  layAnswer(g, s.PokerAposta1, "ABRE");
  if (TestaAumento(g, "EUAUMENTEIABRE", "", true)) return;
  MostraLeyenda(g, true, "EUCUBRIABRE", s.PlayerAposta1);
  TravaPlayer(g);
  Espera(g, 2, 750);
  RetomaTrilha(g);
  ParaTroca(g);
}

// Nobody has bet this hand and the player passed (D1).
void answerPass(Game& g) {
  GameState& s = g.s;
  MostraLeyenda(g, false, "ELEPASSOU", 0);
  TravaPlayer(g);
  evaluateBoth(g);
  DecidePoker(g, "CUBRE1");
  if (s.PokerAposta1 == 0) {
    MostraLeyenda(g, true, "EUPASSEI", 0);
    MostraLeyenda(g, false, "ELEPASSOU", 0);
    SomFimDeMao(g, "PASSOU");
    Espera(g, 3, 1000);
    FimDeMao(g, {"Eueee!, As cartas estão carregadas ou Que?", "Essa Não Valeu!, Ninguém Merece!",
                 "Uma Outra ?"});
    s.JogoEmpatado = false;
    return;
  }
  layAnswer(g, s.PokerAposta1, "ABRE");
  takeInitiative(g, true);
  MostraLeyenda(g, true, "EUABRI", s.PokerAposta1);
  MostraLeyenda(g, false, "CUBRIRAPOSTA", s.PokerAposta1);
  Espera(g, 2, 750);
  RetomaTrilha(g);
  VezPlayer(g);
}

// The player covered a bet of the computer (D2), or a tied table is replayed.
void answerCover(Game& g) {
  GameState& s = g.s;
  if (s.PokerAposta2 > 0) {
    MostraLeyenda(g, false, "ELECUBRIUABRE", s.PlayerAposta2);
    DecidePoker(g, "CUBRE3");  // on the evaluation made earlier in the hand
    if (s.PokerAposta3 <= 0) {
      TravaPlayer(g);
      TocaCobertura(g);
      Espera(g, 2, 750);
      ParaTroca(g);
      return;
    }
    s.PokerAposta3 = ChipsForAnswer(g, s.PokerAposta3);
    PokerPoeFichas(g, s.PokerAposta3);
    takeInitiative(g, true);
    MostraLeyenda(g, true, "EUAUMENTEIABRE", s.FichasMesaPoker - s.FichasMesaPlayer);
    MostraLeyenda(g, false, "CUBRIRAPOSTA", s.FichasMesaPoker - s.FichasMesaPlayer);
    Espera(g, 2, 750);
    RetomaTrilha(g);
    VezPlayer(g);
    return;
  }
  MostraLeyenda(g, false, "ELECUBRIUABRE", s.PokerAposta1 - s.PlayerAposta1);
  TravaPlayer(g);
  evaluateBoth(g);
  DecidePoker(g, "CUBRE2");
  if (s.PokerAposta2 <= 0) {
    PokerDesiste(g, false);
    return;
  }
  answerAtSecondLevel(g);
}

}  // namespace

void PokerAbreAposta(Game& g) {
  GameState& s = g.s;
  if (!FaseDeAposta(s)) return;
  TravaPlayer(g);
  evaluateBoth(g);
  // Read once: the turn itself moves the phase on.
  const bool opening = s.Jogosessao == kPhaseOpening;
  const bool final = s.Jogosessao == kPhaseFinal;
  if (opening) openOrBet(g, true);
  if (final) openOrBet(g, false);
}

void PokerVezAbertura(Game& g) {
  GameState& s = g.s;
  if (!isOpeningRound(s)) return;
  Espera(g, 2, 750);

  const int PS = s.FichasMesaPlayer;
  const int CS = s.FichasMesaPoker;
  if (ApostasFechadas(g)) {
    TravaPlayer(g);
    ParaTroca(g);
  } else if (PS < CS) {
    takeInitiative(g, true);
    if (PS == 0) {
      RecusaCobrir(g, "EUABRI", CS);
    } else {
      // Short of the computer's stake: asked again, and not counted as a refusal.
      MostraLeyenda(g, true, "EUAUMENTEIABRE", CS - PS);
      MostraLeyenda(g, false, "CUBRIRAPOSTA", CS - PS);
      VezPlayer(g);
    }
  } else if (PS > CS) {
    takeInitiative(g, false);
    if (CS > 0) {
      answerRaise(g);
    } else {
      answerOpening(g);
    }
  } else if (PS == 0) {
    answerPass(g);
  } else if (s.PokerAposta3 <= 0) {
    answerCover(g);
  } else {
    // The player covered the computer's third-level raise: the round is settled.
    MostraLeyenda(g, false, "ELECUBRIUABRE", PS);
    TravaPlayer(g);
    ParaTroca(g);
  }
}

}  // namespace poker
