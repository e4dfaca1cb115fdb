#pragma once
namespace poker {
class Game;

// The computer's exchange of cards (phase "20").
void TrocaCartasPoker(Game& g);

}  // namespace poker
