/*
 * Records in PokerMao who holds the initiative, and points the arrow picture to match.
 */
#include "table/Initiative.h"

#include "state/Game.h"

namespace poker {

void SetaMao(Game& g, bool Mao) { g.ui.main.PictureMão.Picture = Mao ? "SetaAcima" : "SetaAbaixo"; }

void takeInitiative(Game& g, bool Poker) {
  g.s.PokerMao = Poker;
  SetaMao(g, Poker);
}

}  // namespace poker
