#pragma once
namespace poker {
class Game;

// "Salvar" and "Carregar": the settings to and from a file of the player's.
void MnuSalvar_Click(Game& g);
void MnuCarregar_Click(Game& g);

}  // namespace poker
