/*
 * Runs xoshiro256** over four 64-bit words, which SplitMix fills from one seed. Next moves the
 * state on and Uniform scales its output; ReseedFromClock is a separate call that neither makes.
 */
#include "core/random_source.h"

#include <chrono>
#include <random>

namespace melnoka {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// k must lie in 1..63: with 0 the right shift would be by 64, which is undefined.
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::uint64_t ClockTicks() {
  return static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace

RandomSource::RandomSource() {
  std::uint64_t x = ClockTicks();
  try {
    std::random_device rd;
    x ^= (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
  } catch (...) {
    // No entropy device: the clock alone seeds the source.
  }
  x ^= reinterpret_cast<std::uintptr_t>(this);
  for (auto& w : s_) w = SplitMix(x);
}

void RandomSource::Seed(std::uint64_t seed) {
  std::uint64_t x = seed;
  for (auto& w : s_) w = SplitMix(x);
  seeded_ = true;
}

void RandomSource::ReseedFromClock() {
  if (seeded_) return;
  std::uint64_t x = ClockTicks();
  // Only one word takes the clock; the discarded draw after it starts spreading the change.
  s_[0] ^= SplitMix(x);
  Next();
}

std::uint64_t RandomSource::Next() {
  // xoshiro256**
  const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  // From an all-zero state every later draw would be 0.
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
  return result;
}

// The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53.
double RandomSource::Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

}  // namespace melnoka
