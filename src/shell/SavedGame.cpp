#include "shell/NewGame.h"

#include "state/Game.h"

namespace poker {

void MnuSalvar_Click(Game& /*g*/) {}

void MnuCarregar_Click(Game& /*g*/) {}

}  // namespace poker
