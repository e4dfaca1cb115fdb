/*
 * Answers questions about the hand's phase: range and exact-value tests on Jogosessao read as a
 * number, and which player bet register the current betting level fills.
 */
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

int* playerBetRegister(GameState& s) {
  const FixedText<2>& code = s.Jogosessao;
  // Compares the code text, not its number, so "13" falls through to nullptr like any code outside
  // the five betting levels.
  if (code == kPhaseOpening) return &s.PlayerAposta1;
  if (code == kPhaseOpeningLevel2) return &s.PlayerAposta2;
  if (code == kPhaseOpeningLevel3) return &s.PlayerAposta3;
  if (code == kPhaseFinal) return &s.PlayerApostaFinal;
  if (code == kPhaseFinalLast) return &s.PlayerApostaFinal2;
  return nullptr;
}

}  // namespace poker
