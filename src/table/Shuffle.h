#pragma once
namespace poker {
class Game;

// The shuffle: the shuffle window, the next opponent face, the random swaps.
void Barajar(Game& g, int Numero);
void ProximaCara(Game& g);
// Five cards to each side, in blocks, by the parity of the hand number.
void DarCartas(Game& g);
// Sorts one hand from the highest card down, by the cards' picture tags.
void OrdenaMao(Game& g, bool Poker);

// The shuffle window FrmBarajando.
void FrmBarajando_Form_Load(Game& g);
void FrmBarajando_Timer1_Timer(Game& g);

}  // namespace poker
