// Whole hands per second on the virtual clock, on one thread: random play
// as the play test plays it, the computer on its own decisions. Timed once
// without the table checks (the game alone) and once with them (the test).
// Usage: bench_hands [hands] [first seed]
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "RandomPlayer.h"

namespace {

struct Run {
  int hands = 0;
  int games = 0;
  int failed = 0;
  double seconds = 0;
};

Run play(int hands, std::uint64_t base, bool checks) {
  Run run;
  const auto start = std::chrono::steady_clock::now();
  for (std::uint64_t k = 0; run.hands < hands; ++k) {
    poker::play::RandomGame game(base * 1'000'000 + k, checks);
    const poker::play::GameReport r = game.play(hands - run.hands);
    run.hands += r.hands;
    ++run.games;
    if (r.end == poker::play::GameReport::End::Failed) ++run.failed;
  }
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return run;
}

void print(const char* what, const Run& r) {
  std::printf("%-22s %6d hands in %4d games, %.3f s: %8.0f hands/s (%.1f us a hand)%s\n", what,
              r.hands, r.games, r.seconds, r.hands / r.seconds, 1e6 * r.seconds / r.hands,
              r.failed ? "  [a game broke a rule: run the play test]" : "");
}

}  // namespace

int main(int argc, char** argv) {
  const int hands = argc > 1 ? std::atoi(argv[1]) : 20000;
  const std::uint64_t base = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  play(hands / 10 + 1, base + 1, false);  // warm-up
  print("the game alone:", play(hands, base, false));
  print("with the table checks:", play(hands, base, true));
  return 0;
}
