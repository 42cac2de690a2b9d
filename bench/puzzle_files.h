// Puzzle files for the benchmarks: n 9 x 9 records as the generator writes them.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include "core/board.h"
#include "core/program_state.h"
#include "core/text_file.h"
#include "puzzlefile/writer.h"

namespace melnoka::bench {

// A 9 x 9 board as the generator leaves it: givens, signs and the stored solution.
inline void FillBoard(ProgramState& s) {
  SetStartupValues(s);
  s.GridSize = 9;
  BuildBoard(s);
  const std::string& square = s.BaseSquares[6];
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      const int i = s.CellIndex[2 * r - 1][2 * c - 1];
      const char digit = square[(r - 1) * 9 + (c - 1)];
      Place& p = s.Board.places[static_cast<std::size_t>(i)];
      p.solution = digit;
      if ((r * 7 + c * 3) % 8 == 0) p.given = static_cast<std::uint8_t>(digit - '0');
      if (c < 9) {
        const int h = s.CellIndex[2 * r - 1][2 * c];
        const char right = square[(r - 1) * 9 + c];
        const std::string sign = digit < right ? "<" : ">";
        Place& p = s.Board.places[static_cast<std::size_t>(h)];
        p.solution = sign[0];
        if ((r + c) % 3 == 0) p.sign = SignFrom(sign[0], PlaceKind::AcrossSign);
      }
      if (r < 9) {
        const int v = s.CellIndex[2 * r][2 * c - 1];
        const char below = square[r * 9 + (c - 1)];
        const std::string sign = digit < below ? "^" : "v";
        Place& p = s.Board.places[static_cast<std::size_t>(v)];
        p.solution = sign[0];
        if ((r * c) % 4 == 1) p.sign = SignFrom(sign[0], PlaceKind::DownSign);
      }
    }
  }
}

// Writes n records of that board to path, numbered 1 to n.
inline void WritePuzzles(const std::string& path, int n) {
  auto s = std::make_unique<ProgramState>();
  FillBoard(*s);
  AtomicFileWriter out(path);
  for (int k = 1; k <= n; ++k) out.Write(PuzzleRecord(*s, "Auto (VeryHard)", k));
  if (!out.Commit()) std::abort();
}

}  // namespace melnoka::bench
