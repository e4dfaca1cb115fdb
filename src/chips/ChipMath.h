#pragma once
// The chip arithmetic of a rack, apart from any picture: the four chip
// values, the counts of a rack's stacks, and the rules that make change
// between them.
#include <array>
#include <string_view>

namespace poker {

inline constexpr int kMostChipsInStack = 30;

// One chip value with its places and names on racks and table.
struct Denominacao {
  int value;                 // 1, 5, 10, 50
  int button;                // rack button 2, 4, 6, 8 (keyed "F01" ... "F50")
  int overlay;               // index of its picture box and label: button / 2 - 1
  std::string_view caption;  // the stack label's caption
  std::string_view picture;  // chip picture in ImageListExtras
  std::string_view tag;      // a table chip's Tag
  std::string_view sound;    // effect played when the chip is laid
};

// Smallest value first.
inline constexpr std::array<Denominacao, 4> kDenominacoes = {{
    {1, 2, 0, "01", "Ficha1", "1", "FICHAS_1"},
    {5, 4, 1, "05", "Ficha5", "5", "FICHAS_5"},
    {10, 6, 2, "10", "Ficha10", "10", "FICHAS_10"},
    {50, 8, 3, "50", "Ficha50", "50", "FICHAS_50"},
}};

// The denomination of a rack button index; nullptr for any other button.
const Denominacao* denominationOfButton(int button);

// The chips in a rack's four stacks, or a number of chips split by value.
struct StackCounts {
  int c1 = 0;
  int c5 = 0;
  int c10 = 0;
  int c50 = 0;

  int value() const { return c1 + 5 * c5 + 10 * c10 + 50 * c50; }
  int& of(int value);
  int of(int value) const;
  bool operator==(const StackCounts&) const = default;
};

// Splits a number of chips greedily, largest chip first (fewest chips).
StackCounts greedySplit(int chips);

// The change-making rules of a rack redraw, in order: small chips at hand,
// no stack past 30. Keeps the value.
void makeChange(StackCounts& c);

// Tidies a rack after chips came back from the table: carries upward while a
// stack is over 30, breaks fifties while more than 30 remain, then balances
// the stacks. Keeps the value; every stack ends within 0 to 30 whenever the
// value fits in a rack (1,980 chips).
void tidyStacks(StackCounts& c);

// Takes `chips` worth out of a rack as a bet takes them: fifties, tens and
// fives largest first, a short stack given whole with the missing chips
// asked of the next smaller value, then the ones, breaking a five, a ten or a
// fifty each time the 1-stack is empty.
struct Taking {
  StackCounts left;     // what stays in the rack
  StackCounts taken;    // the chips that left it
  bool short5 = false;  // a stack that ran short of its part (given whole)
  bool short10 = false;
  bool short50 = false;
  bool fiftyBroken = false;  // a fifty broken for ones: it refills the emptied ten and five stacks
};
Taking takeChips(StackCounts rack, int chips);

}  // namespace poker
