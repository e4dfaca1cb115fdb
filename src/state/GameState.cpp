/*
 * Reports whether the phase, read as a number, is a betting round.
 */
#include "state/GameState.h"

namespace poker {

bool FaseDeAposta(const GameState& s) {
  const double v = s.Jogosessao.number();
  return (v >= 10 && v < 20) || (v >= 30 && v < 40);
}

}  // namespace poker
