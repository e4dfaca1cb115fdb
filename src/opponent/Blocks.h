#pragma once
// The steps that the computer's turns, the player's buttons and the showdown
// share, each defined once.
#include <initializer_list>
#include <string_view>

namespace poker {
class Game;

// Locks all of the player's input: exchange frame and card pictures,
// betting frame, stack pictures and rack buttons.
void TravaPlayer(Game& g);
// No further betting is possible (a rack is empty and the stakes say so).
bool ApostasFechadas(Game& g);
// The computer puts n chips on its pile; both racks are tidied, labels redrawn.
void PokerPoeFichas(Game& g, int n);
// The whole table goes to the winner (true: the computer).
void MesaParaVencedor(Game& g, bool Poker);
// Ends the hand on screen: "&Mais UMA", the message panel, phase "50".
void FimDeMao(Game& g, std::initializer_list<std::string_view> lines);
// Right after a put of the computer: when it is a raise, the raise is
// announced, the turn goes back to the player and true is returned (the
// computer's turn ends there). openingRound adds the test of ApostasFechadas;
// melody is the jingle that RetomaTrilha closes ("" for none).
bool TestaAumento(Game& g, std::string_view chave, std::string_view melody, bool openingRound);
// The opening round is over: phase "20", the first drawer draws, the
// player's exchange opens.
void ParaTroca(Game& g);
// The final round is over: phase "40" and the showdown button.
void MostraConfronto(Game& g);
// The computer folds and the player takes the table; the final round's copy
// also speaks the player's win.
void PokerDesiste(Game& g, bool finalRound);
// The player ended his turn below the computer's stake without having bet:
// every second such refusal of the game gives the computer the table.
void RecusaCobrir(Game& g, std::string_view chave, int quantia);

}  // namespace poker
