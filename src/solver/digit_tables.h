// Look-up tables over the digit sets 0..9 (bit d for digit d) that the rules and the search
// share: the number of digits of a set, and a set spread four bits a digit.
#pragma once

#include <bit>
#include <cstdint>

namespace melnoka::digit_tables {

// The number of bits of every value below 1024 (every digit set, every set of places of a
// line), so that counting is one look-up on any processor.
struct CountTable {
  std::uint8_t n[1024];
  constexpr CountTable() : n() {
    for (int m = 0; m < 1024; ++m) n[m] = static_cast<std::uint8_t>(std::popcount(static_cast<unsigned>(m)));
  }
};
inline constexpr CountTable kCounts;

inline int Count(unsigned m) { return kCounts.n[m & 1023u]; }

// The digits of every set packed four bits a digit (digit d at bits 4d..4d+3; a line has at
// most 9 cells), so that the places of each digit in a line add up in one word.
struct SpreadTable {
  std::uint64_t n[1024];
  constexpr SpreadTable() : n() {
    for (int m = 0; m < 1024; ++m)
      for (int d = 0; d < 10; ++d)
        if (m & (1 << d)) n[m] += 1ull << (4 * d);
  }
};
inline constexpr SpreadTable kSpread;

}  // namespace melnoka::digit_tables
