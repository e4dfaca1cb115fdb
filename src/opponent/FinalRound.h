#pragma once
namespace poker {
class Game;

// The computer's answer in the final round (phases "30" and "31").
void PokerVezFinal(Game& g);

}  // namespace poker
