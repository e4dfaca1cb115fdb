#include "hand/Showdown.h"

#include "state/Game.h"

namespace poker {

void ConfrontarJogos(Game& /*g*/) {}

}  // namespace poker
