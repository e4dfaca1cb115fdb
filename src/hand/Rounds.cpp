/*
 * Three thin wrappers over the chip routines that the player's buttons call; the second zeroes the
 * player's table pile, the third makes change on his rack.
 */
#include "hand/Rounds.h"

#include "chips/Chips.h"
#include "state/Game.h"

namespace poker {

void reBet(Game& g, int Fichas) { FichasToMesa(g, false, Fichas, true); }

void takeBackPile(Game& g) {
  MesaToFichas(g, false, false);
  g.s.FichasMesaPlayer = 0;
}

void tidyPlayerRack(Game& g) {
  if (g.s.FichasPlayer > 0) TrocaFichas(g, false, true);
  AtualizaLabels(g);
}

}  // namespace poker
