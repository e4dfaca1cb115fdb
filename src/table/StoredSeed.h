#pragma once
namespace poker {
class Game;

// Advances the random seed kept in the user's settings store by one draw.
void SalvaSeed(Game& g);

}  // namespace poker
