// A program state over a scripted port with its data folder in a temporary folder; the example
// records come with it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/board.h"
#include "core/program_state.h"
#include "puzzlefile/reader.h"
#include "support/records.h"
#include "support/scripted_port.h"
#include "support/temp_folder.h"

namespace melnoka::testing {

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
      if (!s.Board.places[static_cast<std::size_t>(i)].HoldsNothing()) return false;
    return true;
  }

  TempFolder tmp;
  ScriptedPort port;
  ProgramState s;
  std::string lastTitle;
};

}  // namespace melnoka::testing
