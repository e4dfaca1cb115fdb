#pragma once
namespace poker {
class Game;

// "Nova": the new-game settings and a fresh table.
void MnuNova_Click(Game& g);
// The last steps of a new game and of a load: the window's size, the
// player's name label, both racks dealt afresh, the deck rebuilt.
void RefazMesa(Game& g);

}  // namespace poker
