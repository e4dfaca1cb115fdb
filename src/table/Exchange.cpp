#include "table/Exchange.h"

#include "state/Game.h"

namespace poker {

void PedeCartasPlayer(Game& /*g*/) {}

void SelecionaCarta(Game& /*g*/, int /*n*/) {}

void TrocaCartasPlayer(Game& /*g*/) {}

void PicCartasPlayer_Click(Game& /*g*/, int /*Index*/) {}

void PicCartasPlayer_KeyPress(Game& /*g*/, int /*Index*/, int /*KeyAscii*/) {}

void PicCartasPlayer_KeyDown(Game& /*g*/, int /*Index*/, int /*KeyCode*/, int /*Shift*/) {}

void PicCartasPlayer_GotFocus(Game& /*g*/, int /*Index*/) {}

void PicCartasPlayer_LostFocus(Game& /*g*/, int /*Index*/) {}

void ToolbarPlayer_ButtonClick(Game& /*g*/, int /*Button*/) {}

}  // namespace poker
