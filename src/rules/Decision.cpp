// The computer's judgement: a fresh temperament T (0 to 8) for every call,
// weighed against both hands, the chips and the bet registers. Each stage key
// has its own table; the first row that holds gives the value, at most one
// more draw gives an amount, and the key's last adjustment bounds it.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>

#include "rules/Rules.h"
#include "state/Game.h"

namespace poker {

namespace {

enum class Key { CAR, ABRE, CUBRE1, CUBRE2, CUBRE3, FINAL, CUBREFINAL1, CUBREFINAL2 };

std::optional<Key> keyOf(std::string_view k) {
  if (k == "CAR") return Key::CAR;
  if (k == "ABRE") return Key::ABRE;
  if (k == "CUBRE1") return Key::CUBRE1;
  if (k == "CUBRE2") return Key::CUBRE2;
  if (k == "CUBRE3") return Key::CUBRE3;
  if (k == "FINAL") return Key::FINAL;
  if (k == "CUBREFINAL1") return Key::CUBREFINAL1;
  if (k == "CUBREFINAL2") return Key::CUBREFINAL2;
  return std::nullopt;
}

// A row's value, or nothing when the row leaves the register as it is.
using Value = std::optional<int>;

bool in(int T, std::initializer_list<int> set) {
  return std::find(set.begin(), set.end(), T) != set.end();
}

// A category belongs to a list when its two characters occur in the list's text.
bool listed(const FixedText<2>& category, std::string_view list) {
  return list.find(category.view()) != std::string_view::npos;
}

bool playerAhead(const GameState& s) { return s.ValorPlayer > s.ValorPoker; }

// "random x-y": a whole number from x to y, from one fresh draw. Every value
// of the tables is a whole number of chips, so the adjustments' cut to the
// integer part has nothing left to do.
class Amounts {
 public:
  explicit Amounts(Random& r) : random_(r) {}
  int operator()(int x, int y) { return x + drawIndex(random_, y - x + 1); }

