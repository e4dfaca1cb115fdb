#include "shell/NewGame.h"

#include "state/Game.h"

namespace poker {

void MnuNova_Click(Game& /*g*/) {}

}  // namespace poker
