#include "opponent/Turns.h"

#include "state/Game.h"

namespace poker {

void PokerVezFinal(Game& /*g*/) {}

}  // namespace poker
