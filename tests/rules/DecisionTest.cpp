/*
 * Table-driven tests of DecidePoker, which sets the computer's value for each decision key: cards
 * to exchange, the opening bet, covers at levels 1 to 3, the final bet and the answers to a final
 * bet. Each row sets up a Table of game state and, for each of the nine temperaments, names what
 * the key's register must hold afterwards: a fixed value, a random range checked at its lowest and
 * highest draw, or the value it held before. decide() scripts the generator with a temperament
 * draw and an optional amount draw. It then checks that the call reseeds once with the Seed it
 * held before, draws exactly that many values and leaves the temperament in Seed. Further tests
 * cover the caps applied after a row is chosen, unknown keys, draws outside [0, 1), hands dealt
 * and evaluated for real, and the seed carried from one call to the next.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "Hands.h"
#include "rules/Rules.h"

namespace poker::testing {
namespace {

// What a row gives for some temperaments: a fixed value, a random amount
// x-y (plus a base: the raise over a bet), or nothing written.
struct Amount {
  // Kept expects the register to still hold the value decide() wrote before the call, which is
  // kBefore unless a case passes another.
  enum Kind { Fixed, Random, Kept } kind;
  // For Fixed, base is the whole expected value. For Random it is added to both ends, so Raise(5,
  // 10, 19) expects 15 at the lowest draw and 24 at the highest.
  int base = 0;
  // lo and hi are inclusive ends: the first test reaches lo with a draw of 0 and hi with kTopDraw.
  int lo = 0;
  int hi = 0;
};
// Brace-initializes only kind and base, leaving lo and hi at zero, which Fixed never reads.
Amount Is(int v) { return {Amount::Fixed, v}; }
// Random with base 0, so the whole value is drawn from lo to hi.
Amount Rnd(int lo, int hi) { return {Amount::Random, 0, lo, hi}; }
Amount Raise(int base, int lo, int hi) { return {Amount::Random, base, lo, hi}; }
const Amount Kept{Amount::Kept};

struct Branch {
  // Across all branches of one row, each temperament 0 to 8 must appear exactly once; the first
  // test counts them.
  std::vector<int> temperaments;
  Amount amount;
};

// The state a row is reached from. Racks are deep and the limit is off, so
// that the final adjustments stay out of the way unless a row needs them.
struct Table {
  // Hand codes stored straight into JogoPoker and JogoPlayer, with no evaluation of real cards.
  const char* poker = "NN";
  const char* player = "NN";
  bool playerAhead = false;  // false: equal scores, which is not ahead
  // Racks of 900 are the default, so rows expecting 900 are expecting the whole rack pushed in.
  int fichasPoker = 900;
  int fichasPlayer = 900;
  // Chips each side already has on the table. CUBRE2 and CUBRE3 rows read the gap as F, e.g.
  // mesaPlayer 25 against mesaPoker 20 gives F 5, and FINAL rows read mesaPlayer as M.
  int mesaPoker = 0;
  int mesaPlayer = 0;
  // The player's bets at each level; CUBRE1 reads playerAposta1 as P, and CUBREFINAL1 reads
  // playerApostaFinal as PF.
  int playerAposta1 = 0;
  int playerAposta2 = 0;
  int playerAposta3 = 0;
  int playerApostaFinal = 0;
  int pokerAposta1 = 0;
  int pokerAposta2 = 0;
  // Cards the player exchanged; the FINAL rows branch on it from 0 to 5.
  int trocaPlayer = 0;
  int quantas = 5;  // 5 tells "Q" apart from "Q or 3, the smaller"
  bool trioXEscada = true;
  // Off by default, so valorLimite only matters in rows that also set limite, apart from the ABRE
  // row E, where playerAposta1 equals it.
  bool limite = false;
  int valorLimite = 330;
};

// One situation for one key; label names it in failure traces next to the key.
struct Row {
  const char* key;
  const char* label;
  Table table;
  std::vector<Branch> branches;
};

// The value a register holds before the call, to see rows that write nothing.
constexpr int kBefore = 7;
// Seed stored before every call; decide() expects it to be the only value the generator is
// reseeded with.
constexpr float kSeed = 0.25F;
// Largest float below 1, the highest draw a generator in [0, 1) can give, used to reach the top
// end of a random range.
const float kTopDraw = std::nextafter(1.0F, 0.0F);

// A draw at the middle of the T-th ninth of [0, 1), so the decision picks temperament T without
// sitting on a boundary, e.g. T = 4 gives 4.5 / 9 = 0.5 and T = 8 gives 8.5 / 9.
float temperamentDraw(int T) { return (static_cast<float>(T) + 0.5F) / 9.0F; }

// Built once on the first call and returned by reference afterwards. Rows are grouped by key, and
// each group's comment names the value its rows decide.
const std::vector<Row>& rows() {
  // clang-format off
  static const std::vector<Row> table = {
    // "CAR": how many cards the computer may exchange (Q = 5 here).
    {"CAR", "nothing", {.poker = "NN"},
     {{{0, 1, 2, 3, 8}, Is(0)}, {{4, 5, 6, 7}, Is(5)}}},
    {"CAR", "one pair, trio kills straight", {.poker = "P1"},
     {{{0}, Is(0)}, {{1, 2, 4, 5, 6, 7, 8}, Is(3)}, {{3}, Is(5)}}},
    {"CAR", "one pair", {.poker = "P1", .trioXEscada = false},
     {{{0}, Is(0)}, {{1, 4, 7}, Is(3)}, {{2, 5, 6}, Is(4)}, {{3, 8}, Is(5)}}},
    {"CAR", "two pair", {.poker = "P2"},
     {{{0}, Is(0)}, {{1, 4, 7}, Is(5)}, {{2, 3, 5, 6, 8}, Is(1)}}},
    {"CAR", "three, trio kills straight", {.poker = "PI"},
     {{{0, 1, 4, 7}, Is(0)}, {{2, 5, 6, 8}, Is(2)}, {{3}, Is(5)}}},
    {"CAR", "three", {.poker = "PI", .trioXEscada = false},
     {{{0, 1, 4, 7}, Is(0)}, {{2, 5, 6}, Is(4)}, {{3, 8}, Is(5)}}},
    {"CAR", "straight against three", {.poker = "ES", .player = "PI"},
     {{{1, 4, 7}, Is(5)}, {{0, 2, 3, 5, 6, 8}, Is(0)}}},
    {"CAR", "straight against three, trio off",
     {.poker = "ES", .player = "PI", .trioXEscada = false},
     {{{0, 1, 2, 3, 4, 5, 6, 7, 8}, Is(0)}}},
    {"CAR", "straight against two pair", {.poker = "ES", .player = "P2"},
     {{{0, 1, 2, 3, 4, 5, 6, 7, 8}, Is(0)}}},
    {"CAR", "flush", {.poker = "CO"},
     {{{0, 1, 2, 3, 4, 5, 6, 7, 8}, Is(0)}}},
    {"CAR", "full house", {.poker = "FU"},
     {{{0, 1, 2, 3, 4, 5, 6, 7, 8}, Is(0)}}},
    {"CAR", "four", {.poker = "PO"},
     {{{0, 1, 2, 3, 4, 5, 6, 7, 8}, Is(0)}}},
    {"CAR", "straight flush", {.poker = "ER"},
     {{{0, 1, 2, 3, 4, 5, 6, 7, 8}, Is(0)}}},

    // "ABRE": the computer opens the opening round.
    {"ABRE", "A: player strong and ahead", {.poker = "P1", .player = "P2", .playerAhead = true},
     {{{2, 5, 8}, Rnd(30, 59)}, {{0, 1, 3, 4, 6, 7}, Is(0)}}},
    {"ABRE", "A: player strong, not ahead", {.poker = "CO", .player = "PI"},
     {{{1, 2, 6, 8}, Rnd(40, 79)}, {{0, 3, 4, 5, 7}, Rnd(10, 29)}}},
    {"ABRE", "B: player weak, computer strong",
     {.poker = "FU", .player = "P1", .playerAhead = true},
     {{{1, 7}, Rnd(20, 39)}, {{4, 6, 8}, Rnd(40, 59)}, {{0, 2, 3, 5}, Rnd(5, 9)}}},
    {"ABRE", "B: player weak and ahead", {.poker = "ES", .player = "NN", .playerAhead = true},
     {{{0, 2, 3, 5, 8}, Rnd(5, 39)}, {{1, 7}, Rnd(10, 29)}, {{4, 6}, Is(0)}}},
    {"ABRE", "B: player weak, not ahead", {.poker = "P2", .player = "P1"},
     {{{1, 7}, Rnd(20, 39)}, {{4, 6, 8}, Rnd(40, 59)}, {{0, 2, 3, 5}, Rnd(5, 9)}}},
    {"ABRE", "C: straight against a good hand", {.poker = "PI", .player = "ES"},
     {{{1, 3, 5, 7}, Rnd(20, 99)}, {{0, 2, 4, 6, 8}, Rnd(10, 19)}}},
    {"ABRE", "D: straight against a weak hand", {.poker = "NN", .player = "ES"},
     {{{8}, Is(0)}, {{1, 7}, Rnd(20, 39)}, {{2, 4, 6}, Rnd(5, 19)}, {{0, 3, 5}, Rnd(10, 99)}}},
    {"ABRE", "E: the player bet the limit", {.poker = "P1", .player = "P2", .playerAposta1 = 330},
     {{{0, 1, 2, 3, 4, 5, 6, 7, 8}, Kept}}},
    {"ABRE", "F: two straights, player ahead, limit on",
     {.poker = "ES", .player = "ES", .playerAhead = true, .limite = true, .valorLimite = 150},
     {{{0, 2, 4, 7}, Is(150)}, {{1, 3, 5, 6, 8}, Is(0)}}},
    {"ABRE", "F: two straights, player ahead, limit off",
     {.poker = "ES", .player = "ES", .playerAhead = true},
     {{{0, 2, 4, 7}, Raise(330, 0, 199)}, {{1, 3, 5, 6, 8}, Is(0)}}},
    {"ABRE", "F: two straights, not ahead, limit on",
     {.poker = "ES", .player = "ES", .limite = true, .valorLimite = 150},
     {{{0, 1, 2, 3, 4, 5, 6, 7, 8}, Is(150)}}},
    {"ABRE", "F: two straights, not ahead, limit off", {.poker = "ES", .player = "ES"},
     {{{1, 3, 6, 7}, Raise(330, 50, 399)}, {{0, 2, 4, 5, 8}, Is(330)}}},

    // "CUBRE1": the answer to the player's level-1 bet P.
    {"CUBRE1", "P 5, computer strong", {.poker = "ES", .playerAposta1 = 5},
     {{{1, 3, 5, 7}, Raise(5, 10, 19)}, {{0, 2, 4, 6, 8}, Is(5)}}},
    {"CUBRE1", "P 1, computer weak", {.poker = "PI", .playerAposta1 = 1},
     {{{0, 2, 4, 5, 8}, Is(1)}, {{3, 6}, Raise(1, 10, 19)}, {{1, 7}, Is(0)}}},
    {"CUBRE1", "P 50, computer strong", {.poker = "ER", .playerAposta1 = 50},
     {{{1, 3, 5, 7}, Raise(50, 20, 99)}, {{2, 4, 6}, Raise(50, 10, 49)}, {{8}, Is(900)},
      {{0}, Is(0)}}},
    {"CUBRE1", "P 6, computer weak", {.poker = "P2", .playerAposta1 = 6},
     {{{0, 2, 4, 6, 8}, Is(6)}, {{5}, Raise(6, 20, 99)}, {{7}, Raise(6, 10, 49)}, {{1, 3}, Is(0)}}},
    {"CUBRE1", "P 101, player strong and ahead",
     {.player = "CO", .playerAhead = true, .playerAposta1 = 101},
     {{{0, 2}, Is(101)}, {{1, 3, 4, 5, 6, 7, 8}, Is(0)}}},
    {"CUBRE1", "P half the limit, player strong and ahead",
     {.player = "PO", .playerAhead = true, .playerAposta1 = 75, .limite = true, .valorLimite = 150},
     {{{2, 7}, Is(75)}, {{0, 1, 3, 4, 5, 6, 8}, Is(0)}}},
    {"CUBRE1", "P under half the limit, player strong and ahead",
     {.player = "FU", .playerAhead = true, .playerAposta1 = 74, .limite = true, .valorLimite = 150},
     {{{1, 3, 6}, Is(74)}, {{0, 2, 4, 5, 7, 8}, Is(0)}}},
    {"CUBRE1", "P 120, player strong, not ahead", {.player = "ES", .playerAposta1 = 120},
     {{{3, 6}, Raise(120, 30, 99)}, {{2}, Is(900)}, {{0}, Is(0)}, {{1, 4, 5, 7, 8}, Is(120)}}},
    {"CUBRE1", "P 51, computer strong", {.poker = "PO", .player = "PI", .playerAposta1 = 51},
     {{{1, 3, 5, 7}, Raise(51, 20, 99)}, {{2}, Is(900)}, {{4, 6, 8}, Raise(51, 10, 19)},
      {{0}, Is(0)}}},
    {"CUBRE1", "P 60, both weak", {.poker = "P1", .player = "P1", .playerAposta1 = 60},
     {{{2, 4, 6, 8}, Raise(60, 10, 19)}, {{1, 3, 5, 7}, Is(60)}, {{0}, Is(0)}}},
    {"CUBRE1", "P 0", {.poker = "ER", .playerAposta1 = 0},
     {{{0, 1, 2, 3, 4, 5, 6, 7, 8}, Is(0)}}},

    // "CUBRE2": chips to put at level 2; F is what covering takes.
    {"CUBRE2", "F 5", {.mesaPoker = 20, .mesaPlayer = 25},
     {{{3, 5, 7}, Is(5)}, {{2, 4, 6, 8}, Raise(5, 10, 49)}, {{0, 1}, Is(0)}}},
    {"CUBRE2", "F 1", {.mesaPoker = 20, .mesaPlayer = 21},
     {{{3, 5, 7}, Is(1)}, {{2, 4, 6, 8}, Raise(1, 10, 49)}, {{0, 1}, Is(2)}}},
    {"CUBRE2", "F 10, computer strong", {.poker = "FU", .mesaPoker = 20, .mesaPlayer = 30},
     {{{3, 5, 7}, Is(10)}, {{0, 2, 4, 8}, Raise(10, 1, 4)}, {{1, 6}, Is(0)}}},
    {"CUBRE2", "F 40, player strong, D 250",
     {.player = "CO", .mesaPoker = 60, .mesaPlayer = 100, .playerAposta1 = 300, .pokerAposta1 = 50},
     {{{7}, Is(40)}, {{2, 4, 5, 8}, Is(250)}, {{0}, Raise(40, 10, 249)}, {{1, 3, 6}, Is(0)}}},
    {"CUBRE2", "F 40, player strong, D 251",
     {.player = "ES", .mesaPoker = 60, .mesaPlayer = 100, .playerAposta1 = 301, .pokerAposta1 = 50},
     {{{7}, Is(40)}, {{1, 3, 6}, Is(251)}, {{0}, Is(900)}, {{2, 4, 5, 8}, Is(0)}}},
    {"CUBRE2", "F 40, both weak",
     {.poker = "P1", .player = "P2", .mesaPoker = 60, .mesaPlayer = 100},
     {{{3, 5, 7}, Raise(40, 5, 49)}, {{0, 2, 4, 8}, Is(40)}, {{1, 6}, Is(0)}}},

    // "CUBRE3": chips to put at level 3.
    {"CUBRE3", "equal stakes, player bet at level 3",
     {.mesaPoker = 50, .mesaPlayer = 50, .playerAposta3 = 10},
     {{{0, 1, 2, 3, 4, 5, 6, 7, 8}, Is(0)}}},
    {"CUBRE3", "equal stakes", {.mesaPoker = 50, .mesaPlayer = 50},
     {{{3, 5, 7}, Is(0)}, {{2, 4, 6, 8}, Rnd(10, 49)}, {{0, 1}, Rnd(100, 249)}}},
    {"CUBRE3", "F 5", {.mesaPoker = 50, .mesaPlayer = 55},
     {{{1, 2, 3, 4, 5, 6, 7, 8}, Is(5)}, {{0}, Is(0)}}},
    {"CUBRE3", "F 1", {.mesaPoker = 50, .mesaPlayer = 51},
     {{{0, 1, 2, 3, 4, 5, 6, 7, 8}, Is(1)}}},
    {"CUBRE3", "F 10, computer strong",
     {.poker = "ES", .player = "PO", .mesaPoker = 50, .mesaPlayer = 60},
     {{{0, 1, 2, 3, 4, 5, 6, 7, 8}, Is(10)}}},
    {"CUBRE3", "F 30, player strong, S 250",
     {.player = "PO", .mesaPoker = 50, .mesaPlayer = 80, .playerAposta1 = 200,
      .playerAposta2 = 100, .pokerAposta1 = 30, .pokerAposta2 = 20},
     {{{7}, Is(30)}, {{0, 1, 2, 3, 4, 5, 6, 8}, Is(250)}}},
    {"CUBRE3", "F 30, player strong, S 251",
     {.player = "ER", .mesaPoker = 50, .mesaPlayer = 80, .playerAposta1 = 201,
      .playerAposta2 = 100, .pokerAposta1 = 30, .pokerAposta2 = 20},
     {{{7}, Is(30)}, {{0, 1, 2, 3, 4, 5, 6, 8}, Is(0)}}},
    {"CUBRE3", "F 30, both weak",
     {.poker = "P2", .player = "PI", .mesaPoker = 50, .mesaPlayer = 80},
     {{{0, 1, 2, 3, 4, 5, 6, 7, 8}, Is(30)}}},

    // "FINAL": the computer bets first in the final round; M is the player's stake.
    {"FINAL", "M 130, computer strong", {.poker = "ER", .mesaPlayer = 130},
     {{{1, 4, 7}, Rnd(80, 129)}, {{2, 6, 8}, Rnd(40, 79)}, {{0}, Is(0)}, {{3, 5}, Kept}}},
    {"FINAL", "M 1, player drew 4", {.poker = "P1", .mesaPlayer = 1, .trocaPlayer = 4},
     {{{1, 3, 4, 5, 7}, Rnd(100, 129)}, {{2}, Is(900)}, {{0, 6, 8}, Rnd(50, 99)}}},
    {"FINAL", "M 60, player drew 5", {.poker = "PI", .mesaPlayer = 60, .trocaPlayer = 5},
     {{{1, 3, 4, 5, 7}, Rnd(100, 129)}, {{2}, Is(900)}, {{0, 6, 8}, Rnd(50, 99)}}},
    {"FINAL", "M 60, player drew 3", {.poker = "P2", .mesaPlayer = 60, .trocaPlayer = 3},
     {{{1, 3, 4, 5, 7}, Rnd(10, 49)}, {{2}, Is(900)}, {{0, 6, 8}, Rnd(50, 99)}}},
    {"FINAL", "M 60, player drew 2", {.poker = "NN", .mesaPlayer = 60, .trocaPlayer = 2},
     {{{1, 3, 4, 5, 7}, Rnd(5, 29)}, {{0}, Is(0)}, {{2, 6, 8}, Rnd(30, 49)}}},
    {"FINAL", "M 60, player drew 1", {.poker = "P1", .mesaPlayer = 60, .trocaPlayer = 1},
     {{{1, 4, 7}, Rnd(80, 129)}, {{2, 6, 8}, Rnd(40, 79)}, {{0, 3, 5}, Rnd(10, 39)}}},
    {"FINAL", "M 60, player kept his hand", {.poker = "P1", .mesaPlayer = 60, .trocaPlayer = 0},
     {{{1, 2, 4, 6, 7}, Is(0)}, {{0, 8}, Rnd(20, 49)}, {{3, 5}, Rnd(5, 19)}}},
    {"FINAL", "M 131, player ahead", {.poker = "ER", .playerAhead = true, .mesaPlayer = 131},
     {{{0, 2, 4, 6, 8}, Is(0)}, {{5, 7}, Rnd(5, 39)}, {{1, 3}, Rnd(40, 99)}}},
    {"FINAL", "M 131, not ahead", {.mesaPlayer = 131},
     {{{1, 3, 5, 7}, Rnd(130, 199)}, {{2}, Is(900)}, {{0}, Is(0)}, {{4, 6, 8}, Rnd(50, 129)}}},
    {"FINAL", "M 0, player ahead", {.playerAhead = true},
     {{{1, 3, 4, 8}, Rnd(50, 99)}, {{0, 2, 5, 6, 7}, Is(0)}}},
    {"FINAL", "M 0, not ahead", {},
     {{{1, 3, 6, 8}, Rnd(80, 99)}, {{0, 2, 4, 5, 7}, Rnd(50, 99)}}},
    {"FINAL", "negative M", {.mesaPlayer = -1},
     {{{0, 1, 2, 3, 4, 5, 6, 7, 8}, Kept}}},

    // "CUBREFINAL1": the answer to the player's final bet PF.
    {"CUBREFINAL1", "PF 0, player's rack empty",
     {.poker = "ER", .fichasPlayer = 0, .mesaPoker = 100, .mesaPlayer = 100},
     {{{0, 1, 2, 3, 4, 5, 6, 7, 8}, Is(0)}}},
    {"CUBREFINAL1", "PF 0, computer strong", {.poker = "ES"},
     {{{1, 7}, Rnd(20, 99)}, {{0, 4, 8}, Rnd(10, 19)}, {{2, 5}, Is(0)}, {{3, 6}, Is(0)}}},
    {"CUBREFINAL1", "PF 0, computer weak", {.poker = "PI"},
     {{{0, 1, 2, 3, 4, 5, 6, 7, 8}, Is(0)}}},
    {"CUBREFINAL1", "PF 90, computer strong",
     {.poker = "FU", .mesaPlayer = 90, .playerApostaFinal = 90},
     {{{1, 3, 5, 7}, Raise(90, 20, 99)}, {{0, 2, 4, 6, 8}, Raise(90, 10, 19)}}},
    {"CUBREFINAL1", "PF 1, computer weak",
     {.poker = "NN", .mesaPlayer = 10, .playerApostaFinal = 1},
     {{{1, 8}, Is(0)}, {{0, 2, 3, 4, 5, 6, 7}, Is(1)}}},
    {"CUBREFINAL1", "M 91, player strong and ahead",
     {.player = "ES", .playerAhead = true, .mesaPlayer = 91, .playerApostaFinal = 91},
     {{{1, 3, 7}, Is(91)}, {{0, 2, 4, 5, 6, 8}, Is(0)}}},
    {"CUBREFINAL1", "M 91, player strong, not ahead",
     {.player = "ER", .mesaPlayer = 91, .playerApostaFinal = 91},
     {{{1, 2, 3, 6, 8}, Raise(91, 30, 99)}, {{0, 4, 5, 7}, Is(91)}}},
    {"CUBREFINAL1", "M 200, player weak",
     {.poker = "ER", .player = "P2", .mesaPlayer = 200, .playerApostaFinal = 100},
     {{{5}, Is(0)}, {{0, 1, 2, 3, 4, 6, 7, 8}, Is(100)}}},
    {"CUBREFINAL1", "player's rack empty, player strong and ahead",
     {.player = "CO", .playerAhead = true, .fichasPlayer = 0, .mesaPlayer = 500,
      .playerApostaFinal = 40},
     {{{0, 2, 6}, Is(40)}, {{1, 3, 4, 5, 7, 8}, Is(0)}}},
    {"CUBREFINAL1", "player's rack empty, player strong, not ahead",
     {.player = "FU", .fichasPlayer = 0, .mesaPlayer = 500, .playerApostaFinal = 40},
     {{{1, 2, 3, 6, 8}, Raise(40, 30, 99)}, {{0, 4, 5, 7}, Is(40)}}},
    {"CUBREFINAL1", "player's rack empty, player weak",
     {.poker = "ER", .player = "PI", .fichasPlayer = 0, .mesaPlayer = 500, .playerApostaFinal = 40},
     {{{0, 5}, Is(0)}, {{1, 2, 3, 4, 6, 7, 8}, Is(40)}}},
    // A final bet above 90 with a whole stake of 90 or less: no row holds.
    {"CUBREFINAL1", "none", {.mesaPlayer = 90, .playerApostaFinal = 91},
     {{{0, 1, 2, 3, 4, 5, 6, 7, 8}, Kept}}},

    // "CUBREFINAL2": cover the player's raise or give up.
    {"CUBREFINAL2", "computer two pair",
     {.poker = "P2", .player = "ER", .mesaPoker = 40, .mesaPlayer = 100},
     {{{0, 1, 2, 3, 4, 5, 6, 7, 8}, Is(60)}}},
    {"CUBREFINAL2", "computer weak, player three",
     {.poker = "P1", .player = "PI", .mesaPoker = 40, .mesaPlayer = 100},
     {{{6, 7}, Is(60)}, {{0, 1, 2, 3, 4, 5, 8}, Is(0)}}},
    {"CUBREFINAL2", "both weak",
     {.poker = "NN", .player = "P2", .mesaPoker = 40, .mesaPlayer = 100},
     {{{0, 1, 2, 3, 4, 5, 6, 7, 8}, Is(60)}}},
  };
  // clang-format on
  return table;
}

// Drives DecidePoker through the fixture's state s, its game and the scripted generator in
// platform.random_.
class DecisionTest : public GameFixture {
 protected:
  // Writes every field the decisions read, so nothing carries over from the previous decide() call
  // in the same loop.
  void setUp(const Table& t) {
    s.JogoPoker = t.poker;
    s.JogoPlayer = t.player;
    s.ValorPoker = 1000;
    // Only the comparison matters: a one-point lead makes the player ahead, and equal scores do
    // not.
    s.ValorPlayer = t.playerAhead ? 1001 : 1000;
    s.FichasPoker = t.fichasPoker;
    s.FichasPlayer = t.fichasPlayer;
    s.FichasMesaPoker = t.mesaPoker;
    s.FichasMesaPlayer = t.mesaPlayer;
    s.PlayerAposta1 = t.playerAposta1;
    s.PlayerAposta2 = t.playerAposta2;
    s.PlayerAposta3 = t.playerAposta3;
    s.PlayerApostaFinal = t.playerApostaFinal;
    s.PokerAposta1 = t.pokerAposta1;
    s.PokerAposta2 = t.pokerAposta2;
    s.TrocaPlayer = static_cast<std::uint8_t>(t.trocaPlayer);
    s.QuantasCartas = static_cast<std::uint8_t>(t.quantas);
    s.TrioXEscada = t.trioXEscada;
    s.Limite = t.limite;
    s.ValorLimite = t.valorLimite;
    // Resets Seed and clears the generator's records, so each call's reseed and draw count are
    // checked on their own.
    s.Seed = kSeed;
    platform.random_.reseeds.clear();
    platform.random_.drawn = 0;
  }

  // The register a key writes.
  int registerOf(std::string_view key) {
    if (key == "CAR") return s.TrocaPoker;
    if (key == "ABRE" || key == "CUBRE1") return s.PokerAposta1;
    if (key == "CUBRE2") return s.PokerAposta2;
    if (key == "CUBRE3") return s.PokerAposta3;
    if (key == "FINAL" || key == "CUBREFINAL1") return s.PokerApostaFinal;
    // Anything not matched above, CUBREFINAL2 included, reads PokerApostaFinal2, the same fallback
    // setRegister uses.
    return s.PokerApostaFinal2;
  }
  void setRegister(std::string_view key, int v) {
    // Mirrors registerOf, so a key reads back the register it was primed in; the CAR value is
    // narrowed to a byte.
    if (key == "CAR")
      s.TrocaPoker = static_cast<std::uint8_t>(v);
    else if (key == "ABRE" || key == "CUBRE1")
      s.PokerAposta1 = v;
    else if (key == "CUBRE2")
      s.PokerAposta2 = v;
    else if (key == "CUBRE3")
      s.PokerAposta3 = v;
    else if (key == "FINAL" || key == "CUBREFINAL1")
      s.PokerApostaFinal = v;
    else
      s.PokerApostaFinal2 = v;
  }

  // Runs one decision with the temperament T and, when given, the amount draw u.
  int decide(const char* key, const Table& t, int T, std::optional<float> u, int before = kBefore) {
    setUp(t);
    // Priming the register makes a Kept row distinguishable from a row that happens to write the
    // same value.
    setRegister(key, before);
    // The temperament draw is queued first and the amount draw second, the order in which the
    // decision takes them.
    platform.random_.script({temperamentDraw(T)});
    if (u) platform.random_.script({*u});
    DecidePoker(game, key);
    // The generator is reseeded once, with the Seed held before the call, not with the temperament
    // about to be drawn.
    EXPECT_EQ(platform.random_.reseeds, std::vector<float>{kSeed});
    // A Fixed or Kept row must draw no amount, and a Random row must draw exactly one.
    EXPECT_EQ(platform.random_.drawn, u ? 2 : 1);
    // The chosen temperament is left in Seed as a float, for the next call to reseed with.
    EXPECT_EQ(s.Seed, static_cast<float>(T));
    return registerOf(key);
  }
};

// Walks every branch of every row, so a change to any decision table shows up as the row and
// temperament that disagree.
TEST_F(DecisionTest, EveryRowOfEveryTableForEveryTemperament) {
  for (const Row& row : rows()) {
    SCOPED_TRACE(std::string(row.key) + ", " + row.label);
    // Counts how often each temperament is named in this row, to catch a branch list that skips or
    // repeats one.
    std::array<int, 9> named{};
    for (const Branch& b : row.branches) {
      for (int T : b.temperaments) {
        ++named[T];
        SCOPED_TRACE("T = " + std::to_string(T));
        const Amount& a = b.amount;
        switch (a.kind) {
          case Amount::Fixed:
            EXPECT_EQ(decide(row.key, row.table, T, std::nullopt), a.base);
            break;
          case Amount::Kept:
            // A Kept row must leave the primed kBefore in place, even though the call still draws
            // a temperament.
            EXPECT_EQ(decide(row.key, row.table, T, std::nullopt), kBefore);
            break;
          case Amount::Random:
            // Both inclusive ends must be reachable, e.g. ABRE F with the limit off and T = 0
            // expects 330 at draw 0 and 529 at the top draw.
            EXPECT_EQ(decide(row.key, row.table, T, 0.0F), a.base + a.lo);
            EXPECT_EQ(decide(row.key, row.table, T, kTopDraw), a.base + a.hi);
            break;
        }
      }
    }
    EXPECT_EQ(named, (std::array<int, 9>{1, 1, 1, 1, 1, 1, 1, 1, 1})) << "each T once";
  }
}

// Checks that the amount draw is spread over the range in equal slices, not just that its two ends
// are right.
TEST_F(DecisionTest, RandomAmountsSpreadEvenlyOverTheirRange) {
  // random 10-19 from draws at the middle of each tenth
  for (int k = 0; k < 10; ++k) {
    // For k = 3, u = 0.35 lies in the fourth tenth of [0, 1) and must give 13, so each of the ten
    // values gets an equal share.
    const float u = (static_cast<float>(k) + 0.5F) / 10.0F;
    // Row C with T = 0 opens with a random 10-19; the call uses the default kBefore.
    EXPECT_EQ(decide("ABRE", {.poker = "PI", .player = "ES"}, 0, u), 10 + k);
  }
}

// Each case picks a row and temperament whose raw value lands past a bound, then checks the bound
// applied after the row is chosen.
TEST_F(DecisionTest, FinalAdjustmentsBoundTheValue) {
  struct Case {
    const char* label;
    const char* key;
    Table table;
    int T;
    std::optional<float> u;
    int expected;
    // The register's value before the call; a Kept row hands this value, e.g. 300, to the bounds
    // unchanged, which is how a kept value is tested.
    int before = kBefore;
  } cases[] = {
      {"ABRE: never above the rack",
       "ABRE",
       {.poker = "PO", .player = "ES", .fichasPoker = 60},
       1,
       kTopDraw,
       60},
      {"ABRE: a kept value above the limit",
       "ABRE",
       {.player = "P2", .playerAposta1 = 150, .limite = true, .valorLimite = 150},
       4,
       std::nullopt,
       150,
       300},
      {"ABRE: a kept value is bounded too",
       "ABRE",
       {.player = "P2", .fichasPoker = 100, .playerAposta1 = 330},
       4,
       std::nullopt,
       100,
       300},
      {"ABRE: a kept value gives way to the all-in rule",
       "ABRE",
       {.player = "P2",
        .fichasPoker = 110,
        .fichasPlayer = 0,
        .mesaPlayer = 330,
        .playerAposta1 = 330},
       4,
       std::nullopt,
       110},
      {"CUBRE1: the limit",
       "CUBRE1",
       {.poker = "ER", .playerAposta1 = 140, .limite = true, .valorLimite = 150},
       1,
       kTopDraw,
       150},
      {"CUBRE1: all in against an empty rack, even over a refusal",
       "CUBRE1",
       {.poker = "P2",
        .fichasPoker = 119,
        .fichasPlayer = 0,
        .mesaPlayer = 100,
        .playerAposta1 = 6},
       1,
       std::nullopt,
       119},
      {"CUBRE1: all in, lowered to the limit",
       "CUBRE1",
       {.fichasPoker = 200,
        .fichasPlayer = 0,
        .mesaPlayer = 190,
        .limite = true,
        .valorLimite = 150},
       0,
       std::nullopt,
       150},
      {"CUBRE1: no all in at a difference of 20",
       "CUBRE1",
       {.fichasPoker = 120, .fichasPlayer = 0, .mesaPlayer = 100},
       0,
       std::nullopt,
       0},
      {"CUBRE2: not limited",
       "CUBRE2",
       {.poker = "P1", .player = "P2", .mesaPlayer = 200, .limite = true, .valorLimite = 150},
       3,
       kTopDraw,
       249},
      {"CUBRE2: never above the rack",
       "CUBRE2",
       {.fichasPoker = 120, .mesaPlayer = 200},
       0,
       std::nullopt,
       120},
      {"CUBRE3: not limited", "CUBRE3", {.limite = true, .valorLimite = 150}, 0, kTopDraw, 249},
      {"CUBRE3: never above the rack", "CUBRE3", {.fichasPoker = 200}, 0, kTopDraw, 200},
      {"FINAL: never above the rack",
       "FINAL",
       {.fichasPoker = 150, .mesaPlayer = 131},
       1,
       kTopDraw,
       150},
      {"FINAL: no raise the empty rack cannot answer",
       "FINAL",
       {.poker = "ER", .fichasPlayer = 0, .mesaPoker = 100, .mesaPlayer = 130},
       1,
       kTopDraw,
       30},
      {"FINAL: equal stakes and an empty rack",
       "FINAL",
       {.poker = "ER", .fichasPlayer = 0, .mesaPoker = 130, .mesaPlayer = 130},
       1,
       kTopDraw,
       0},
      {"FINAL: a kept value is cut too",
       "FINAL",
       {.poker = "ER", .fichasPlayer = 0, .mesaPoker = 100, .mesaPlayer = 130},
       3,
       std::nullopt,
       30,
       300},
      {"FINAL: a kept value is bounded by the rack",
       "FINAL",
       {.poker = "ER", .fichasPoker = 50, .mesaPlayer = 130},
       5,
       std::nullopt,
       50,
       300},
      {"CUBREFINAL1: never above the rack",
       "CUBREFINAL1",
       {.poker = "FU", .fichasPoker = 100, .mesaPlayer = 90, .playerApostaFinal = 90},
       1,
       kTopDraw,
       100},
      {"CUBREFINAL1: no raise the empty rack cannot answer",
       "CUBREFINAL1",
       {.player = "FU",
        .fichasPlayer = 0,
        .mesaPoker = 60,
        .mesaPlayer = 100,
        .playerApostaFinal = 40},
       1,
       kTopDraw,
       40},
      {"CUBREFINAL2: never above the rack",
       "CUBREFINAL2",
       {.poker = "P2", .fichasPoker = 25, .mesaPoker = 40, .mesaPlayer = 100},
       0,
       std::nullopt,
       25},
      {"CAR: two pair's one card lowered to no exchange",
       "CAR",
       {.poker = "P2", .quantas = 0},
       2,
       std::nullopt,
       0},
      {"CAR: nothing with two cards to change",
       "CAR",
       {.poker = "NN", .quantas = 2},
       4,
       std::nullopt,
       2},
      {"CAR: one pair with two cards to change",
       "CAR",
       {.poker = "P1", .quantas = 2},
       1,
       std::nullopt,
       2},
      {"CAR: three with one card to change",
       "CAR",
       {.poker = "PI", .quantas = 1},
       2,
       std::nullopt,
       1},
  };
  // E.g. CUBRE2 with F 200, both weak and T = 3 gives 200 + 49 = 249 despite a limit of 150. FINAL
  // with stakes 100 and 130 and an empty player rack cuts 129 to the gap of 30. A CUBRE1 rack of
  // 119 over a stake of 100 goes all in, but 120 does not.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(decide(c.key, c.table, c.T, c.u, c.before), c.expected);
  }
}

// Keys match only exactly, case included, with no trimming; an unmatched key must touch no
// register, no Seed and no generator.
TEST_F(DecisionTest, UnknownKeysWriteNothingAndLeaveTheGeneratorAlone) {
  for (const char* key : {"car", "Car", "abre", "cubre1", "CUBRE", "CUBRE4", "FINAL ", " CAR", "",
                          "cubrefinal2", "CUBREFINAL"}) {
    SCOPED_TRACE(std::string("\"") + key + "\"");
    // Distinct values in every register reveal a write, whichever register it would have hit.
    setUp({.poker = "NN"});
    s.TrocaPoker = 3;
    s.PokerAposta1 = 11;
    s.PokerAposta2 = 12;
    s.PokerAposta3 = 13;
    s.PokerApostaFinal = 14;
    s.PokerApostaFinal2 = 15;
    DecidePoker(game, key);
    EXPECT_EQ(s.TrocaPoker, 3);
    EXPECT_EQ(s.PokerAposta1, 11);
    EXPECT_EQ(s.PokerAposta2, 12);
    EXPECT_EQ(s.PokerAposta3, 13);
    EXPECT_EQ(s.PokerApostaFinal, 14);
    EXPECT_EQ(s.PokerApostaFinal2, 15);
    // Seed stays at kSeed, since no temperament was drawn to replace it.
    EXPECT_EQ(s.Seed, kSeed);
    EXPECT_TRUE(platform.random_.reseeds.empty());
    EXPECT_EQ(platform.random_.drawn, 0);
  }
}

// Feeds draws outside [0, 1) and checks that the temperament and the amount are both clamped into
// range.
TEST_F(DecisionTest, ADrawOutsideTheGeneratorsRangeStaysInsideTheTables) {
  // A generator that breaks its promise of [0, 1) must not lead the
  // temperament outside 0 to 8 nor an amount outside its range.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Each draw and the temperament it must clamp to: draws below 0 and NaN give 0, and draws of 1
  // or more give 8.
  const struct {
    float draw;
    int T;
  } temperaments[] = {{-0.5F, 0}, {-1e30F, 0}, {nan, 0}, {1.0F, 8}, {2.0F, 8}, {1e30F, 8}};
  for (const auto& c : temperaments) {
    SCOPED_TRACE(c.draw);
    // Nothing: 0 cards for T = 0, all five for T = 4 to 7, 0 again for T = 8.
    setUp({.poker = "NN"});
    // Only a temperament draw is queued, since the CAR row for this hand writes fixed values and
    // draws no amount.
    platform.random_.script({c.draw});
    DecidePoker(game, "CAR");
    // Seed shows which temperament was used, since T = 0 and T = 8 write the same 0 cards.
    EXPECT_EQ(s.Seed, static_cast<float>(c.T));
    EXPECT_EQ(s.TrocaPoker, 0);
  }
  // "C": T = 1 opens with random 20-99.
  const struct {
    float draw;
    int amount;
  } amounts[] = {{-0.5F, 20}, {nan, 20}, {1.0F, 99}, {7.0F, 99}};
  for (const auto& c : amounts) {
    SCOPED_TRACE(c.draw);
    // The amount draw must clamp too: below 0 or NaN gives the low end 20, and 1 or more the high
    // end 99.
    EXPECT_EQ(decide("ABRE", {.poker = "PI", .player = "ES"}, 1, c.draw), c.amount);
  }
}

// Uses dealt cards and AvaliaMao instead of hand codes, so the decision reads whatever state the
// evaluation writes.
TEST_F(DecisionTest, TwoStraightsOpenWithTheLimitWhenTheComputerIsAhead) {
  s.NroCartas = 52;
  s.Limite = true;
  s.ValorLimite = 150;
  s.FichasPoker = 900;
  s.FichasPlayer = 900;
  s.TrioXEscada = true;
  deal(s.CartasPoker, "AC KD QP JT DC");
  deal(s.CartasPlayer, "9C 8D 7P 6T 5C");
  // All nine temperaments must open at the limit of 150, as the ABRE row for two straights with
  // the player not ahead and the limit on expects.
  for (int T = 0; T < 9; ++T) {
    // Both hands are evaluated again on every pass, before the register is cleared and the next
    // temperament is queued.
    AvaliaMao(game, true);
    AvaliaMao(game, false);
    // Cleared each pass, so a 150 left by the previous pass cannot satisfy the check.
    s.PokerAposta1 = 0;
    platform.random_.script({temperamentDraw(T)});
    DecidePoker(game, "ABRE");
    EXPECT_EQ(s.PokerAposta1, 150) << "T = " << T;
  }
}

// Seed carries from one call into the next: the first call reseeds with kSeed and leaves 6, and
// the second reseeds with 6 and leaves 2.
TEST_F(DecisionTest, TheNextCallReseedsWithTheTemperamentJustDrawn) {
  setUp({.poker = "NN"});
  // Only temperament draws are queued, since the CAR row for this hand draws no amount; the two
  // draws are used up in order.
  platform.random_.script({temperamentDraw(6), temperamentDraw(2)});
  DecidePoker(game, "CAR");
  DecidePoker(game, "CAR");
  EXPECT_EQ(platform.random_.reseeds, (std::vector<float>{kSeed, 6.0F}));
  EXPECT_EQ(s.Seed, 2.0F);
}

}  // namespace
}  // namespace poker::testing
