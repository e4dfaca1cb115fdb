#pragma once
namespace poker {
class Game;

// The initiative arrow: towards the computer when Mao is true.
void SetaMao(Game& g, bool Mao);

}  // namespace poker
