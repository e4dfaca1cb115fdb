#include "opponent/Turns.h"

#include "state/Game.h"

namespace poker {

void PokerAbreAposta(Game& /*g*/) {}

void PokerVezAbertura(Game& /*g*/) {}

}  // namespace poker
