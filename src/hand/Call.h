#pragma once
namespace poker {
class Game;

// "&P A G O": the player calls.
void CmdPago_Click(Game& g);

}  // namespace poker
