#include <gtest/gtest.h>

#include "state/GameState.h"
#include "state/Phase.h"

namespace poker {
namespace {

// Every question the game asks of the phase, over every code it writes, a
// phase never set, and codes it never writes (read as numbers all the same).
TEST(Phase, EachCodeAnswersItsOwnQuestions) {
  struct Case {
    const char* phase;
    bool betting, opening, exchange, final, showdown, between;
  } cases[] = {
      {"0", false, false, false, false, false, false},  {"10", true, true, false, false, false, false},
      {"11", true, true, false, false, false, false},   {"12", true, true, false, false, false, false},
      {"13", true, true, false, false, false, false},   {"19", true, true, false, false, false, false},
      {"20", false, false, true, false, false, false},  {"30", true, false, false, true, false, false},
      {"31", true, false, false, true, false, false},   {"40", false, false, false, false, true, false},
      {"50", false, false, false, false, false, true},  {"", false, false, false, false, false, false},
      {" 2", false, false, false, false, false, false}, {"5", false, false, false, false, false, false},
  };
  GameState s;
  EXPECT_FALSE(FaseDeAposta(s));  // never set: two NULs
  EXPECT_FALSE(isBetweenHands(s));
  for (const Case& c : cases) {
    s.Jogosessao = c.phase;
    EXPECT_EQ(FaseDeAposta(s), c.betting) << c.phase;
    EXPECT_EQ(isOpeningRound(s), c.opening) << c.phase;
    EXPECT_EQ(isExchange(s), c.exchange) << c.phase;
    EXPECT_EQ(isFinalRound(s), c.final) << c.phase;
    EXPECT_EQ(isShowdown(s), c.showdown) << c.phase;
    EXPECT_EQ(isBetweenHands(s), c.between) << c.phase;
  }
}

// The named codes are the texts the field holds, padded to two characters.
TEST(Phase, NamedCodesAreTheFieldsTexts) {
  GameState s;
  s.Jogosessao = kPhaseDealing;
  EXPECT_EQ(s.Jogosessao.str(), "0 ");
  for (std::string_view code : {kPhaseOpening, kPhaseOpeningLevel2, kPhaseOpeningLevel3, kPhaseOpeningLast,
                                kPhaseExchange, kPhaseFinal, kPhaseFinalLast, kPhaseShowdown,
                                kPhaseBetweenHands}) {
    s.Jogosessao = code;
    EXPECT_EQ(s.Jogosessao.str(), code);
  }
}

}  // namespace
}  // namespace poker
