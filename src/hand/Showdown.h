#pragma once
namespace poker {
class Game;

// Both hands evaluated and compared; the winner takes the table, a tie
// leaves it for a replay; a decided showdown that empties a rack ends the game.
void ConfrontarJogos(Game& g);

}  // namespace poker
