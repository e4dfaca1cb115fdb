/*
 * Tests how MelhorJogoTroca picks the hand one exchange can reach and stores it in s.JogoAlvo, and
 * how JogoPossivel judges a single candidate hand. Each case deals a hand with deal and puts the
 * coming cards into s.Baraja with stack. It then plans from a deck slot and a card count. A target
 * is a two-letter code followed by its cards, each written as a two-digit rank and a suit letter.
 * The fixture's settings match the start-up defaults, and cases override them where the rules
 * under test depend on them.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "Hands.h"
#include "rules/Rules.h"

namespace poker::testing {
namespace {

// The rule settings here are the ones IniciaPadroes applies at start-up, so only cases that set
// other values differ from a real first game.
class DrawPlanTest : public GameFixture {
 protected:
  DrawPlanTest() {
    s.NroCartas = 52;
    s.QuantasCartas = 4;
    s.FullxCor = false;
    s.TrioXEscada = true;
  }
};

TEST_F(DrawPlanTest, TargetsTheBestHandOneExchangeReaches) {
  struct Case {
    const char* label;
    const char* hand;
    const char* coming;  // deck cards from the first replacement on, in drawing order
    const char* target;
    // These defaults repeat the fixture's values, so most cases list only a label, a hand, the
    // coming cards and a target.
    int deck = 52;
    int quantas = 4;
    bool fullxCor = false;
    bool trioXEscada = true;
  } cases[] = {
      {"straight flush with the first coming card", "9C 8C 7C 6C 2P", "DC", "ER10C09C08C07C06C"},
      {"the same card second comes too late for every hand it makes", "9C 8C 7C 6C 2P", "3T DC",
       "NN09C08C07C06C02P"},
      {"the ace-low straight flush ends with its ace", "KD 5C 4C 3C 2C", "AC", "ER05C04C03C02C14C"},
      {"four of a kind before three", "8C 8D 8P 3T 2C", "8T", "PO08C08D08P08T"},
      {"flush before full house", "KC KD KP 5C 5D", "9C 7C 3C", "CO13C09C07C05C03C"},
      {"full house before flush with Full Mata Cor", "KC KD KP 5C 5D", "9C 7C 3C",
       "FU05C05D13C13D13P", 52, 4, true},
      {"three before straight with Trio Mata Escada", "8T 7C 7D 7P 6T", "5D 4P", "PI07C07D07P"},
      {"straight before three without it", "8T 7C 7D 7P 6T", "5D 4P", "ES08T07C06T05D04P", 52, 4,
       false, false},
      {"a straight takes the coming card of a rank", "9C 8D 7P 6T 2C", "9T 5P",
       "ES09T08D07P06T05P"},
      {"and tries no other card when that fails", "9C 8D 7P 6T 2C", "5P KC 9T", "P109C09T"},
      {"two pair: the second pair found, then the first", "KC KD 5P 5T 2C", "9C", "P205P05T13C13D"},
      {"one pair with a coming card", "AC QD 9P 6T 3C", "2D 9T", "P109P09T"},
      {"a pair of coming cards only while five may be changed", "KC 9D 7P 4T 2C", "AD AP",
       "NN13C09D07P04T02C"},
      {"a pair of coming cards with five to change", "KC 9D 7P 4T 2C", "AD AP", "P114D14P", 52, 5},
      {"nothing reachable keeps the hand", "KC 9D 7P 4T 2C", "QD 8C 3P", "NN13C09D07P04T02C"},
      {"the ace-low straight of 48 cards", "KC 6C 5D 4P 3T", "AD", "ES06C05D04P03T14D", 48},
      {"the ace-low straight of 44 cards", "KC 7C 6D 5P 4T", "AD", "ES07C06D05P04T14D", 44},
      {"no ace-low straight from a rank the deck lacks", "KC 6C 5D 4P 3T", "AD",
       "NN13C06C05D04P03T"},
      {"20 cards: the straight flush", "AC AD KC QC JC", "DC", "ER14C13C12C11C10C", 20},
      {"20 cards: a coming king before the hand's", "AC AD KC QC JC", "KD DC", "ES14C13D12C11C10C",
       20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Every field is written back on each pass, because s is shared by all the cases and would
    // otherwise carry the previous case's rule settings.
    s.NroCartas = static_cast<std::uint8_t>(c.deck);
    s.QuantasCartas = static_cast<std::uint8_t>(c.quantas);
    s.FullxCor = c.fullxCor;
    s.TrioXEscada = c.trioXEscada;
    deal(s.CartasPoker, c.hand);
    // The coming cards always start at slot 11, and the count tells the planner how many slots it
    // may read from there.
    const int count = stack(s, 11, c.coming);
    // The true argument plans the computer's hand, CartasPoker. With 9C 8C 7C 6C 2P and coming 3T
    // DC, the straight flush keeps four cards and so changes one. That one change brings 3T, not
    // DC, so the target is NN with the hand unchanged.
    MelhorJogoTroca(game, true, 11, count);
    EXPECT_EQ(s.JogoAlvo, c.target);
  }
}

TEST_F(DrawPlanTest, ReadsTheComingCardsFromTheGivenPosition) {
  deal(s.CartasPoker, "9C 8C 7C 6C 2P");
  stack(s, 11, "DC QT JD 5C");  // the player's three replacements, then the computer's
  // Reading one card from slot 14 sees only 5C, so the straight flush ends at the five and never
  // uses the DC in slot 11.
  MelhorJogoTroca(game, true, 14, 1);
  EXPECT_EQ(s.JogoAlvo, "ER09C08C07C06C05C");
}

TEST_F(DrawPlanTest, PlansEitherSide) {
  deal(s.CartasPoker, "KC 9D 7P 4T 2C");
  deal(s.CartasPlayer, "QC QD 7C 4D 2D");
  stack(s, 11, "3P");
  // With false, the player's hand is planned, and its pair of queens becomes the target.
  MelhorJogoTroca(game, false, 11, 1);
  EXPECT_EQ(s.JogoAlvo, "P112C12D");
}

TEST_F(DrawPlanTest, TwentyCardsReadToTheDecksLastCard) {
  // The player changed five; the computer's five come from slots 16 to 20
  // and make a straight flush on their own.
  s.NroCartas = 20;
  deal(s.CartasPoker, "AD AP KD QP JT");
  stack(s, 16, "KC QC JC DC AC");
  s.QuantasCartas = 5;
  // With five changeable, all five coming cards can be taken, and they form the straight flush.
  MelhorJogoTroca(game, true, 16, 5);
  EXPECT_EQ(s.JogoAlvo, "ER14C13C12C11C10C");
  s.QuantasCartas = 4;
  // With four changeable, the plan keeps AD AP KD and takes KC as the first replacement, giving
  // two pair.
  MelhorJogoTroca(game, true, 16, 5);
  EXPECT_EQ(s.JogoAlvo, "P213D13C14D14P");
}

TEST_F(DrawPlanTest, NeverReadsPastTheDeck) {
  deal(s.CartasPoker, "KC KD 7P 4T 2C");
  s.Baraja[52] = "KP";
  // Slot 52 is the last card of a 52-card deck, so only KP is read despite the count of 5. KP
  // joins the hand's kings as three of a kind.
  MelhorJogoTroca(game, true, 52, 5);
  EXPECT_EQ(s.JogoAlvo, "PI13C13D13P");
}

TEST_F(DrawPlanTest, ACandidateIsPossibleWhenItsComingCardsLeaveRoomForItsHandCards) {
  // The working string holds the five hand cards followed by the five coming cards in drawing
  // order.
  const std::string working =
      "13C09D07P04T02C"
      "14D14P12C05T03D";
  struct Case {
    const char* candidate;
    int quantas;
    bool possible;
  } cases[] = {
      {"13C09D07P04T02C", 4, true},  // hand cards only
      {"", 4, true},
      {"15X14D", 4, true},           // a card not found counts as a hand card
      {"13C09D07P04T14D", 4, true},  // four hand cards and the first coming card
      {"13C09D07P04T14P", 4, false},
      {"13C09D07P14P", 4, true},
      {"13C09D07P12C", 4, false},
      {"13C09D12C", 4, true},
      {"13C09D05T", 4, false},
      {"13C05T", 4, true},
      {"13C03D", 4, false},     // the fifth coming card leaves room for no hand card
      {"13C14D03D", 4, false},  // the deepest coming card counts
      {"14D14P", 4, false},     // coming cards only: all five must be changeable
      {"14D14P", 5, true},
      {"14D14P12C05T03D", 5, true},
  };
  for (const Case& c : cases) {
    s.QuantasCartas = static_cast<std::uint8_t>(c.quantas);
    // Using a coming card at depth k means changing k cards, which leaves room for 5 − k hand
    // cards. 12C is third, so it leaves two: 13C09D12C fits, while 13C09D07P12C does not. A
    // candidate made only of coming cards needs all five to be changeable.
    EXPECT_EQ(JogoPossivel(game, c.candidate, working), c.possible)
        << '"' << c.candidate << "\" with " << c.quantas;
  }
}

}  // namespace
}  // namespace poker::testing
