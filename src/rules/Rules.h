#pragma once
// Hand evaluation and the computer's judgement. Every function reads and
// writes the shared state of the game it is given; none moves chips, speaks
// or changes the phase.
#include <cstdint>
#include <string>
#include <string_view>

namespace poker {

class Game;

// The rank of the second card of the ace-low straight for a deck size (the
// ace with the four lowest ranks the deck holds): 5 for 52 cards up to 13 for
// 20. 0 for a deck size that has no ace-low straight.
int TopoEscadaBaixa(int NroCartas);

// One side's hand (the computer's when Poker is true) as fifteen characters:
// per card the rank as two digits "02" to "14", then the suit letter.
std::string MontaMaoNumerica(Game& g, bool Poker);

// One side's hand code: the category ("ER", "PO", "FU", "CO", "ES", "PI",
// "P2", "P1", "NN") and its key rank(s) as two digits, e.g. "ES14", "P21305".
// The hand must be sorted from the highest card down.
std::string AnalisaMao(Game& g, bool Poker);

// A hand's score: category value x 10000 + key rank x 100 + sum of the five
// ranks, under the ranking options FullxCor and TrioXEscada. The code may
// carry its padding blanks.
std::int32_t CalculaValorMao(Game& g, std::string_view CodigoMao, std::string_view MaoNumerica);

// Evaluates one side: numeric hand, code (CodigoMaoAux), category and score
// into that side's variables. Allocates nothing.
void AvaliaMao(Game& g, bool Poker);

// The computer's decision for a stage key ("CAR", "ABRE", "CUBRE1", "CUBRE2",
// "CUBRE3", "FINAL", "CUBREFINAL1", "CUBREFINAL2"), written into the key's
// register; Seed receives the temperament drawn. Any other key does nothing.
void DecidePoker(Game& g, std::string_view Chave);

// Plans the computer's draw from its hand and the Quantas deck cards from
// Baraja(Posicao) on, which it is about to receive; writes JogoAlvo, the
// category aimed at followed by the numeric cards to hold. The extra text is
// not read: the plan always comes from the hand and the coming cards.
void MelhorJogoTroca(Game& g, bool Poker, int Posicao, int Quantas, std::string_view Extra = {});

// Whether a candidate hand (numeric cards) can be reached with one exchange,
// given the working string: the five hand cards, then the coming cards.
bool JogoPossivel(Game& g, std::string_view Candidato, std::string_view MaoComTroca);

}  // namespace poker
