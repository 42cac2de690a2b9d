// A program state over a scripted port with its data folder in a temporary folder, and the
// worked 3 x 3 example record.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/board.h"
#include "core/program_state.h"
#include "puzzlefile/reader.h"
#include "support/scripted_port.h"
#include "support/temp_folder.h"

namespace melnoka::testing {

// The 3 x 3 example: the centre 3 given, "<" in the top row, "^" on the right, and its solution.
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

class FileTest : public ::testing::Test {
 protected:
  FileTest() {
    SetStartupValues(s);
    s.AppPath = tmp.dir();
    BuildBoard(s);
    s.Port = &port;
  }

  // Reads position n of name; true when it read.
  bool Read(const std::string& name, std::int32_t n) {
    std::string title;
    bool failed = true;
    ReadPuzzle(s, name, n, title, failed);
    lastTitle = title;
    return !failed;
  }

  bool BoardEmpty() const {
    for (int i = 0; i <= s.LastCell; ++i)
      if (!s.CellText[i].empty() || !s.Cell[i].Caption.empty() || s.GivenValue[i] != 0) return false;
    return true;
  }

  TempFolder tmp;
  ScriptedPort port;
  ProgramState s;
  std::string lastTitle;
};

}  // namespace melnoka::testing
