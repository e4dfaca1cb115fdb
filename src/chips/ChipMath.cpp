#include "chips/ChipMath.h"

#include <algorithm>

namespace poker {

const Denominacao* denominationOfButton(int button) {
  for (const Denominacao& d : kDenominacoes)
    if (d.button == button) return &d;
  return nullptr;
}

int& StackCounts::of(int v) {
  switch (v) {
    case 1: return c1;
    case 5: return c5;
    case 10: return c10;
    default: return c50;
  }
}

int StackCounts::of(int v) const { return const_cast<StackCounts*>(this)->of(v); }

StackCounts greedySplit(int chips) {
  StackCounts s;
  s.c50 = chips / 50;
  int rest = chips - 50 * s.c50;
  s.c10 = rest / 10;
  rest -= 10 * s.c10;
  s.c5 = rest / 5;
  s.c1 = rest - 5 * s.c5;
  return s;
}

void makeChange(StackCounts& c) {
  // 1: no ones.
  if (c.c1 == 0) {
    if (c.c5 > 4) {
      c.c5 -= 2, c.c1 += 10;
    } else if (c.c10 > 4) {
      c.c10 -= 2, c.c5 += 2, c.c1 += 10;
    } else if (c.c50 > 0) {
      c.c50 -= 1, c.c10 += 2, c.c5 += 3, c.c1 += 15;
    } else if (c.c10 > 0) {
      c.c10 -= 1, c.c5 += 1, c.c1 += 5;
    } else if (c.c5 > 0) {
      c.c5 -= 1, c.c1 += 5;
    }
  }
  // 2: too many ones.
  while (c.c1 > 20) {
    if (c.c5 < 20) {
      c.c5 += 2, c.c1 -= 10;
    } else if (c.c10 < 5) {
      c.c10 += 1, c.c1 -= 10;
    } else {
      break;
    }
  }
  // 3: no fives.
  if (c.c5 == 0) {
    if (c.c10 > 7) {
      c.c10 -= 5, c.c5 += 10;
    } else if (c.c50 > 2) {
      c.c50 -= 2, c.c10 += 5, c.c5 += 10;
    } else if (c.c50 > 0) {
      c.c50 -= 1, c.c5 += 10;
    } else {
      while (c.c10 > 0) c.c10 -= 1, c.c5 += 2;
    }
  }
  // 4: few fives.
  if (c.c5 < 10) {
    if (c.c50 > 0) {
      c.c50 -= 1, c.c5 += 10;
    } else if (c.c10 > 7) {
      c.c10 -= 5, c.c5 += 10;
    } else if (c.c10 > 5) {
      c.c10 -= 3, c.c5 += 6;
    } else if (c.c10 > 3) {
      c.c10 -= 2, c.c5 += 4;
    } else if (c.c10 > 0) {
      c.c10 -= 1, c.c5 += 2;
    }
  }
  // 5: too many fives.
  while (c.c5 > 20) {
    if (c.c10 < 10) {
      c.c10 += 5, c.c5 -= 10;
    } else if (c.c50 < 5) {
      c.c50 += 1, c.c5 -= 10;
    } else {
      break;
    }
  }
  // 6 and 7: no tens, then few tens; both break fifties the same way.
  const auto tensFromFifties = [&c] {
    if (c.c50 > 2) {
      c.c50 -= 2, c.c10 += 10;
    } else if (c.c50 > 0) {
      c.c50 -= 1, c.c10 += 5;
    }
  };
  if (c.c10 == 0) tensFromFifties();
  if (c.c10 < 10) tensFromFifties();
  // 8: many tens and few fifties.
  while (c.c10 > 20 && c.c50 < 5) c.c50 += 2, c.c10 -= 10;
}

namespace {

// What one fifty is broken into while more than 30 remain: the first rule
// whose bounds hold. Each rule keeps the stacks it adds to at 30 or below.
struct FiftyRule {
  int most1, most5, most10;  // the rule applies while each count is at most this
  int give1, give5, give10;
};
constexpr FiftyRule kFiftyRules[] = {
    {30, 30, 24, 0, 0, 5},   {30, 19, 30, 0, 10, 0},  {30, 22, 29, 0, 8, 1},
    {30, 24, 28, 0, 6, 2},   {25, 25, 28, 5, 5, 2},   {30, 26, 27, 0, 4, 3},
    {25, 27, 27, 5, 3, 3},   {20, 28, 27, 10, 2, 3},  {30, 28, 26, 0, 2, 4},
    {25, 29, 26, 5, 1, 4},
};

// When no rule holds (racks of 1,950 chips and more): the fifty goes as the
// most tens there is room for, then fives, then ones. Such a rack is worth at
// most 1,980, so its smaller stacks have room for 50 between them; false
// only for a value no rack can hold.
bool breakFiftyWhereThereIsRoom(StackCounts& c) {
  const int tens = std::min(5, kMostChipsInStack - c.c10);
  const int fives = std::min((50 - 10 * tens) / 5, kMostChipsInStack - c.c5);
  const int ones = 50 - 10 * tens - 5 * fives;
  if (ones > kMostChipsInStack - c.c1) return false;
  c.c50 -= 1, c.c10 += tens, c.c5 += fives, c.c1 += ones;
  return true;
}

}  // namespace

void tidyStacks(StackCounts& c) {
  // First, carry upward.
  while (c.c1 > kMostChipsInStack) c.c1 -= 5, c.c5 += 1;
  while (c.c5 > kMostChipsInStack) c.c5 -= 2, c.c10 += 1;
  while (c.c10 > kMostChipsInStack) c.c10 -= 5, c.c50 += 1;

  // Then break fifties.
  while (c.c50 > kMostChipsInStack) {
    const FiftyRule* rule = nullptr;
    for (const FiftyRule& r : kFiftyRules) {
      if (c.c1 <= r.most1 && c.c5 <= r.most5 && c.c10 <= r.most10) {
        rule = &r;
        break;
      }
    }
    if (rule) {
      c.c50 -= 1, c.c1 += rule->give1, c.c5 += rule->give5, c.c10 += rule->give10;
    } else if (!breakFiftyWhereThereIsRoom(c)) {
      break;
    }
  }

  // Last, balance, each exchange tested once.
  if (c.c1 > 20 && c.c5 < 15) c.c1 -= 10, c.c5 += 2;
  if (c.c5 > 20 && c.c10 < 10) c.c5 -= 8, c.c10 += 4;
  if (c.c50 < 5 && c.c10 > 25) c.c10 -= 10, c.c50 += 2;
  if (c.c1 < 10 && c.c5 > 10) c.c1 += 10, c.c5 -= 2;
  if (c.c5 < 10 && c.c10 > 10) c.c5 += 8, c.c10 -= 4;
  if (c.c50 > 1 && c.c10 < 10) c.c50 -= 2, c.c10 += 10;
}

Taking takeChips(StackCounts rack, int chips) {
  Taking t;
  t.left = rack;
  const StackCounts need = greedySplit(chips);

  // Fifties, tens, fives: a short stack goes whole, its missing chips carried.
  const auto take = [&t](int& have, int& taken, int want, bool& isShort) {
    if (have >= want) {
      have -= want;
      taken = want;
      return 0;
    }
    taken = have;
    have = 0;
    isShort = true;
    return want - taken;
  };
  const int missing50 = take(t.left.c50, t.taken.c50, need.c50, t.short50);
  const int missing10 = take(t.left.c10, t.taken.c10, need.c10 + 5 * missing50, t.short10);
  const int missing5 = take(t.left.c5, t.taken.c5, need.c5 + 2 * missing10, t.short5);

  // Ones, breaking a larger chip whenever the 1-stack is empty.
  const int ones = need.c1 + 5 * missing5;
  if (t.left.c1 >= ones) {
    t.left.c1 -= ones;
    t.taken.c1 = ones;
    return t;
  }
  StackCounts& c = t.left;
  for (int k = 0; k < ones; ++k) {
    if (c.c1 == 0) {
      if (c.c5 > 0) {
        c.c5 -= 1, c.c1 = 5;
      } else if (c.c10 > 0) {
        c.c10 -= 1, c.c1 = 10;
      } else if (c.c50 > 0) {
        c.c50 -= 1, c.c10 += 1, c.c5 += 2, c.c1 = 30;
        t.fiftyBroken = true;
      } else {
        break;  // the rack is worth less than the chips asked of it
      }
    }
    c.c1 -= 1;
    t.taken.c1 += 1;
  }
  return t;
}

}  // namespace poker
