#pragma once
namespace poker {
class Game;

// The computer's first move of a betting round when it holds the initiative.
void PokerAbreAposta(Game& g);
// The computer's answer in the opening round (phases "10" to "13").
void PokerVezAbertura(Game& g);

}  // namespace poker
