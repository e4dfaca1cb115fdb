// Evaluates every five-card hand of the 52-card deck (numeric hand, code and
// score) under each setting of the two ranking options, and counts the heap
// allocations made while doing so: there must be none.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "platform/test/TestPlatform.h"
#include "rules/Rules.h"
#include "state/Game.h"
#include "state/ImageLists.h"

namespace {

// Counts every call of the global operator new from any thread; relaxed order is enough for a
// running total.
std::atomic<long long> allocations{0};

}  // namespace

// Replaces the global operator new so each heap allocation is counted. A zero-byte request asks
// malloc for one byte to get a distinct pointer, and failure throws bad_alloc as the standard one
// does.
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// Paired with the malloc above, so every delete frees through free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// The number of five-card hands from 52 cards, the count of the nested loops below.
constexpr long long kHands = 2'598'960;

void EveryHand(benchmark::State& state) {
  poker::testing::TestPlatform platform;
  poker::Game g(platform);
  g.s.NroCartas = 52;
  // The two benchmark arguments set the two ranking options, four runs in all.
  g.s.FullxCor = state.range(0) != 0;
  g.s.TrioXEscada = state.range(1) != 0;
  poker::Carta cards[52];
  for (int i = 0; i < 52; ++i) cards[i] = poker::kImageListBarajas[i];
  // The loops fill positions 1 to 5 of the hand; position 0 is never written.
  poker::Carta* hand = g.s.CartasPoker.data();

  long long allocated = 0;
  std::int64_t checksum = 0;
  for (auto _ : state) {
    const long long before = allocations.load(std::memory_order_relaxed);
    // Indices strictly increase from a to e, so each hand is dealt exactly once per pass.
    for (int a = 0; a < 52; ++a) {
      hand[1] = cards[a];
      for (int b = a + 1; b < 52; ++b) {
        hand[2] = cards[b];
        for (int c = b + 1; c < 52; ++c) {
          hand[3] = cards[c];
          for (int d = c + 1; d < 52; ++d) {
            hand[4] = cards[d];
            for (int e = d + 1; e < 52; ++e) {
              hand[5] = cards[e];
              poker::AvaliaMao(g, true);
              checksum += g.s.ValorPoker;
            }
          }
        }
      }
    }
    // Only allocations made during the timed passes are counted.
    allocated += allocations.load(std::memory_order_relaxed) - before;
    benchmark::DoNotOptimize(checksum);
  }
  state.SetItemsProcessed(state.iterations() * kHands);
  state.counters["hands/s"] = benchmark::Counter(static_cast<double>(state.iterations() * kHands),
                                                 benchmark::Counter::kIsRate);
  state.counters["allocations"] = static_cast<double>(allocated);
  // Any allocation during evaluation fails the run.
  if (allocated != 0) state.SkipWithError("the evaluation allocated");
}

BENCHMARK(EveryHand)
    ->ArgNames({"FullxCor", "TrioXEscada"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
