#include "opponent/Blocks.h"

#include "state/Game.h"

namespace poker {

void TravaPlayer(Game& /*g*/) {}

bool ApostasFechadas(Game& /*g*/) { return false; }

void PokerPoeFichas(Game& /*g*/, int /*n*/) {}

void MesaParaVencedor(Game& /*g*/, bool /*Poker*/) {}

void SomFimDeMao(Game& /*g*/, std::string_view /*melody*/, std::string_view /*closeAction*/) {}

void FimDeMao(Game& /*g*/, std::initializer_list<std::string_view> /*lines*/) {}

void TocaVinheta(Game& /*g*/, std::string_view /*melody*/) {}

void RetomaTrilha(Game& /*g*/, std::string_view /*melody*/) {}

void TocaCobertura(Game& /*g*/) {}

bool TestaAumento(Game& /*g*/, std::string_view /*chave*/, std::string_view /*melody*/, bool /*openingRound*/) { return false; }

void ParaTroca(Game& /*g*/) {}

void MostraConfronto(Game& /*g*/) {}

void PokerDesiste(Game& /*g*/, bool /*finalRound*/) {}

void RecusaCobrir(Game& /*g*/, std::string_view /*chave*/, int /*quantia*/) {}

}  // namespace poker
