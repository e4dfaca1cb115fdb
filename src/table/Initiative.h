#pragma once
namespace poker {
class Game;

// The initiative arrow: towards the computer when Mao is true.
void SetaMao(Game& g, bool Mao);
// The initiative goes to the computer (true) or the player, and the arrow shows it.
void takeInitiative(Game& g, bool Poker);

}  // namespace poker
