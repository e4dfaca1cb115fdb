#pragma once
namespace poker {
class Game;

// The start-up defaults of every setting, with the popup menu's marks.
void IniciaPadroes(Game& g);

}  // namespace poker