 private:
  Random& random_;
};

int car(const GameState& s, int T) {
  // kQ stands for QuantasCartas. "Q or k, the smaller" needs no cell of its
  // own: the adjustment lowers every value to QuantasCartas anyway.
  constexpr int kQ = -1;
  using Row = std::array<int, 9>;
  static constexpr Row nothing{0, 0, 0, 0, kQ, kQ, kQ, kQ, 0};
  static constexpr Row pairTrio{0, 3, 3, kQ, 3, 3, 3, 3, 3};
  static constexpr Row pair{0, 3, 4, kQ, 3, 4, 4, 3, kQ};
  static constexpr Row twoPairs{0, kQ, 1, 1, kQ, 1, 1, kQ, 1};
  static constexpr Row threeTrio{0, 0, 2, kQ, 0, 2, 2, 0, 2};
  static constexpr Row three{0, 0, 4, kQ, 0, 4, 4, 0, kQ};
  static constexpr Row straightAgainstThree{0, kQ, 0, 0, kQ, 0, 0, kQ, 0};

  const Row* row = nullptr;
  if (s.JogoPoker == "NN")
    row = &nothing;
  else if (s.JogoPoker == "P1")
    row = s.TrioXEscada ? &pairTrio : &pair;
  else if (s.JogoPoker == "P2")
    row = &twoPairs;
  else if (s.JogoPoker == "PI")
    row = s.TrioXEscada ? &threeTrio : &three;
  else if (s.JogoPoker == "ES" && s.JogoPlayer == "PI" && s.TrioXEscada)
    row = &straightAgainstThree;
  if (row == nullptr) return 0;  // a made straight or better keeps its cards
  const int cell = (*row)[T];
  return cell == kQ ? s.QuantasCartas : cell;
}

Value abre(const GameState& s, int T, Amounts& random, bool opening) {
  const bool ahead = playerAhead(s);
  if (opening && listed(s.JogoPlayer, "ERCOPOFUPIP2")) {
    if (ahead) return in(T, {2, 5, 8}) ? random(30, 59) : 0;
    return in(T, {1, 2, 6, 8}) ? random(40, 79) : random(10, 29);
  }
  if (opening && listed(s.JogoPlayer, "P1NN")) {
    if (listed(s.JogoPoker, "ERCOPOFU") || !ahead) {
      if (in(T, {1, 7})) return random(20, 39);
      if (in(T, {4, 6, 8})) return random(40, 59);
      return random(5, 9);
    }
    if (in(T, {0, 2, 3, 5, 8})) return random(5, 39);
    if (in(T, {1, 7})) return random(10, 29);
    return 0;
  }
  if (opening && listed(s.JogoPoker, "ERCOPOFUPIP2")) {
    return in(T, {1, 3, 5, 7}) ? random(20, 99) : random(10, 19);
  }
  if (opening && listed(s.JogoPoker, "P1NN")) {
    if (T == 8) return 0;
    if (in(T, {1, 7})) return random(20, 39);
    if (in(T, {2, 4, 6})) return random(5, 19);
    return random(10, 99);
  }
  // The player already bet the whole limit: nothing to open.
  if (!opening) return std::nullopt;
  // Straight against straight: the lists above both leave "ES" out.
  if (ahead) {
    if (!in(T, {0, 2, 4, 7})) return 0;
    return s.Limite ? s.ValorLimite : random(0, 199) + s.ValorLimite;
  }
  if (!in(T, {1, 3, 6, 7})) return s.ValorLimite;
  return s.Limite ? s.ValorLimite : random(50, 399) + s.ValorLimite;
}

Value cubre1(const GameState& s, int T, Amounts& random) {
  const int P = s.PlayerAposta1;
  const int all = s.FichasPoker;
  const bool strong = listed(s.JogoPoker, "ERESCOPOFU");
  if (P > 0 && P <= 5) {
    if (strong) return in(T, {1, 3, 5, 7}) ? P + random(10, 19) : P;
    if (in(T, {0, 2, 4, 5, 8})) return P;
    if (in(T, {3, 6})) return P + random(10, 19);
    return 0;
  }
  if (P > 5 && P <= 50) {
    if (strong) {
      if (in(T, {1, 3, 5, 7})) return P + random(20, 99);
      if (in(T, {2, 4, 6})) return P + random(10, 49);
      return T == 8 ? all : 0;
    }
    if (in(T, {0, 2, 4, 6, 8})) return P;
    if (T == 5) return P + random(20, 99);
    if (T == 7) return P + random(10, 49);
    return 0;
  }
  if (P > 50) {
    if (listed(s.JogoPlayer, "ERESCOPOFU")) {
      if (playerAhead(s)) {
        if (P > 100) return in(T, {0, 2}) ? P : 0;
        if (2 * P >= s.ValorLimite) return in(T, {2, 7}) ? P : 0;  // P >= ValorLimite / 2, exactly
        return in(T, {1, 3, 6}) ? P : 0;
      }
      if (in(T, {3, 6})) return P + random(30, 99);
      if (T == 2) return all;
      return T == 0 ? 0 : P;
    }
    if (strong) {
      if (in(T, {1, 3, 5, 7})) return P + random(20, 99);
      if (T == 2) return all;
      if (in(T, {4, 6, 8})) return P + random(10, 19);
      return 0;
    }
    if (in(T, {2, 4, 6, 8})) return P + random(10, 19);
    return in(T, {1, 3, 5, 7}) ? P : 0;
  }
  return P;
}

// Last step of "ABRE" and "CUBRE1".
int boundOpening(const GameState& s, int value) {
  if (value > s.FichasPoker) value = s.FichasPoker;
  // A player with an empty rack and a stake close to the computer's rack
  // gets everything the computer has.
  if (s.FichasPlayer == 0 && s.FichasPoker - s.FichasMesaPlayer < 20) value = s.FichasPoker;
  if (s.Limite && value > s.ValorLimite) value = s.ValorLimite;
  return value;
}

int cubre2(const GameState& s, int T, Amounts& random) {
  const int F = s.FichasMesaPlayer - s.FichasMesaPoker;
  const int D = s.PlayerAposta1 - s.PokerAposta1;
  if (F < 10) {
    if (in(T, {3, 5, 7})) return F;
    if (in(T, {2, 4, 6, 8})) return F + random(10, 49);
    return F == 1 ? 2 : 0;
  }
  if (listed(s.JogoPoker, "ERESCOPOFU")) {
    if (in(T, {3, 5, 7})) return F;
    if (in(T, {0, 2, 4, 8})) return F + random(1, 4);
    return 0;
  }
  if (listed(s.JogoPlayer, "ERESCOPOFU")) {
    if (T == 7) return F;
    if (D <= 250) {
      if (in(T, {2, 4, 5, 8})) return D;
      return T == 0 ? F + random(10, 249) : 0;
    }
    if (in(T, {1, 3, 6})) return D;
    return T == 0 ? s.FichasPoker : 0;
  }
  if (in(T, {3, 5, 7})) return F + random(5, 49);
  if (in(T, {0, 2, 4, 8})) return F;
  return 0;
}

int cubre3(const GameState& s, int T, Amounts& random) {
  const int F = s.FichasMesaPlayer - s.FichasMesaPoker;
  if (s.FichasMesaPoker == s.FichasMesaPlayer) {
    if (s.PlayerAposta3 != 0) return 0;
    if (in(T, {3, 5, 7})) return 0;
    if (in(T, {2, 4, 6, 8})) return random(10, 49);
    return random(100, 249);
  }
  if (F < 10) {
    if (T != 0) return F;
    return F == 1 ? 1 : 0;
  }
  if (listed(s.JogoPoker, "ERESCOPOFU")) return F;
  if (listed(s.JogoPlayer, "ERESCOPOFU")) {
    if (T == 7) return F;
    const int S = (s.PlayerAposta1 + s.PlayerAposta2) - (s.PokerAposta1 + s.PokerAposta2);
    return S <= 250 ? S : 0;
  }
  return F;
}

Value finalBet(const GameState& s, int T, Amounts& random) {
  const int M = s.FichasMesaPlayer;
  const int all = s.FichasPoker;
  if (M > 0 && M < 131) {
    if (listed(s.JogoPoker, "ERESCOPOFU")) {
      if (in(T, {1, 4, 7})) return random(80, 129);
      if (in(T, {2, 6, 8})) return random(40, 79);
      if (T == 0) return 0;
      return std::nullopt;
    }
    switch (s.TrocaPlayer) {
      case 4:
      case 5:
        if (in(T, {1, 3, 4, 5, 7})) return random(100, 129);
        return T == 2 ? all : random(50, 99);
      case 3:
        if (in(T, {1, 3, 4, 5, 7})) return random(10, 49);
        return T == 2 ? all : random(50, 99);
      case 2:
        if (in(T, {1, 3, 4, 5, 7})) return random(5, 29);
        return T == 0 ? 0 : random(30, 49);
      case 1:
        if (in(T, {1, 4, 7})) return random(80, 129);
        if (in(T, {2, 6, 8})) return random(40, 79);
        return random(10, 39);
      case 0:
        if (in(T, {1, 2, 4, 6, 7})) return 0;
        if (in(T, {0, 8})) return random(20, 49);
        return random(5, 19);
      default:
        return std::nullopt;
    }
  }
  if (M > 130) {
    if (playerAhead(s)) {
      if (in(T, {5, 7})) return random(5, 39);
      if (in(T, {1, 3})) return random(40, 99);
      return 0;
    }
    if (in(T, {1, 3, 5, 7})) return random(130, 199);
    if (T == 2) return all;
    if (T == 0) return 0;
    return random(50, 129);
  }
  if (M == 0) {
    if (playerAhead(s)) return in(T, {1, 3, 4, 8}) ? random(50, 99) : 0;
    return in(T, {1, 3, 6, 8}) ? random(80, 99) : random(50, 99);
  }
  return std::nullopt;
}

Value cubreFinal1(const GameState& s, int T, Amounts& random) {
  const int PF = s.PlayerApostaFinal;
  const int M = s.FichasMesaPlayer;
  const bool rack = s.FichasPlayer > 0;
  const bool strong = listed(s.JogoPoker, "ERESCOPOFU");
  const bool playerStrong = listed(s.JogoPlayer, "ERESCOPOFU");
  if (PF == 0 && s.FichasPlayer == 0) return 0;
  if (PF == 0 && rack) {
    if (strong) {
      if (in(T, {1, 7})) return PF + random(20, 99);
      if (in(T, {0, 4, 8})) return PF + random(10, 19);
      return in(T, {2, 5}) ? 0 : PF;
    }
    return in(T, {2, 5, 8}) ? 0 : PF;
  }
  if (PF <= 90 && rack) {
    if (strong) return PF + (in(T, {1, 3, 5, 7}) ? random(20, 99) : random(10, 19));
    return in(T, {1, 8}) ? 0 : PF;
  }
  if (M > 90 && rack) {  // the player's whole stake, not his final bet
    if (playerStrong) {
      if (playerAhead(s)) return in(T, {1, 3, 7}) ? PF : 0;
      return in(T, {1, 2, 3, 6, 8}) ? PF + random(30, 99) : PF;
    }
    return T == 5 ? 0 : PF;
  }
  if (s.FichasPlayer == 0) {
    if (playerStrong) {
      if (playerAhead(s)) return in(T, {0, 2, 6}) ? PF : 0;
      return in(T, {1, 2, 3, 6, 8}) ? PF + random(30, 99) : PF;
    }
    return in(T, {0, 5}) ? 0 : PF;
  }
  return std::nullopt;
}

// Last step of "FINAL" and "CUBREFINAL1": never above the rack, and never a
// raise that a player with an empty rack could not answer.
int boundFinal(const GameState& s, int value) {
  if (value > s.FichasPoker) value = s.FichasPoker;
  if (s.FichasPlayer == 0 && s.FichasMesaPoker + value > s.FichasMesaPlayer) {
    value = s.FichasMesaPlayer - s.FichasMesaPoker;
  }
  return value;
}

int cubreFinal2(const GameState& s, int T) {
  const int F = s.FichasMesaPlayer - s.FichasMesaPoker;
  if (listed(s.JogoPoker, "ERESCOPOFUPIP2")) return F;
  if (listed(s.JogoPlayer, "ERESCOPOFUPI")) return in(T, {6, 7}) ? F : 0;
  return F;
}

}  // namespace

void DecidePoker(Game& g, std::string_view Chave) {
  const std::optional<Key> key = keyOf(Chave);
  if (!key) return;
  GameState& s = g.s;
  const bool opening = s.PlayerAposta1 != s.ValorLimite;  // read by "ABRE" only

  Random& generator = g.platform.random();
  generator.reseed(s.Seed);
  const int T = drawIndex(generator, 9);
  s.Seed = static_cast<float>(T);
  Amounts random(generator);

  switch (*key) {
    case Key::CAR:
      s.TrocaPoker = static_cast<std::uint8_t>(std::min(car(s, T), int{s.QuantasCartas}));
      break;
    case Key::ABRE:
      s.PokerAposta1 = boundOpening(s, abre(s, T, random, opening).value_or(s.PokerAposta1));
      break;
    case Key::CUBRE1:
      s.PokerAposta1 = boundOpening(s, cubre1(s, T, random).value_or(s.PokerAposta1));
      break;
    case Key::CUBRE2:
      s.PokerAposta2 = std::min(cubre2(s, T, random), s.FichasPoker);
      break;
    case Key::CUBRE3:
      s.PokerAposta3 = std::min(cubre3(s, T, random), s.FichasPoker);
      break;
    case Key::FINAL:
      s.PokerApostaFinal = boundFinal(s, finalBet(s, T, random).value_or(s.PokerApostaFinal));
      break;
    case Key::CUBREFINAL1:
      s.PokerApostaFinal = boundFinal(s, cubreFinal1(s, T, random).value_or(s.PokerApostaFinal));
      break;
    case Key::CUBREFINAL2:
      s.PokerApostaFinal2 = std::min(cubreFinal2(s, T), s.FichasPoker);
      break;
  }
}

}  // namespace poker
