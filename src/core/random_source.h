// The random source of one program state. Seeded from the clock and the system's entropy;
// every draw first mixes the clock into the state (never restarting a sequence), unless a
// test or a script seeded it explicitly, in which case the sequence repeats exactly.
#pragma once

#include <cstdint>

namespace melnoka {

class RandomSource {
 public:
  RandomSource();
  // Fixes the sequence: the same seed gives the same draws, and clock re-seeds are ignored.
  void Seed(std::uint64_t seed);
  bool Seeded() const { return seeded_; }
  // Mixes the time of day into the state (a no-op once explicitly seeded).
  void ReseedFromClock();
  // A uniform number in [0, 1).
  double Uniform();
  std::uint64_t Next();

 private:
  std::uint64_t s_[4];
  bool seeded_ = false;
};

}  // namespace melnoka
