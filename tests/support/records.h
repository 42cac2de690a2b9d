// Puzzle records for the tests, as the puzzle file holds them: the worked 3 x 3 example, records
// over its rows with a header and title of the test's choosing, and records of any size.
#pragma once

#include <string>

namespace melnoka::testing {

// The 3 x 3 example: the centre 3 given, "<" in the top row, "^" on the right, and its solution
// 123 / 231 / 312.
inline const std::string kExample =
    "#1\r\nExample\r\n3 2 1\r\n.<...|1<2.3\r\n.....|.....\r\n..3..|2.3.1\r\n....^|....^\r\n.....|3.1.2\r\n";

// A record with a chosen header, title and info line over the example's rows.
inline std::string Record(const std::string& header, const std::string& title = "T",
                          const std::string& info = "3 2 1") {
  return header + "\r\n" + title + "\r\n" + info +
         "\r\n.<...|1<2.3\r\n.....|.....\r\n..3..|2.3.1\r\n....^|....^\r\n.....|3.1.2\r\n";
}

// n records numbered 1..n with titles "P1".."Pn".
inline std::string Records(int n) {
  std::string all;
  for (int k = 1; k <= n; ++k) all += Record("#" + std::to_string(k), "P" + std::to_string(k));
  return all;
}

// A record of an N x N puzzle: the top left number given as 1, "<" right of it, "v" below it and
// "^" below its right neighbour; the solution a cyclic Latin square with the same signs.
inline std::string SizedRecord(int N, int number, const std::string& title) {
  const int L = 2 * N - 1;
  std::string rec = "#" + std::to_string(number) + "\r\n" + title + "\r\n" + std::to_string(N) + " 3 1\r\n";
  for (int r = 1; r <= L; ++r) {
    std::string puzzle(L, '.'), solution(L, '.');
    for (int c = 1; c <= L; ++c) {
      if (r % 2 == 1 && c % 2 == 1) solution[c - 1] = char('1' + ((r / 2 + c / 2) % N));
    }
    if (r == 1) puzzle[0] = '1', puzzle[1] = solution[1] = '<';
    if (r == 2) puzzle[0] = solution[0] = 'v', puzzle[2] = solution[2] = '^';
    rec += puzzle + "|" + solution + "\r\n";
  }
  return rec;
}

}  // namespace melnoka::testing
