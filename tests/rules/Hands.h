#pragma once
// Cards for the rules' tests, written as the game's card keys ("AC", "DT" for
// the ten of "T", "2P").
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "state/GameState.h"
#include "state/ImageLists.h"

namespace poker::testing {

inline std::vector<std::string_view> cardsOf(std::string_view text) {
  std::vector<std::string_view> cards;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == ' ') continue;
    cards.push_back(text.substr(at, 2));
    ++at;
  }
  return cards;
}

// Five cards into a hand, sorted as the deal sorts them: highest rank first,
// within a rank in the suit order C, D, P, T.
inline void deal(std::array<Carta, 6>& hand, std::string_view text) {
  std::vector<std::string_view> cards = cardsOf(text);
  std::sort(cards.begin(), cards.end(),
            [](std::string_view a, std::string_view b) { return CardTag(a) < CardTag(b); });
  for (std::size_t k = 0; k < 5; ++k) hand[k + 1] = k < cards.size() ? cards[k] : "";
}

// Cards into the deck from a slot on; returns how many.
inline int stack(GameState& s, int from, std::string_view text) {
  int n = 0;
  for (std::string_view card : cardsOf(text)) s.Baraja[from + n++] = card;
  return n;
}

// The rank letter of a rank 2 to 14.
inline char rankLetter(int rank) {
  constexpr std::string_view kHigh = "DJQKA";
  return rank >= 10 ? kHigh[rank - 10] : static_cast<char>('0' + rank);
}

}  // namespace poker::testing
