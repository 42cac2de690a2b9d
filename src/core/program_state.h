// The state the program keeps for its whole run: the board model, the puzzle file
// position, the flags and counters, and the display model the main window draws.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/download_address.h"
#include "core/edit_history.h"
#include "core/puzzle.h"
#include "core/random_source.h"
#include "core/user_port.h"

namespace melnoka {

std::int64_t SteadyMilliseconds();

// The cell colour option as Melnoka.cfg stores it.
inline constexpr std::int32_t kCellColourOn = 1;
inline constexpr std::int32_t kCellColourOff = 0;
inline constexpr int kCellSlots = 291;  // indices 0..290, room for the 17 x 17 layout of a 9 x 9 grid
inline constexpr std::uint8_t kSmallerLeft = 1, kSmallerRight = 2, kSmallerAbove = 4, kSmallerBelow = 8;

// An RGB colour, stored as 0xRRGGBB.
using Colour = std::uint32_t;
constexpr Colour RGB(int r, int g, int b) {
  return (static_cast<Colour>(r & 255) << 16) | (static_cast<Colour>(g & 255) << 8) |
         static_cast<Colour>(b & 255);
}
constexpr int RedOf(Colour c) { return static_cast<int>((c >> 16) & 255); }
constexpr int GreenOf(Colour c) { return static_cast<int>((c >> 8) & 255); }
constexpr int BlueOf(Colour c) { return static_cast<int>(c & 255); }

// How the window marks a place of the board for a moment: the demonstration's step (its target
// cell, the partner of its rule, the row or column it looks along) and the cell a check found
// wrong. The window's colours for them come from the scheme.
enum class Highlight : std::uint8_t { None, StepTarget, StepPartner, StepLine, Error, Conflict };

// Where each record of a puzzle file starts, with the file's puzzle count, so that reading one
// record is one short read at its place rather than a pass over the whole file. The reader keeps
// it and builds it again whenever the file is another one or has changed (size or times).
struct RecordIndex {
  std::uint64_t Device = 0, Inode = 0;
  std::int64_t Size = -1, ModifiedNs = 0, ChangedNs = 0;
  std::int64_t BuiltNs = 0;  // when it was built (the clock of the file times)
  std::int32_t Count = 0;              // the headers whose number is greater than 0
  std::vector<std::int64_t> Offsets;   // of every header line, in file order
};

struct ProgramState {
  // ---- board model ------------------------------------------------------------------
  // The puzzle on the board: what every place holds. The window draws it.
  Puzzle Board;
  std::int32_t GridSize = 4;
  std::int32_t LayoutSize = 7;
  std::int32_t LastCell = 48;
  std::int32_t LayoutBuiltFor = -1;
  std::string AllDigits = "1234";

  std::int32_t CellIndex[18][18] = {};
  std::array<std::int32_t, kCellSlots> CellRow{};
  std::array<std::int32_t, kCellSlots> CellCol{};
  std::array<std::int32_t, kCellSlots> CellKind{};
  std::array<std::int32_t, kCellSlots> NeighbourLeft{};
  std::array<std::int32_t, kCellSlots> NeighbourUp{};
  std::array<std::int32_t, kCellSlots> NeighbourRight{};
  std::array<std::int32_t, kCellSlots> NeighbourDown{};
  std::array<std::int32_t, 100> CluePositions{};

  // The neighbours of each number cell that the signs made smaller when a solve was last
  // prepared (kSmallerLeft ...); the board check works from these.
  std::array<std::uint8_t, kCellSlots> SmallerSides{};
  // The places the window marks for a moment (the demonstration's step, an error found).
  std::array<Highlight, kCellSlots> Highlights{};

