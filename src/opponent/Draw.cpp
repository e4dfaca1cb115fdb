#include "opponent/Turns.h"

#include "state/Game.h"

namespace poker {

void TrocaCartasPoker(Game& /*g*/) {}

}  // namespace poker
