#pragma once
namespace poker {
class Game;

// Draws or clears one side's five cards; with Anima, one by one with a
// sound and a pause.
void MostraCartas(Game& g, bool Poker, bool Aberta, bool Anima, bool Limpa);
// Draws or clears the cheat row with the next nine cards of the deck.
void MostraBaralho(Game& g, bool Aberta, bool Limpa);

}  // namespace poker
