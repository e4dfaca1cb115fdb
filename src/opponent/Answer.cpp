#include "opponent/Answer.h"

#include <algorithm>

#include "state/Game.h"

namespace poker {

int ChipsForAnswer(Game& g, int answer) {
  const GameState& s = g.s;
  const int missing = std::max(s.FichasMesaPlayer - s.FichasMesaPoker, 0);
  return std::min(std::max({answer, missing, 0}), std::max(s.FichasPoker, 0));
}

}  // namespace poker
