/*
 * Clamps the computer's decided answer and lays it as chips on its pile.
 */
#include "opponent/Answer.h"

#include <algorithm>

#include "opponent/Blocks.h"
#include "state/Game.h"
#include "talk/Jingles.h"

namespace poker {

int ChipsForAnswer(Game& g, int answer) {
  const GameState& s = g.s;
  const int missing = std::max(s.FichasMesaPlayer - s.FichasMesaPoker, 0);
  // Player stake 10, computer stake 4, answer 3, rack 5: missing is 6, the max is 6, capped to 5.
  return std::min(std::max({answer, missing, 0}), std::max(s.FichasPoker, 0));
}

void layAnswer(Game& g, int& answer, std::string_view jingle) {
  TocaVinheta(g, jingle);
  answer = ChipsForAnswer(g, answer);
  PokerPoeFichas(g, answer);
}

}  // namespace poker
