#pragma once
// Cards as the rules read them: a rank letter becomes a number 2 to 14, a card
// becomes three characters (two-digit rank, suit letter).
#include <cstdint>

#include "state/Types.h"

namespace poker::rules {

// Indexed by the rank letter as an unsigned char.
struct RankTable {
  std::int8_t of[256];
};
inline constexpr RankTable kRankOfLetter = [] {
  RankTable t{};
  t.of['A'] = 14;
  t.of['K'] = 13;
  t.of['Q'] = 12;
  t.of['J'] = 11;
  t.of['D'] = 10;  // the ten
  for (int d = 2; d <= 9; ++d) t.of['0' + d] = static_cast<std::int8_t>(d);
  return t;
}();

// 0 for a letter that is no rank (an empty card slot).
inline int cardRank(char letter) { return kRankOfLetter.of[static_cast<unsigned char>(letter)]; }

inline void putTwoDigits(char* at, int n) {
  at[0] = static_cast<char>('0' + n / 10);
  at[1] = static_cast<char>('0' + n % 10);
}

// Writes a numeric card's three characters at `at`.
inline void putCard(char* at, int rank, char suit) {
  putTwoDigits(at, rank);
  at[2] = suit;
}

// Writes the card's three characters at `at`; returns its rank.
inline int putNumericCard(char* at, const Carta& card) {
  const auto v = card.view();
  const int rank = cardRank(v[0]);
  putCard(at, rank, v[1]);
  return rank;
}

}  // namespace poker::rules
