#include "state/Phase.h"

#include "state/GameState.h"

namespace poker {

namespace {

double phase(const GameState& s) { return s.Jogosessao.number(); }

}  // namespace

bool FaseDeAposta(const GameState& s) { return isOpeningRound(s) || isFinalRound(s); }

bool isOpeningRound(const GameState& s) { return phase(s) >= 10 && phase(s) < 20; }

bool isExchange(const GameState& s) { return phase(s) == 20; }

bool isFinalRound(const GameState& s) { return phase(s) >= 30 && phase(s) < 40; }

bool isShowdown(const GameState& s) { return phase(s) == 40; }

bool isBetweenHands(const GameState& s) { return phase(s) == 50; }

}  // namespace poker
