// The computer's draw plan. It looks at its hand together with the deck cards
// it is about to draw and aims at the best hand one exchange can make; the
// draw then keeps the target's hand cards and discards the rest.
#include <algorithm>
#include <array>

#include "rules/Cards.h"
#include "rules/Rules.h"
#include "state/Game.h"

namespace poker {

using rules::putCard;
using rules::putNumericCard;

namespace {

constexpr std::array<char, 4> kSuits{'C', 'D', 'P', 'T'};
constexpr std::size_t kHandChars = 15;

int rankAt(std::string_view text, std::size_t at) {
  return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

// Up to five numeric cards.
class Cards {
 public:
  void add(std::string_view cards) {
    std::copy(cards.begin(), cards.end(), text_.begin() + static_cast<std::ptrdiff_t>(size_));
    size_ += cards.size();
  }
  void add(int rank, char suit) {
    putCard(&text_[size_], rank, suit);
    size_ += 3;
  }
  void clear() { size_ = 0; }
  std::string_view view() const { return {text_.data(), size_}; }

 private:
  std::array<char, 15> text_{};
  std::size_t size_ = 0;
};

struct Target {
  std::string_view category;
  Cards cards;
};

class Planner {
 public:
  Planner(Game& g, std::string_view working) : g_(g), w_(working) {
    for (std::size_t at = 0; at + 3 <= w_.size(); at += 3) {
      const int r = rankAt(w_, at);
      if (r >= 0 && r <= 14) ++count_[r];
    }
    const int topo = TopoEscadaBaixa(g.s.NroCartas);
    if (topo != 0) {
      topo_ = topo;
      lowestTop_ = topo + 1;
      lowestRank_ = topo - 3;
    }
    // The straight search looks at the coming cards before the hand.
    std::copy(w_.begin() + static_cast<std::ptrdiff_t>(kHandChars), w_.end(), reordered_.begin());
    std::copy(w_.begin(), w_.begin() + static_cast<std::ptrdiff_t>(kHandChars),
              reordered_.begin() + static_cast<std::ptrdiff_t>(w_.size() - kHandChars));
  }

  Target plan() {
    Cards c;
    if (straightFlush(c)) return {"ER", c};
    if (fourOfAKind(c)) return {"PO", c};

    // Both of a pair of categories are sought; the ranking option picks.
    Cards flushCards;
    Cards fullCards;
    const bool haveFlush = flush(flushCards);
    const bool haveFull = fullHouse(fullCards);
    if (g_.s.FullxCor) {
      if (haveFull) return {"FU", fullCards};
      if (haveFlush) return {"CO", flushCards};
    } else {
      if (haveFlush) return {"CO", flushCards};
      if (haveFull) return {"FU", fullCards};
    }

    Cards threeCards;
    Cards straightCards;
    const bool haveThree = threeOfAKind(threeCards);
    const bool haveStraight = straight(straightCards);
    if (g_.s.TrioXEscada) {
      if (haveThree) return {"PI", threeCards};
      if (haveStraight) return {"ES", straightCards};
    } else {
      if (haveStraight) return {"ES", straightCards};
      if (haveThree) return {"PI", threeCards};
    }

    if (twoPairs(c)) return {"P2", c};
    if (onePair(c)) return {"P1", c};
    c.clear();
    c.add(w_.substr(0, kHandChars));  // nothing reachable: keep the hand
    return {"NN", c};
  }

 private:
  bool holds(int rank, char suit) const {
    char card[3];
    putCard(card, rank, suit);
    return w_.find(std::string_view(card, 3)) != std::string_view::npos;
  }

  // Appends the first n cards of the rank, in the order of the text.
  static bool takeFirst(std::string_view text, int rank, int n, Cards& c) {
    for (std::size_t at = 0; n > 0 && at + 3 <= text.size(); at += 3) {
      if (rankAt(text, at) == rank) {
        c.add(text.substr(at, 3));
        --n;
      }
    }
    return n == 0;
  }

  bool offer(const Cards& c) { return JogoPossivel(g_, c.view(), w_); }

  bool straightFlush(Cards& c) {
    for (int r = 14; r >= lowestTop_; --r) {
      for (char suit : kSuits) {
        bool all = true;
        for (int k = r; k > r - 5 && all; --k) all = holds(k, suit);
        if (!all) continue;
        c.clear();
        for (int k = r; k > r - 5; --k) c.add(k, suit);
        if (offer(c)) return true;
      }
    }
    if (topo_ == 0) return false;
    for (char suit : kSuits) {  // the ace-low one, its ace last
      bool all = holds(14, suit);
      for (int k = topo_; k > topo_ - 4 && all; --k) all = holds(k, suit);
      if (!all) continue;
      c.clear();
      for (int k = topo_; k > topo_ - 4; --k) c.add(k, suit);
      c.add(14, suit);
      if (offer(c)) return true;
    }
    return false;
  }

  bool fourOfAKind(Cards& c) {
    for (int r = 14; r >= lowestRank_; --r) {
      if (count_[r] != 4) continue;
      c.clear();
      for (char suit : kSuits) c.add(r, suit);
      if (offer(c)) return true;
    }
    return false;
  }

  // Only the five highest cards of each suit are tried.
  bool flush(Cards& c) {
    for (char suit : kSuits) {
      c.clear();
      int found = 0;
      for (int r = 14; r >= 2 && found < 5; --r) {
        if (holds(r, suit)) {
          c.add(r, suit);
          ++found;
        }
      }
      if (found == 5 && offer(c)) return true;
    }
    return false;
  }

  // The pair first, then the three.
  bool fullHouse(Cards& c) {
    for (int r = 14; r >= lowestRank_; --r) {
      if (count_[r] < 3) continue;
      for (int k = 14; k >= lowestRank_; --k) {
        if (k == r || count_[k] < 2) continue;
        c.clear();
        takeFirst(w_, k, 2, c);
        takeFirst(w_, r, 3, c);
        if (offer(c)) return true;
      }
    }
    return false;
  }

  bool threeOfAKind(Cards& c) {
    for (int r = 14; r >= lowestRank_; --r) {
      if (count_[r] < 3) continue;
      c.clear();
      takeFirst(w_, r, 3, c);
      if (offer(c)) return true;
    }
    return false;
  }

  // One card of each rank, the first the reordered text gives: a coming card
  // before a hand card of the same rank. No other choice is tried.
  bool straight(Cards& c) {
    const std::string_view text(reordered_.data(), w_.size());
    for (int r = 14; r >= lowestTop_; --r) {
      c.clear();
      bool all = true;
      for (int k = r; k > r - 5 && all; --k) all = takeFirst(text, k, 1, c);
      if (all && offer(c)) return true;
    }
    if (topo_ == 0) return false;
    c.clear();
    bool all = true;
    for (int k = topo_; k > topo_ - 4 && all; --k) all = takeFirst(text, k, 1, c);
    return all && takeFirst(text, 14, 1, c) && offer(c);
  }

  // The second pair found, then the first.
  bool twoPairs(Cards& c) {
    for (int r = 14; r >= lowestRank_; --r) {
      if (count_[r] < 2) continue;
      for (int k = 14; k >= lowestRank_; --k) {
        if (k == r || count_[k] < 2) continue;
        c.clear();
        takeFirst(w_, k, 2, c);
        takeFirst(w_, r, 2, c);
        if (offer(c)) return true;
      }
    }
    return false;
  }

  bool onePair(Cards& c) {
    for (int r = 14; r >= lowestRank_; --r) {
      if (count_[r] < 2) continue;
      c.clear();
      takeFirst(w_, r, 2, c);
      if (offer(c)) return true;
    }
    return false;
  }

  Game& g_;
  std::string_view w_;
  std::array<char, 30> reordered_{};
  std::array<int, 15> count_{};
  // A deck size outside the table plans as a full deck without an ace-low straight.
  int topo_ = 0;
  int lowestTop_ = 6;
  int lowestRank_ = 2;
};

}  // namespace

void MelhorJogoTroca(Game& g, bool Poker, int Posicao, int Quantas, std::string_view /*Extra*/) {
  GameState& s = g.s;
  const auto& hand = Poker ? s.CartasPoker : s.CartasPlayer;
  std::array<char, 30> working{};
  std::size_t size = 0;
  for (int k = 1; k <= 5; ++k, size += 3) putNumericCard(&working[size], hand[k]);
  // At most five coming cards, and none from beyond the deck's 52 slots.
  for (int i = 0; i < std::min(Quantas, 5) && Posicao >= 1 && Posicao <= 52;
       ++i, ++Posicao, size += 3) {
    putNumericCard(&working[size], s.Baraja[Posicao]);
  }
  const Target target = Planner(g, std::string_view(working.data(), size)).plan();
  std::array<char, 17> text{};
  const std::string_view cards = target.cards.view();
  std::copy(target.category.begin(), target.category.end(), text.begin());
  std::copy(cards.begin(), cards.end(), text.begin() + 2);
  s.JogoAlvo.assign(text.data(), 2 + cards.size());
}

bool JogoPossivel(Game& g, std::string_view Candidato, std::string_view MaoComTroca) {
  int handCards = 0;
  int comingCards = 0;
  std::size_t deepest = 0;  // 1-based position of the deepest coming card used
  for (std::size_t at = 0; at + 3 <= Candidato.size(); at += 3) {
    const std::size_t found = MaoComTroca.find(Candidato.substr(at, 3));
    const std::size_t p = found == std::string_view::npos ? 0 : found + 1;
    // A card found past the hand's fifteen characters is a coming card; a
    // card not found at all counts as a hand card.
    if (p > kHandChars) {
      ++comingCards;
      deepest = std::max(deepest, p);
    } else {
      ++handCards;
    }
  }
  if (comingCards == 0) return true;
  if (handCards == 0) return g.s.QuantasCartas == 5;
  // Drawing the d-th coming card means discarding at least d cards.
  const int d = static_cast<int>((deepest - kHandChars - 1) / 3) + 1;
  return handCards <= 5 - d;
}

}  // namespace poker
