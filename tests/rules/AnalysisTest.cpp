/*
 * Checks the hand analysis of the rules against dealt hands: the two-letter category code with its
 * key ranks, the numeric form of each side's cards, the integer score that ranks hands at a
 * showdown, and the top rank of the ace-low straight for each deck size. Each test deals cards
 * written as text into one side's slots through the fixture, calls the rules functions on the
 * fixture's game, and reads back the strings or the score they leave in the state. Two tests walk
 * every five-card hand of a deck, so AvaliaMao and AnalisaMao run millions of times there.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "GameFixture.h"
#include "Hands.h"
#include "rules/Rules.h"

namespace poker::testing {
namespace {

// Deck sizes fall by four cards, one rank at a time. TopoEscadaBaixa gives 5 + (52 - deck) / 4 for
// each, so 36 cards give an ace-low straight topped by 9.
constexpr std::array<int, 9> kDeckSizes{52, 48, 44, 40, 36, 32, 28, 24, 20};

class HandTest : public GameFixture {
 protected:
  // These are the start-up options. With them the scores order the categories as kCategories lists
  // them: a flush beats a full house, and three of a kind beats a straight.
  HandTest() {
    s.NroCartas = 52;
    s.FullxCor = false;
    s.TrioXEscada = true;
  }
  // code() deals to the computer's side and returns the code without scoring. score() deals to the
  // player's side and reads the score that AvaliaMao leaves in ValorPlayer.
  std::string code(std::string_view cards) {
    deal(s.CartasPoker, cards);
    return AnalisaMao(game, true);
  }
  std::int32_t score(std::string_view cards) {
    deal(s.CartasPlayer, cards);
    AvaliaMao(game, false);
    return s.ValorPlayer;
  }
};

TEST_F(HandTest, NumericHandKeepsTheSlotsOfEachSide) {
  deal(s.CartasPoker, "AC DT 7D 3P 2C");
  deal(s.CartasPlayer, "KP KT QD 9C 4T");
  // Each card becomes a two-digit rank and its suit letter, in dealt order. The ace reads 14 and D
  // is the ten, so "AC DT" gives "14C10T".
  EXPECT_EQ(MontaMaoNumerica(game, true), "14C10T07D03P02C");
  EXPECT_EQ(MontaMaoNumerica(game, false), "13P13T12D09C04T");
}

// A code is the category and its key rank. Two pair carries both pair ranks, higher first, so
// K-K-5-5 gives "P21305" whichever pair is dealt first. An ace-low straight keys on the ace, 14.
TEST_F(HandTest, CodesNameTheCategoryAndItsKeyRanks) {
  struct Case {
    int deck;
    const char* cards;
    const char* code;
  } cases[] = {
      {52, "AC KC QC JC DC", "ER14"},
      {52, "9D 8D 7D 6D 5D", "ER09"},
      {52, "5P 4P 3P 2P AP", "ER14"},
      {52, "9C 9D 9P 9T 2C", "PO09"},
      {52, "2C 2D 2P 2T AC", "PO02"},
      {52, "7C 7D 7P 4T 4C", "FU07"},
      {52, "4C 4D 4P AT AC", "FU04"},
      {52, "KC 9C 7C 4C 2C", "CO13"},
      {52, "AC KD QP JT DC", "ES14"},
      {52, "AC 5D 4P 3T 2C", "ES14"},
      {52, "6C 5D 4P 3T 2C", "ES06"},
      {52, "7C 7D 7P 4T 2C", "PI07"},
      {52, "KC KD 5P 5T 3C", "P21305"},
      {52, "5C 5D KP KT 3C", "P21305"},
      {52, "AC AD KP QT JC", "P114"},
      {52, "AC KD QP JT 9C", "NN14"},
      {52, "KC JD 8P 5T 3C", "NN13"},
      {52, "AC 6D 5P 4T 3C", "NN14"},
      {52, "9C 7D 5P 3T 2C", "NN09"},
      {48, "AC 6D 5P 4T 3C", "ES14"},
      {44, "AC 7D 6P 5T 4C", "ES14"},
      {20, "AC KD QP JT DC", "ES14"},
      {20, "AC KC QC JC DC", "ER14"},
      // A deck size outside the table has no ace-low straight.
      {50, "AC 5D 4P 3T 2C", "NN14"},
  };
  for (const Case& c : cases) {
    s.NroCartas = static_cast<std::uint8_t>(c.deck);
    EXPECT_EQ(code(c.cards), c.code) << c.cards << " with " << c.deck << " cards";
  }
}

TEST_F(HandTest, AceHighAndAceLowStraightsInEveryDeckSize) {
  for (int deck : kDeckSizes) {
    s.NroCartas = static_cast<std::uint8_t>(deck);
    const int top = TopoEscadaBaixa(deck);
    EXPECT_EQ(top, 5 + (52 - deck) / 4);
    // Ace-low: the ace and the deck's four lowest ranks.
    std::string mixed = "AC";
    std::string suited = "AT";
    // The ace is the fifth card of each run here, so the four ranks from top downwards complete
    // it. With 48 cards that is A-6-5-4-3.
    for (int r = top; r > top - 4; --r) {
      mixed += std::string(" ") + rankLetter(r) + (r % 2 ? 'D' : 'P');
      suited += std::string(" ") + rankLetter(r) + 'T';
    }
    SCOPED_TRACE(std::to_string(deck) + " cards: " + mixed);
    EXPECT_EQ(code("AC KD QP JT DC"), "ES14");
    EXPECT_EQ(code("AP KP QP JP DP"), "ER14");
    EXPECT_EQ(code(mixed), "ES14");
    EXPECT_EQ(code(suited), "ER14");
    // The ace with the four ranks one higher is no straight.
    if (top + 1 < 13) {
      std::string higher = "AC";
      for (int r = top + 1; r > top - 3; --r) higher += std::string(" ") + rankLetter(r) + 'D';
      EXPECT_EQ(code(higher), "NN14") << higher;
    }
  }
  // A deck size outside kDeckSizes has no ace-low top, so the result is 0.
  EXPECT_EQ(TopoEscadaBaixa(0), 0);
  EXPECT_EQ(TopoEscadaBaixa(50), 0);
}

// From the cases, a score is category value × 1,000,000 + first field × 10,000 + key rank × 100 +
// the sum of the five ranks. K-K-5-5-3 gives 2,000,000 + 18 × 10,000 + 1,300 + 39 = 2,181,339, and
// K-J-8-5-3 gives 1,300 + 40 = 1,340. Each option only swaps the values of its two categories:
// trips 4 and straight 3 or the reverse, and flush 6 and full house 5 or the reverse.
TEST_F(HandTest, ScoresJoinCategoryValueKeyRankAndSumOfRanks) {
  struct Case {
    bool fullxCor;
    bool trioXEscada;
    const char* cards;
    std::int32_t score;
  } cases[] = {
      {false, true, "KC JD 8P 5T 3C", 1340},    {false, true, "9C 7D 5P 3T 2C", 926},
      {false, true, "AC AD KP QT JC", 1141464}, {false, true, "KC KD 5P 5T 3C", 2181339},
      {false, true, "QC QD JP JT 2C", 2231248}, {false, true, "3C 3D 2P 2T 4C", 2050314},
      {false, true, "2C 2D 2P 4T 3C", 4000213}, {false, false, "2C 2D 2P 4T 3C", 3000213},
      {false, true, "AC 5D 4P 3T 2C", 3001428}, {false, false, "AC 5D 4P 3T 2C", 4001428},
      {false, true, "KC QD JP DT 9C", 3001355}, {false, true, "AC KD QP JT DC", 3001460},
      {false, true, "KC 9C 7C 4C 2C", 6001335}, {true, true, "KC 9C 7C 4C 2C", 5001335},
      {false, true, "AC AD AP KT KC", 5001468}, {true, true, "AC AD AP KT KC", 6001468},
      {false, true, "9C 9D 9P 9T 2C", 7000938}, {false, true, "AC KC QC JC DC", 8001460},
      {false, true, "5P 4P 3P 2P AP", 8001428},
  };
  for (const Case& c : cases) {
    s.FullxCor = c.fullxCor;
    s.TrioXEscada = c.trioXEscada;
    EXPECT_EQ(score(c.cards), c.score)
        << c.cards << " FullxCor " << c.fullxCor << " TrioXEscada " << c.trioXEscada;
  }
}

// The code is read as padded to six characters. An unknown category adds no category value, so
// "XX09" scores like "NN09": 926.
TEST_F(HandTest, ScoreReadsThePaddedCodeAndTheNumericHand) {
  EXPECT_EQ(CalculaValorMao(game, "P21305", "13C13D05P05T03C"), 2181339);
  EXPECT_EQ(CalculaValorMao(game, "NN13  ", "13C11D08P05T03C"), 1340);
  EXPECT_EQ(CalculaValorMao(game, "XX09  ", "09C07D05P03T02C"), 926);  // unknown counts as nothing
}

TEST_F(HandTest, ShowdownPairsCompareAsTheRankingOptionsSay) {
  struct Case {
    bool fullxCor;
    bool trioXEscada;
    const char* poker;
    const char* player;
    int winner;  // 1 the computer, -1 the player, 0 a tie
  } cases[] = {
      {false, true, "KC 9C 7C 4C 2C", "AC AD AP KT KC", 1},  // flush over full house
      {true, true, "KC 9C 7C 4C 2C", "AC AD AP KT KC", -1},
      {false, true, "2C 2D 2P 4T 3C", "AC KD QP JT DC", 1},  // three twos over a straight
      {false, false, "2C 2D 2P 4T 3C", "AC KD QP JT DC", -1},
      {false, true, "AC 5D 4P 3T 2C", "KC QD JP DT 9C", 1},  // the ace-low straight keys 14
      {false, true, "AC 5D 4P 3T 2C", "AP KD QP JT DC", -1},
      {false, true, "KC KD 5P 5T 3C", "QC QD JP JT 2C", -1},  // two pair: sum of the pairs first
      {false, true, "9C 9D AP 4T 2C", "9P 9T KD 5C 2D", 0},   // same pair, same sum: a tie
      {false, true, "AC 7D 5P 4T 3C", "KP QT JD 9C 8D", 1},   // nothing: the highest card first
      {false, true, "7C 7D KP 4T 2C", "AP KT QD JC 9D", 1},   // any pair beats nothing
  };
  for (const Case& c : cases) {
    s.FullxCor = c.fullxCor;
    s.TrioXEscada = c.trioXEscada;
    deal(s.CartasPoker, c.poker);
    deal(s.CartasPlayer, c.player);
    AvaliaMao(game, true);
    AvaliaMao(game, false);
    // This is the sign of the score difference: 1 when the computer's score is higher, -1 when the
    // player's is, and 0 when they are equal.
    const int winner = (s.ValorPoker > s.ValorPlayer) - (s.ValorPoker < s.ValorPlayer);
    EXPECT_EQ(winner, c.winner) << c.poker << " against " << c.player;
  }
}

TEST_F(HandTest, EvaluationLeavesBothSidesAndThePlayersCodeLast) {
  deal(s.CartasPoker, "KC KD 5P 5T 3C");
  deal(s.CartasPlayer, "7C 7D 7P 4T 2C");
  // Each call fills its own side's numeric hand, category and score, but CodigoMaoAux is shared.
  // After the player's call it holds the player's code, padded to six with spaces.
  AvaliaMao(game, true);
  EXPECT_EQ(s.CodigoMaoAux.str(), "P21305");
  AvaliaMao(game, false);
  EXPECT_EQ(s.NumerosPoker, "13C13D05P05T03C");
  EXPECT_EQ(s.NumerosPlayer, "07C07D07P04T02C");
  EXPECT_EQ(s.JogoPoker.str(), "P2");
  EXPECT_EQ(s.JogoPlayer.str(), "PI");
  EXPECT_EQ(s.CodigoMaoAux.str(), "PI07  ");
  EXPECT_EQ(s.ValorPoker, 2181339);
  // 7-7-7-4-2 with TrioXEscada on scores 4 × 1,000,000 + 7 × 100 + 27.
  EXPECT_EQ(s.ValorPlayer, 4000727);
}

// Every hand of a deck, cards taken in the deck's fixed order, which is the
// order of a sorted hand. Kept to plain loops: it runs millions of times.
template <typename Visit>
void everyHand(GameState& s, int deck, Visit visit) {
  // Only the first `deck` cards of the fixed order are used. Slots 1 to 5 of the computer's hand
  // are rewritten in place, so each visit() reads the current five cards.
  Carta cards[52];
  for (int i = 0; i < 52; ++i) cards[i] = kImageListBarajas[i];
  Carta* hand = s.CartasPoker.data();
  for (int a = 0; a < deck; ++a) {
    hand[1] = cards[a];
    for (int b = a + 1; b < deck; ++b) {
      hand[2] = cards[b];
      for (int c = b + 1; c < deck; ++c) {
        hand[3] = cards[c];
        for (int d = c + 1; d < deck; ++d) {
          hand[4] = cards[d];
          for (int e = d + 1; e < deck; ++e) {
            hand[5] = cards[e];
            visit();
          }
        }
      }
    }
  }
}

// In the order of their scores with the start-up options.
constexpr char kCategories[9][3] = {"ER", "PO", "CO", "FU", "PI", "ES", "P2", "P1", "NN"};

TEST_F(HandTest, EveryHandOfTheFullDeckCountsInItsCategoryAndScoresInItsBand) {
  // Slot 9 counts any category code missing from kCategories, and the expected count there is 0.
  int count[10] = {};
  std::int32_t lowest[10];
  std::int32_t highest[10] = {};
  for (std::int32_t& v : lowest) v = INT32_MAX;
  everyHand(s, 52, [&] {
    AvaliaMao(game, true);
    const char* category = s.JogoPoker.view().data();
    int i = 0;
    while (i < 9 && !(kCategories[i][0] == category[0] && kCategories[i][1] == category[1])) ++i;
    const std::int32_t score = s.ValorPoker;
    ++count[i];
    if (score < lowest[i]) lowest[i] = score;
    if (score > highest[i]) highest[i] = score;
  });
  // These counts add up to 2,598,960, every choice of five cards from 52.
  const int expected[10] = {40, 624, 5108, 3744, 54912, 10200, 123552, 1098240, 1302540, 0};
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(count[i], expected[i]) << (i < 9 ? kCategories[i] : "other");
  // Each category's scores lie wholly above the next one's.
  for (int i = 0; i + 1 < 9; ++i) {
    // The comparison is strict: no hand of a category may score as low as the best hand of the
    // next one.
    EXPECT_GT(lowest[i], highest[i + 1]) << kCategories[i] << " over " << kCategories[i + 1];
  }
  EXPECT_EQ(highest[0], 8001460);  // A-K-Q-J-10 of one suit
  // 7 × 100 + (7 + 5 + 4 + 3 + 2) = 721.
  EXPECT_EQ(lowest[8], 721);       // 7-5-4-3-2
}

TEST_F(HandTest, SmallerDecksHaveOneStraightPerRunOfRanksAndTheAceLowOne) {
  for (int deck : {36, 32, 28, 24, 20}) {
    s.NroCartas = static_cast<std::uint8_t>(deck);
    int straights = 0;
    int straightFlushes = 0;
    everyHand(s, deck, [&] {
      const std::string c = AnalisaMao(game, true);
      straights += c.starts_with("ES");
      straightFlushes += c.starts_with("ER");
    });
    // Ranks from `lowest` to the ace; with 20 cards the ace-low run is the ace-high one.
    const int lowest = 2 + (52 - deck) / 4;
    const int runs = (14 - lowest - 3) + (deck > 20 ? 1 : 0);
    // A run of ranks has 4^5 = 1,024 suit choices. The 4 choices of one suit are straight flushes,
    // which leaves 1,020 straights.
    EXPECT_EQ(straights, runs * 1020) << deck << " cards";
    EXPECT_EQ(straightFlushes, runs * 4) << deck << " cards";
  }
}

}  // namespace
}  // namespace poker::testing
