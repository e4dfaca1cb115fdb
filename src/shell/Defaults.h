#pragma once
namespace poker {
class Game;

// The start-up defaults of every setting, with the popup menu's marks.
void IniciaPadroes(Game& g);
// Advances the random seed kept in the user's settings store by one draw.
void SalvaSeed(Game& g);

}  // namespace poker
