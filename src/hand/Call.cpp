// "&P A G O": the player's call ends the betting round. The rows below settle
// the level registers from the highest level down; the chips themselves are
// counted from the two stakes, because the registers leave out the stakes
// of a tied hand and the chips laid at "13", and the pile must always show
// the stake.
#include "hand/Call.h"

#include <algorithm>

#include "hand/Rounds.h"
#include "opponent/Blocks.h"
#include "opponent/Draw.h"
#include "state/Game.h"
#include "state/Phase.h"
#include "table/Exchange.h"
#include "table/PlayerTurn.h"
#include "talk/Captions.h"

namespace poker {

namespace {

// Brings the player's stake to the computer's: a row that takes the pile
// back rebuilds it from the rack, the others lay the difference on it. A
// stake above the computer's is always rebuilt, never paid into.
void matchStake(Game& g, bool takeBack) {
  GameState& s = g.s;
  if (takeBack || s.FichasMesaPlayer > s.FichasMesaPoker) {
    takeBackPile(g);
    reBet(g, s.FichasMesaPoker);
  } else {
    reBet(g, s.FichasMesaPoker - s.FichasMesaPlayer);
  }
}

// The row that settles the level; nullptr when every level is settled.
struct Row {
  int* level = nullptr;
  bool takeBack = false;
};

Row openingRow(GameState& s) {
  int& J1 = s.PlayerAposta1;
  int& J2 = s.PlayerAposta2;
  int& J3 = s.PlayerAposta3;
  const int K1 = s.PokerAposta1;
  const int K2 = s.PokerAposta2;
  const int K3 = s.PokerAposta3;
  if (J1 == 0) {
    J1 = K1;
    return {&J1, false};
  }
  if (J3 < K3) {
    J3 += (K1 + K2 + K3) - (J1 + J2 + J3);
    return {&J3, false};
  }
  if (J3 > K3) {
    J3 = (K1 + K2 + K3) - J1 - J2;
    return {&J3, true};
  }
  if (J2 < K2) {
    J2 += (K1 + K2) - (J1 + J2);
    return {&J2, false};
  }
  if (J2 > K2) {
    J2 = (K1 + K2) - J1;
    return {&J2, true};
  }
  if (J1 < K1) {
    J1 = K1;
    return {&J1, false};
  }
  if (J1 > K1) {
    J1 = K1;
    return {&J1, true};
  }
  return {};
}

void callOpening(Game& g) {
  GameState& s = g.s;
  const Row row = openingRow(s);
  if (row.level != nullptr) {
    *row.level = std::max(*row.level, 0);
    matchStake(g, row.takeBack);
    MostraLeyenda(g, false, "ELECUBRIUABRE", *row.level);
  }
  tidyPlayerRack(g);
  // The computer draws first after a call, whoever holds the initiative.
  s.Jogosessao = kPhaseExchange;
  TrocaCartasPoker(g);
  s.PokerJaTrocou = true;
  PedeCartasPlayer(g);
}

void callFinal(Game& g) {
  GameState& s = g.s;
  int& JF = s.PlayerApostaFinal;
  int& JF2 = s.PlayerApostaFinal2;
  const int KF = s.PokerApostaFinal;
  const int KF2 = s.PokerApostaFinal2;
  int* level = nullptr;
  if (JF == 0) {
    // Settles the stakes themselves. A stake already above the computer's
    // has nothing to pay: nothing moves, and the showdown follows.
    if (s.FichasMesaPoker > s.FichasMesaPlayer) {
      JF = s.FichasMesaPoker - s.FichasMesaPlayer;
      reBet(g, JF);
      level = &JF;
    }
  } else if (JF2 > KF2) {
    JF2 = std::max((KF + KF2) - JF, 0);
    matchStake(g, true);
    level = &JF2;
  } else if (JF2 < KF2) {
    JF2 = std::max(JF2 + (KF + KF2) - (JF + JF2), 0);
    matchStake(g, false);
    level = &JF2;
  } else if (JF < KF) {
    JF = KF;
    matchStake(g, false);
    level = &JF;
  } else if (JF > KF) {
    JF = KF;
    matchStake(g, true);
    level = &JF;
  }
  if (level != nullptr) MostraLeyenda(g, false, "ELECUBRIUAPOSTA", *level);
  tidyPlayerRack(g);
  // The tidy and a pile taken back enable the rack again: it is locked once
  // more, after them, so that only "&Confrontar" answers at the showdown.
  putAwayBetting(g);
  MostraConfronto(g);
}

}  // namespace

void CmdPago_Click(Game& g) {
  GameState& s = g.s;
  if (!FaseDeAposta(s) || s.FichasMesaPoker == 0 || s.FichasMesaPlayer == s.FichasMesaPoker) return;
  TravaPlayer(g);
  if (isOpeningRound(s)) {
    callOpening(g);
  } else {
    callFinal(g);
  }
}

}  // namespace poker
