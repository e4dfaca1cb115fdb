#pragma once
// Small steps that the player's buttons share.
namespace poker {
class Game;

// The player's chips join his pile on the table.
void reBet(Game& g, int Fichas);
// The player's whole pile goes back into his rack.
void takeBackPile(Game& g);
// Change made on the player's rack (when it holds chips), labels redrawn.
void tidyPlayerRack(Game& g);

}  // namespace poker
