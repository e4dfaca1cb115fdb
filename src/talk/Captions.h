#pragma once
#include <string_view>

namespace poker {
class Game;

// Writes one side's three caption labels for a situation key and an amount.
void MostraLeyenda(Game& g, bool Poker, std::string_view Chave, int Valor = 0);

}  // namespace poker
