// Classification and score of a five-card hand. The evaluation runs before
// every decision of the computer and at every showdown: from the hand arrays
// to the score it allocates nothing, and it keeps to plain arrays and few
// calls so that a sweep over every hand stays quick in an unoptimised build.
#include <array>
#include <bit>

#include "rules/Cards.h"
#include "rules/Rules.h"
#include "state/Game.h"

namespace poker {

using rules::putTwoDigits;

int TopoEscadaBaixa(int NroCartas) {
  switch (NroCartas) {
    case 52:
      return 5;
    case 48:
      return 6;
    case 44:
      return 7;
    case 40:
      return 8;
    case 36:
      return 9;
    case 32:
      return 10;
    case 28:
      return 11;
    case 24:
      return 12;
    case 20:
      return 13;  // A-K-Q-J-10: the ace-high straight itself
    default:
      return 0;
  }
}

namespace {

// A hand read once: the ranks and suits of slots 1 to 5.
struct ReadHand {
  int rank[5];
  char suit[5];
};

// Reads the hand and writes its fifteen-character numeric text at `text`.
void readHand(const std::array<Carta, 6>& hand, char* text, ReadHand& h) {
  const Carta* card = hand.data() + 1;
  for (int k = 0; k < 5; ++k) {
    h.rank[k] = rules::putNumericCard(text + 3 * k, card[k]);
    h.suit[k] = text[3 * k + 2];
  }
}

struct HandCode {
  char text[6];
  std::size_t length;
  std::string_view view() const { return {text, length}; }
};

void setCode(HandCode& c, char a, char b, int key) {
  c.text[0] = a;
  c.text[1] = b;
  putTwoDigits(c.text + 2, key);
  c.length = 4;
}

void classify(const ReadHand& h, int topo, HandCode& c) {
  // Suit run from slot 1: a flush when all five follow.
  int suits = 1;
  for (int k = 1; k < 5 && h.suit[k] == h.suit[0]; ++k) ++suits;
  const bool flush = suits == 5;

  // Rank run from slot 1. An ace may lead the ace-high straight or, followed
  // by the deck's fourth-lowest rank, the ace-low one; the sorted hand puts it
  // first in both.
  int run = 1;
  int expected = 0;
  int from = 5;
  if (h.rank[0] != 14) {
    expected = h.rank[0] - 1;
    from = 1;
  } else if (h.rank[1] == 13) {
    run = 2;
    expected = 12;
    from = 2;
  } else if (topo != 0 && h.rank[1] == topo) {
    run = 2;
    expected = topo - 1;
    from = 2;
  }
  for (int k = from; k < 5 && h.rank[k] == expected; ++k) {
    ++run;
    --expected;
  }
  const bool straight = run == 5;

  if (straight && flush) return setCode(c, 'E', 'R', h.rank[0]);
  if (straight) return setCode(c, 'E', 'S', h.rank[0]);
  if (flush) return setCode(c, 'C', 'O', h.rank[0]);

  // Counts per rank, scanned upward from rank 1; the ranks that hold no card
  // are skipped through a mask of the ranks present.
  int count[15] = {};
  unsigned present = 0;
  for (int k = 0; k < 5; ++k) {
    ++count[h.rank[k]];
    present |= 1U << h.rank[k];
  }
  int four = 0;
  int three = 0;
  int pairs = 0;
  int lowPair = 0;
  int highPair = 0;
  for (unsigned ranks = present & ~1U; ranks != 0; ranks &= ranks - 1) {
    const int r = std::countr_zero(ranks);
    if (count[r] == 4) {
      four = r;
      break;
    }
    if (count[r] == 3) three = r;
    if (count[r] == 2) {
      ++pairs;
      if (pairs == 1)
        lowPair = r;
      else
        highPair = r;
    }
  }
  if (four != 0) return setCode(c, 'P', 'O', four);
  if (three != 0 && pairs == 1) return setCode(c, 'F', 'U', three);
  if (three != 0) return setCode(c, 'P', 'I', three);
  if (pairs == 2) {
    setCode(c, 'P', '2', highPair);
    putTwoDigits(c.text + 4, lowPair);
    c.length = 6;
    return;
  }
  if (pairs == 1) return setCode(c, 'P', '1', lowPair);
  setCode(c, 'N', 'N', h.rank[0]);
}

const std::array<Carta, 6>& handOf(const GameState& s, bool Poker) {
  return Poker ? s.CartasPoker : s.CartasPlayer;
}

int digit(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

// A text of at least `size` characters: the text itself when it is long
// enough, else a copy padded with `pad`.
const char* atLeast(std::string_view text, std::size_t size, char pad, char* buffer) {
  if (text.size() >= size) return text.data();
  for (std::size_t i = 0; i < size; ++i) buffer[i] = i < text.size() ? text[i] : pad;
  return buffer;
}

}  // namespace

std::string MontaMaoNumerica(Game& g, bool Poker) {
  std::string text(15, ' ');
  ReadHand h;
  readHand(handOf(g.s, Poker), text.data(), h);
  return text;
}

std::string AnalisaMao(Game& g, bool Poker) {
  char text[15];
  ReadHand h;
  readHand(handOf(g.s, Poker), text, h);
  HandCode c;
  classify(h, TopoEscadaBaixa(g.s.NroCartas), c);
  return std::string(c.view());
}

std::int32_t CalculaValorMao(Game& g, std::string_view CodigoMao, std::string_view MaoNumerica) {
  const GameState& s = g.s;
  char codeBuffer[6];
  char handBuffer[15];
  const char* code = atLeast(CodigoMao, 6, ' ', codeBuffer);
  const char* hand = atLeast(MaoNumerica, 15, '0', handBuffer);
  const int key = digit(code[2]) * 10 + digit(code[3]);
  const char a = code[0];
  const char b = code[1];

  int category = 0;  // "NN" and anything unknown
  if (a == 'E' && b == 'R')
    category = 800;
  else if (a == 'P' && b == 'O')
    category = 700;
  else if (a == 'C' && b == 'O')
    category = s.FullxCor ? 500 : 600;
  else if (a == 'F' && b == 'U')
    category = s.FullxCor ? 600 : 500;
  else if (a == 'P' && b == 'I')
    category = s.TrioXEscada ? 400 : 300;
  else if (a == 'E' && b == 'S')
    category = s.TrioXEscada ? 300 : 400;
  else if (a == 'P' && b == '2')
    category = 200 + key + digit(code[4]) * 10 + digit(code[5]);
  else if (a == 'P' && b == '1')
    category = 100 + key;

  int sum = 0;
  for (int at = 0; at < 15; at += 3) sum += digit(hand[at]) * 10 + digit(hand[at + 1]);
  // The sum of five ranks lies between 11 and 69: always two digits, so the
  // three fields join as plain arithmetic.
  return category * 10000 + key * 100 + sum;
}

void AvaliaMao(Game& g, bool Poker) {
  GameState& s = g.s;
  // Fifteen characters fit the string's own small buffer: no allocation. The
  // text is written in place.
  std::string& numeros = Poker ? s.NumerosPoker : s.NumerosPlayer;
  if (numeros.size() != 15) numeros.assign(15, ' ');
  ReadHand h;
  readHand(handOf(s, Poker), numeros.data(), h);
  HandCode c;
  classify(h, TopoEscadaBaixa(s.NroCartas), c);
  s.CodigoMaoAux = c.view();
  (Poker ? s.JogoPoker : s.JogoPlayer) = std::string_view(c.text, 2);
  (Poker ? s.ValorPoker : s.ValorPlayer) = CalculaValorMao(g, s.CodigoMaoAux.view(), numeros);
}

}  // namespace poker
