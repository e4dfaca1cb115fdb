#include "table/PlayerTurn.h"

#include "state/Game.h"

namespace poker {

void VezPlayer(Game& /*g*/) {}

void CmdAcabei_GotFocus(Game& /*g*/, int /*Index*/) {}

void CmdAcabei_LostFocus(Game& /*g*/, int /*Index*/) {}

}  // namespace poker
