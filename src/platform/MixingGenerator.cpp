#include <bit>
#include <random>

#include "platform/Platform.h"

namespace poker {

namespace {

std::uint64_t splitmix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

}  // namespace

MixingGenerator MixingGenerator::fromEntropy() {
  std::random_device device;
  const std::uint64_t state = (std::uint64_t{device()} << 32) ^ device();
  return MixingGenerator(state);
}

void MixingGenerator::reseed(float value) {
  // The value's bits go into the state; the state is kept, so the same value
  // twice in a row leads to different draws.
  state_ = splitmix(state_ ^ (std::uint64_t{std::bit_cast<std::uint32_t>(value)} * 0xD6E8FEB86659FD93ULL));
}

float MixingGenerator::next() {
  state_ = splitmix(state_);
  // 24 bits fill a float's mantissa exactly, so the value stays below 1.
  return static_cast<float>(state_ >> 40) * (1.0F / 16777216.0F);
}

}  // namespace poker
