#include "hand/EndButtons.h"

#include "state/Game.h"

namespace poker {

void CmdSair_Click(Game& /*g*/, int /*Index*/) {}

void CmdMaisUma_Click(Game& /*g*/) {}

void CmdConfrontar_Click(Game& /*g*/) {}

}  // namespace poker
