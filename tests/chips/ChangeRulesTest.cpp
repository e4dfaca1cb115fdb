// The change a rack redraw makes, compared rack by rack with the rules read
// as a table: each rule in its turn, the first alternative whose condition
// holds carried out.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "ChipFixture.h"
#include "chips/Chips.h"

namespace poker::testing {
namespace {

// Ones, fives, tens, fifties.
using Rack = std::array<int, 4>;

int at(int chip) { return chip == 1 ? 0 : chip == 5 ? 1 : chip == 10 ? 2 : 3; }

// "c10 > 4" is {10, '>', 4}.
struct Condition {
  int chip;
  char op;
  int bound;
  bool holds(const Rack& r) const {
    const int n = r[static_cast<std::size_t>(at(chip))];
    return op == '=' ? n == bound : op == '<' ? n < bound : n > bound;
  }
};
using Conditions = std::vector<Condition>;  // all must hold; none: always

bool holds(const Conditions& all, const Rack& r) {
  for (const Condition& c : all)
    if (!c.holds(r)) return false;
  return true;
}

struct Alternative {
  Conditions when;
  Rack change;          // added to ones, fives, tens, fifties
  bool repeats = false; // carried out for as long as its condition holds
};

struct Rule {
  bool repeats;  // "while": again for as long as the rule applies and an alternative holds
  Conditions applies;
  std::vector<Alternative> alternatives;
};

const std::vector<Rule>& rules() {
  static const std::vector<Rule> table = {
      {false, {{1, '=', 0}},
       {{{{5, '>', 4}}, {10, -2, 0, 0}},
        {{{10, '>', 4}}, {10, 2, -2, 0}},
        {{{50, '>', 0}}, {15, 3, 2, -1}},
        {{{10, '>', 0}}, {5, 1, -1, 0}},
        {{{5, '>', 0}}, {5, -1, 0, 0}}}},
      {true, {{1, '>', 20}},
       {{{{5, '<', 20}}, {-10, 2, 0, 0}},
        {{{10, '<', 5}}, {-10, 0, 1, 0}}}},
      {false, {{5, '=', 0}},
       {{{{10, '>', 7}}, {0, 10, -5, 0}},
        {{{50, '>', 2}}, {0, 10, 5, -2}},
        {{{50, '>', 0}}, {0, 10, 0, -1}},
        {{{10, '>', 0}}, {0, 2, -1, 0}, true}}},
      {false, {{5, '<', 10}},
       {{{{50, '>', 0}}, {0, 10, 0, -1}},
        {{{10, '>', 7}}, {0, 10, -5, 0}},
        {{{10, '>', 5}}, {0, 6, -3, 0}},
        {{{10, '>', 3}}, {0, 4, -2, 0}},
        {{{10, '>', 0}}, {0, 2, -1, 0}}}},
      {true, {{5, '>', 20}},
       {{{{10, '<', 10}}, {0, -10, 5, 0}},
        {{{50, '<', 5}}, {0, -10, 0, 1}}}},
      {false, {{10, '=', 0}},
       {{{{50, '>', 2}}, {0, 0, 10, -2}},
        {{{50, '>', 0}}, {0, 0, 5, -1}}}},
      {false, {{10, '<', 10}},
       {{{{50, '>', 2}}, {0, 0, 10, -2}},
        {{{50, '>', 0}}, {0, 0, 5, -1}}}},
      {true, {{10, '>', 20}, {50, '<', 5}},
       {{{}, {0, 0, -10, 2}}}},
  };
  return table;
}

void add(Rack& r, const Rack& change) {
  for (std::size_t i = 0; i < r.size(); ++i) r[i] += change[i];
}

Rack byTheRules(Rack r) {
  for (const Rule& rule : rules()) {
    while (holds(rule.applies, r)) {
      const Alternative* chosen = nullptr;
      for (const Alternative& a : rule.alternatives) {
        if (holds(a.when, r)) {
          chosen = &a;
          break;
        }
      }
      if (!chosen) break;  // "else nothing", "else stop"
      do add(r, chosen->change);
      while (chosen->repeats && holds(chosen->when, r));
      if (!rule.repeats) break;
    }
  }
  return r;
}

Rack asRack(const StackCounts& c) { return {c.c1, c.c5, c.c10, c.c50}; }

TEST(ChangeRules, ReadAsATableTheyLeaveWhatTheRedrawLeavesOnEveryRack) {
  // The racks the redraw is known to leave, to check the reading itself.
  EXPECT_EQ(byTheRules({0, 0, 4, 19}), (Rack{15, 13, 16, 15}));
  EXPECT_EQ(byTheRules({0, 0, 0, 1}), (Rack{15, 5, 1, 0}));
  EXPECT_EQ(byTheRules({22, 19, 0, 0}), (Rack{12, 11, 5, 0}));
  EXPECT_EQ(byTheRules({5, 12, 0, 2}), (Rack{5, 12, 10, 0}));  // rule 6, then rule 7

  int compared = 0;
  for (int c1 = 0; c1 <= 30; ++c1)
    for (int c5 = 0; c5 <= 30; ++c5)
      for (int c10 = 0; c10 <= 30; ++c10)
        for (int c50 = 0; c50 <= 30; ++c50, ++compared) {
          StackCounts c{c1, c5, c10, c50};
          makeChange(c);
          ASSERT_EQ(asRack(c), byTheRules({c1, c5, c10, c50}))
              << c1 << "/" << c5 << "/" << c10 << "/" << c50;
        }
  EXPECT_EQ(compared, 31 * 31 * 31 * 31);
}

using ChangeOnTheRack = ChipFixture;

TEST_F(ChangeOnTheRack, TheRedrawWritesWhatTheRulesLeave) {
  std::mt19937 random(31);
  std::uniform_int_distribution<int> stack(0, 30);
  for (int n = 0; n < 20000; ++n) {
    const Rack before{stack(random), stack(random), stack(random), stack(random)};
    const bool poker = n % 2 == 0;
    setRack(poker, {before[0], before[1], before[2], before[3]});
    TrocaFichas(game, poker, true);
    const Rack expected = byTheRules(before);
    ASSERT_EQ(asRack(counts(poker)), expected) << before[0] << "/" << before[1] << "/" << before[2]
                                               << "/" << before[3];
    for (std::size_t i = 0; i < 4; ++i) ASSERT_EQ(enabled(poker)[i], expected[i] != 0) << i;
  }
}

}  // namespace
}  // namespace poker::testing
