/*
 * Pins the state's value types on concrete inputs: fixed-width texts that start as NULs, pad with
 * blanks and cut to width; the number read from a text's leading digits; cells that read as zero
 * until assigned; halves rounded to even; a fresh game state; and the image lists' card and stack
 * keys.
 */
#include <gtest/gtest.h>

#include "state/GameState.h"
#include "state/ImageLists.h"
#include "state/Types.h"

namespace poker {
namespace {

TEST(FixedText, PadsCutsAndStartsWithNuls) {
  FixedText<2> phase;
  EXPECT_TRUE(phase.neverSet());
  EXPECT_EQ(phase.str(), std::string(2, '\0'));
  EXPECT_EQ(phase.number(), 0);

  // The number 0 is written as its text padded with a blank to width 2, and the field then
  // compares equal to the unpadded "0".
  phase = 0;
  EXPECT_EQ(phase.str(), "0 ");
  EXPECT_EQ(phase.number(), 0);
  EXPECT_TRUE(phase == "0");
  EXPECT_FALSE(phase.neverSet());

  // A longer text keeps only its first two characters.
  phase = "123";
  EXPECT_EQ(phase.str(), "12");
  FixedText<6> code("P2");
  EXPECT_EQ(code.str(), "P2    ");
  EXPECT_EQ(code.trimmed(), "P2");
}

TEST(LeadingNumber, ReadsLeadingDigitsSkippingBlanks) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {{"10", 10}, {" 31", 31}, {"0 ", 0}, {"", 0},       {"ab", 0},
               {"1 3", 13}, {"12x5", 12}, {"-4", -4}, {"2.5", 2.5}, {"\0\0", 0}};
  // Blanks between digits are skipped, so "1 3" reads 13; reading stops at any other character, as
  // "12x5" gives 12.
  for (const Case& c : cases) EXPECT_EQ(leadingNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(Dynamic, EmptyReadsAsZeroUntilAssigned) {
  Dynamic<bool> cell;
  EXPECT_TRUE(cell.empty());
  EXPECT_FALSE(cell);
  cell = false;
  EXPECT_FALSE(cell.empty());
  EXPECT_FALSE(cell);
  cell = !cell;
  EXPECT_TRUE(cell);
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double x;
    long long rounded;
  } cases[] = {{0, 0},     {0.4, 0}, {0.5, 0}, {1.5, 2},   {2.5, 2},
               {3.5, 4},   {2.6, 3}, {-0.5, 0}, {-1.5, -2}, {7, 7}};
  for (const Case& c : cases) EXPECT_EQ(roundHalfEven(c.x), c.rounded) << c.x;
}

TEST(GameState, StartsWithZeroValuesAndEmptyCells) {
  GameState s;
  EXPECT_EQ(s.NroCartas, 0);
  EXPECT_EQ(s.Seed, 0.0F);
  EXPECT_TRUE(s.Carregando.empty());
  EXPECT_TRUE(s.RecusaPlayer.empty());
  EXPECT_TRUE(s.Jogosessao.neverSet());
  EXPECT_TRUE(s.Baraja[1].neverSet());
}

TEST(ImageLists, CardTagsFollowTheFixedOrder) {
  // A name outside the deck, such as "FRENTE", gives tag 0.
  EXPECT_EQ(CardTag("AC"), 1);
  EXPECT_EQ(CardTag("AD"), 2);
  EXPECT_EQ(CardTag("2T"), 52);
  EXPECT_EQ(CardTag("FRENTE"), 0);
  // Both numbers are written with two zero-filled digits.
  EXPECT_EQ(StackKey(5, 7), "F05_07");
  EXPECT_EQ(StackKey(50, 0), "F50_00");
}

}  // namespace
}  // namespace poker
