#pragma once
// Racks, stacks, table piles and labels: the chip procedures of the main window.
#include <string>

namespace poker {
class Game;

// Racks and stacks.
void AdicionaFichas(Game& g, bool Poker, int Fichas);
void TrocaFichas(Game& g, bool Poker, bool Redesenha);
// Clears the table and deals both sides their starting chips.
void ReparteFichas(Game& g);
// Change made on each rack that holds chips, labels redrawn.
void tidyRacks(Game& g);

// Table piles, centre pot and labels.
void EscondePilhasMesa(Game& g);
void MostraPilhaCentro(Game& g);
void AtualizaLabels(Game& g);
std::string TextoDinheiro(Game& g, int Fichas);

// Chip moves between rack and table.
void FichasToMesa(Game& g, bool Poker, int Fichas, bool Junta);
void MesaToFichas(Game& g, bool Poker, bool Tudo);

}  // namespace poker