  // ---- puzzle file and program-wide values --------------------------------------------
  std::string PuzzleFile;
  std::int32_t PuzzleCount = 0;
  RecordIndex PuzzleIndex;  // of the file read last
  std::int32_t PuzzleNow = 0;
  std::int32_t ConstraintTotal = 10;
  std::int32_t ClueTotal = 0;
  std::array<std::string, 5> LevelNames{"", "VeryHard", "Hard", "Easy", "VeryEasy"};
  std::array<std::string, 7> BaseSquares{};
  std::string AppPath;  // the per-user data folder, ending in the path separator
  std::string ColourSchemeFile = "default.col";
  // The maker's download address (about window, footers of exported drawings).
  std::string DownloadAddress = kDefaultDownloadAddress;
  std::int32_t CellColourOn = kCellColourOff;
  Colour NumberCellColour = RGB(255, 255, 255);
  // The built-in colours, those of the shipped "default" scheme: a scheme that cannot be
  // found, or is found only in part, leaves the rest of these in force.
  std::array<Colour, 14> SchemeColours{RGB(225, 225, 218), RGB(90, 110, 140),  RGB(240, 240, 234),
                                       RGB(214, 221, 232), RGB(96, 96, 96),    RGB(255, 255, 255),
                                       RGB(200, 200, 190), RGB(170, 180, 200), RGB(250, 250, 245),
                                       RGB(120, 120, 120), RGB(60, 60, 60),    RGB(230, 235, 245),
                                       RGB(0, 0, 0)};
  Colour ErrorCellColour = RGB(150, 50, 50);
  Colour StepCellColour = RGB(10, 200, 10);
  Colour StepLineColour = RGB(210, 210, 220);

  bool SolutionShown = false;
  // The paced demonstration: it runs while the flag is set, and waits this long on a step.
  bool PausedSolveRunning = false;
  std::int32_t PauseIntervalMs = 1000;
  bool CancelRequested = false;
  // The print scale of the last page set up; printed fonts are sized from it.
  float PrintScale = 1.0f;

  // ---- creator ----------------------------------------------------------------------
  RandomSource Rng;
  std::int32_t ClueMode = 99;  // how the givens are chosen (see creator/generator.h)
  std::int32_t Level = 1;      // 1 VeryHard .. 4 VeryEasy

  // ---- display model of the main window -----------------------------------------------
  EditHistory Edits;  // Undo and Redo

  // ---- play ---------------------------------------------------------------------------
  // Edit > Edit Puzzle: on, the givens and signs are open to change and an entered digit
  // becomes a given; off, the puzzle is played and only the player's numbers change.
  bool EditingPuzzle = true;
  // The puzzle on the board as it came from its file (File empty for a board made here).
  struct PuzzleKey {
    std::string File;
    std::int32_t Position = 0;
    std::uint64_t Fingerprint = 0;
  };
  PuzzleKey PlayedPuzzle;
  // Counts the boards put up: a read, a creation, New Grid or Clear Grid. A window sees a new
  // board by it.
  std::uint64_t BoardSerial = 0;
  // Milliseconds on a steady clock; tests replace it.
  std::int64_t (*Now)() = &SteadyMilliseconds;
  std::int64_t PlayStartedAt = 0;
  std::int64_t PlaySolvedAfter = -1;  // the time taken once solved, else -1
  // Cells a refused digit conflicts with, marked for a moment.
  std::vector<int> ConflictMarks;
  // Set by the "Discard all changes?" answer Yes: the progress of the board that goes is dropped.
  bool DiscardProgress = false;
  // The saved progress of unfinished puzzles, newest first.
  struct ProgressEntry {
    PuzzleKey Puzzle;
    std::int32_t GridSize = 0;
    std::vector<std::string> Cells;  // what the player put into the number cells, row by row
  };
  std::vector<ProgressEntry> Progress;
  // The store as its file held it when last read or written: what another running copy changed
  // there since is told apart from what this one changed.
  std::vector<ProgressEntry> ProgressOnFile;

  // ---- the person at the other end ------------------------------------------------------
  UserPort* Port = &NullPort();
  UserPort& port() { return *Port; }
};

}  // namespace melnoka
