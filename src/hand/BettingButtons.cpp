#include "hand/BettingButtons.h"

#include "state/Game.h"

namespace poker {

void CmdPago_Click(Game& /*g*/) {}

void CmdTudo_Click(Game& /*g*/) {}

void CmdDesfazer_Click(Game& /*g*/, int /*Index*/) {}

void CmdAcabei_Click(Game& /*g*/, int /*Index*/) {}

}  // namespace poker
