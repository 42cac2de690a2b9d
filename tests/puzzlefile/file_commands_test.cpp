#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "support/board_text.h"
#include "file_fixture.h"
#include "puzzlefile/file_commands.h"
#include "puzzlefile/writer.h"
#include "support/other_user.h"

namespace melnoka::testing {
namespace {

namespace fs = std::filesystem;

class FileCommandsTest : public FileTest {
 protected:
  // The current puzzle file: n records, shown at position k.
  std::string Open(int n, int k = 1) {
    const std::string name = tmp.file("current.fut");
    WriteBytes(name, Records(n));
    EXPECT_TRUE(Read(name, k));
    port.log.clear();
    port.messages.clear();
    return name;
  }
};

// A picker that wanders off to another folder, as a file dialog may.
class WanderingPort : public ScriptedPort {
 public:
  std::string GetFileName(const FilePickerSettings& s, const std::string& mode) override {
    fs::current_path(fs::temp_directory_path());
    return ScriptedPort::GetFileName(s, mode);
  }
};

TEST_F(FileCommandsTest, LoadReadsTheFirstPuzzleAndKeepsTheCurrentFolder) {
  WanderingPort wander;
  s.Port = &wander;
  const fs::path before = fs::current_path();
  const std::string other = tmp.file("other.fut");
  WriteBytes(other, Records(4));
  wander.fileNames = {other};
  LoadFile(s);
  EXPECT_EQ(wander.log, std::vector<std::string>{"file: Melnoka|*.fut;*.txt;*.dat|Melnoka Files|OPEN"});
  EXPECT_EQ(wander.pickerRequests[0].DefaultDir, s.AppPath);
  EXPECT_EQ(fs::current_path(), before);
  EXPECT_EQ(s.PuzzleFile, other);
  EXPECT_EQ(s.PuzzleCount, 4);
  EXPECT_EQ(s.Board.title, "P1");
  EXPECT_FALSE(wander.busy);
}

TEST_F(FileCommandsTest, LoadOnAChangedBoardAsksFirst) {
  s.Edits.undo.emplace_back();
  port.answers = {false};
  LoadFile(s);  // No: not even a file is asked for
  EXPECT_EQ(port.log, std::vector<std::string>{"ask: Discard all changes?"});
  EXPECT_EQ(s.Edits.undo.size(), 1u);
}

// A file without puzzles (or one that cannot be read) leaves the window as it was: the same
// file, puzzle, title, counts and board with the player's changes, not the old file's
// description over an empty board.
TEST_F(FileCommandsTest, LoadOfAFileWithoutPuzzlesChangesNothing) {
  for (const std::string bytes : {std::string("no header here\r\n"), std::string()}) {
    port.answers = {true};  // the board changed in the round before may go
    const std::string current = Open(3, 2);
    const int cell = s.CellIndex[1][1];
    PutSolvers(s, cell, "1");
    s.Edits.undo.emplace_back();
    const ProgramState before = s;
    const ScriptedPort told = port;
    WriteBytes(tmp.file("bad.fut"), bytes);
    port.messages.clear();
    port.fileNames = {tmp.file("bad.fut")};
    port.answers = {true};  // the changed board may go
    LoadFile(s);
    EXPECT_EQ(port.messages, std::vector<std::string>{"Error reading puzzle# 1 in file:\r\n" + tmp.file("bad.fut") +
                                                      "\r\nIt holds no puzzle"});
    EXPECT_EQ(s.PuzzleFile, current);
    EXPECT_EQ(s.PuzzleNow, 2);
    EXPECT_EQ(s.PuzzleCount, 3);
    EXPECT_EQ(s.Board.title, before.Board.title);
    EXPECT_EQ(port.count, told.count);
    EXPECT_EQ(port.info, told.info);
    EXPECT_EQ(port.positions, told.positions);
    EXPECT_EQ(port.caption, told.caption);
    EXPECT_EQ(CaptionAt(s, cell), "1");
    EXPECT_EQ(s.Edits, before.Edits);
    EXPECT_FALSE(port.busy);
  }

  port.fileNames = {""};  // cancelled: nothing happens
  port.answers = {true};
  LoadFile(s);
  EXPECT_EQ(port.messages.size(), 1u);
}

// Load, Append, Save As and Copy turn away a named pipe without a writer or a device with their
// own failure message instead of waiting on it, and the current puzzle stays. Load names the
// file and says why it gave no puzzle.
TEST_F(FileCommandsTest, WhatIsNotARegularFileIsRefusedWithoutWaiting) {
  const std::string fifo = tmp.file("pipe.fut");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    void (*command)(ProgramState&);
    std::string target;
    std::string message;
  };
  const std::vector<Case> cases = {
      {LoadFile, fifo, "Error reading puzzle# 1 in file:\r\n" + fifo + "\r\nIt is not a regular file"},
      {LoadFile, "/dev/zero", "Error reading puzzle# 1 in file:\r\n/dev/zero\r\nIt is not a regular file"},
      {LoadFile, tmp.dir(), "Error reading puzzle# 1 in file:\r\n" + tmp.dir() + "\r\nIt is a folder"},
      {LoadFile, tmp.file("missing.fut"),
       "Error reading puzzle# 1 in file:\r\n" + tmp.file("missing.fut") + "\r\nNo such file or folder"},
      {[](ProgramState& s) { AppendPuzzle(s, s.PuzzleNow); }, fifo, "Error writing puzzle# 1 to file: " + fifo + "\r\nIt is not a regular file"},
      {SavePuzzleAs, fifo, "Error writing puzzle# 1 to file: " + fifo + "\r\nIt is not a regular file"},
      {CopyPuzzleFile, fifo, "Error saving to file:\r\n" + fifo + "\r\nIt is not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const std::string current = Open(3, 2);
    port.fileNames = {c.target};
    c.command(s);
    EXPECT_EQ(port.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(s.PuzzleFile, current);
    EXPECT_EQ(s.PuzzleNow, 2);
    EXPECT_FALSE(port.busy);
  }
  // A named pipe cannot become the current file, so Copy never reads one; asked to, it refuses.
  EXPECT_FALSE(CopyFileWhole(fifo, tmp.file("copy.fut")));
  EXPECT_FALSE(fs::exists(tmp.file("copy.fut")));
}

TEST_F(FileCommandsTest, AppendToAMissingFileCreatesRecordOne) {
  Open(2, 2);
  const std::string target = tmp.file("new.fut");
  PutSolvers(s, 0, "1");  // the user's progress: not written, and re-read away
  s.Board.title = "My title";
  port.fileNames = {target};
  AppendPuzzle(s, port.position());
  EXPECT_EQ(port.log, (std::vector<std::string>{"file: Add Puzzle to File|*.fut|Melnoka Files|SAVE",
                                                 "ok: Puzzle# 1 appended to file " + target}));
  std::string expected = Record("#1", "My title");
  expected.replace(expected.find(".<..."), 1, "?");
  EXPECT_EQ(ReadBytes(target), expected);
  EXPECT_EQ(TextAt(s, 0), "");
  EXPECT_EQ(s.Board.title, "P2");
  EXPECT_FALSE(port.busy);
}

TEST_F(FileCommandsTest, AppendToTheCurrentFileShowsTheNewCount) {
  const std::string current = Open(3, 2);
  port.fileNames = {current};
  AppendPuzzle(s, port.position());
  EXPECT_EQ(port.messages, std::vector<std::string>{"Puzzle# 4 appended to file " + current});
  EXPECT_EQ(port.count, 4);
  EXPECT_EQ(s.PuzzleNow, 2);
}

TEST_F(FileCommandsTest, AFailedAppendSaysSoAndNothingElse) {
  Open(1);
  port.fileNames = {"/dev/full"};
  AppendPuzzle(s, port.position());
  EXPECT_EQ(port.messages, std::vector<std::string>{"Error writing puzzle# 1 to file: /dev/full\r\nIt is not a regular file"});
  EXPECT_FALSE(port.busy);
}

TEST_F(FileCommandsTest, SaveAsAppendsWithoutReadingAgain) {
  Open(2);
  const std::string target = tmp.file("saved.fut");
  WriteBytes(target, Records(5));
  PutSolvers(s, 4, "2");
  port.fileNames = {target};
  SavePuzzleAs(s);
  EXPECT_EQ(port.log, (std::vector<std::string>{"file: Melnoka|*.fut|Melnoka Files|SAVE",
                                                 "ok: Puzzle# 6 saved in file " + target}));
  EXPECT_EQ(TextAt(s, 4), "2");  // the board stays as it stood
  EXPECT_EQ(CountPuzzles(s, target), 6);
}

TEST_F(FileCommandsTest, DeleteOfTheLastPuzzleShowsTheOneBefore) {
  const std::string current = Open(5, 5);
  port.answers = {true};
  DeletePuzzle(s, port.position());
  EXPECT_EQ(port.log, (std::vector<std::string>{"ask: Delete current puzzle from file?", "ok: Done"}));
  EXPECT_EQ(ReadBytes(current), Records(4));
  EXPECT_EQ(s.PuzzleNow, 4);
  EXPECT_EQ(port.position(), 4);
  EXPECT_EQ(s.Board.title, "P4");
  EXPECT_EQ(Entries(tmp.dir()), std::vector<std::string>{"current.fut"});  // no temporary file left
}

TEST_F(FileCommandsTest, DeleteTakesThePositionFromTheBoxAndKeepsOtherLines) {
  const std::string current = tmp.file("current.fut");
  WriteBytes(current, "notes\n" + Records(3) + "trailing words\r\n");
  ASSERT_TRUE(Read(current, 1));
  port.answers = {true};
  DeletePuzzle(s, 2);  // typed without Enter
  EXPECT_EQ(ReadBytes(current), "notes\r\n" + Record("#1", "P1") + Record("#3", "P3") + "trailing words\r\n");
  EXPECT_EQ(s.Board.title, "P3");  // position 2 is now the old third record

  port.answers = {false};
  DeletePuzzle(s, port.position());
  EXPECT_EQ(CountPuzzles(s, current), 2);
}

TEST_F(FileCommandsTest, DeleteOfTheOnlyPuzzleLeavesAnEmptyFile) {
  const std::string current = Open(1);
  port.answers = {true};
  DeletePuzzle(s, port.position());
  EXPECT_EQ(port.messages, std::vector<std::string>{"Done"});
  EXPECT_EQ(ReadBytes(current), "");
  EXPECT_TRUE(BoardEmpty());
  EXPECT_EQ(port.position(), 0);
  EXPECT_EQ(s.PuzzleCount, 0);

  // Delete once more on the emptied file: nothing to remove, and the pointer comes back.
  port.answers = {true};
  DeletePuzzle(s, port.position());
  EXPECT_EQ(port.messages, (std::vector<std::string>{"Done", "Done"}));
  EXPECT_EQ(ReadBytes(current), "");
  EXPECT_FALSE(port.busy);
}

// A line longer than the reader keeps cannot be copied whole: the file stays as it was.
TEST_F(FileCommandsTest, DeleteLeavesAFileWithAnOverlongLineAlone) {
  const std::string current = tmp.file("current.fut");
  const std::string content = Records(2) + std::string(LineReader::kMaxLine + 10, 'x') + "\r\n" + Record("#3", "P3");
  WriteBytes(current, content);
  ASSERT_TRUE(Read(current, 1));
  port.answers = {true};
  DeletePuzzle(s, port.position());
  EXPECT_EQ(port.messages, std::vector<std::string>{"Error writing to file: " + current});
  EXPECT_TRUE(ReadBytes(current) == content);
  EXPECT_EQ(Entries(tmp.dir()), std::vector<std::string>{"current.fut"});
  EXPECT_FALSE(port.busy);
}

TEST_F(FileCommandsTest, DeleteThatCannotWriteLeavesThePuzzleFileAlone) {
  const std::string folder = tmp.file("ro");
  fs::create_directory(folder);
  const std::string current = folder + "/current.fut";
  WriteBytes(current, Records(3));
  ASSERT_TRUE(Read(current, 2));
  if (!MakeReadOnly(folder)) {
    MakeWritable(folder);
    GTEST_SKIP() << "this user may write into read-only folders";
  }
  port.answers = {true};
  DeletePuzzle(s, port.position());
  MakeWritable(folder);
  EXPECT_EQ(port.messages, std::vector<std::string>{"Error writing to file: " + current});
  EXPECT_EQ(ReadBytes(current), Records(3));
  EXPECT_EQ(s.Board.title, "P2");
}

// A rename needs only the folder's permission; a file the user made read-only is refused all
// the same, with the command's own message, and keeps every byte.
TEST_F(FileCommandsTest, ReplacingCommandsRefuseAFileTheUserMayNotWrite) {
  OpenToEverybody(tmp.dir());
  const std::string current = Open(3, 2);
  const std::string copy = tmp.file("copy.fut");
  WriteBytes(copy, "old");
  struct Case {
    const char* command;
    std::string target;
    std::function<void()> run;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"Delete", current, [&] { port.answers = {true}; DeletePuzzle(s, port.position()); }, "Error writing to file: " + current},
      {"Copy", copy, [&] { port.fileNames = {copy}; port.answers = {true}; CopyPuzzleFile(s); },
       "Error saving to file:\r\n" + copy + "\r\nIt is write-protected"},
  };
  for (const Case& c : cases) {
    const std::string before = ReadBytes(c.target);
    fs::permissions(c.target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::replace);
    const OtherUserRun run = AsPlainUser([&]() -> std::string {
      port.messages.clear();
      c.run();
      if (port.messages != std::vector<std::string>{c.message})
        return "messages: " + (port.messages.empty() ? std::string("none") : port.messages.front());
      return "";
    });
    if (!run.ran) GTEST_SKIP() << "skipped: cannot run as a user without special rights";
    EXPECT_EQ(run.failure, "") << c.command;
    EXPECT_EQ(ReadBytes(c.target), before) << c.command;
    EXPECT_EQ(Entries(tmp.dir()), (std::vector<std::string>{"copy.fut", "current.fut"})) << c.command;
  }
}

TEST_F(FileCommandsTest, DeleteOfAMissingFileReportsTheFailure) {
  const std::string current = Open(2);
  fs::remove(current);
  port.answers = {true};
  DeletePuzzle(s, port.position());
  EXPECT_EQ(port.messages, std::vector<std::string>{"Error writing to file: " + current});
  EXPECT_FALSE(fs::exists(current));
}

TEST_F(FileCommandsTest, CopyWritesTheWholeFileAndRefusesTheFileItself) {
  const std::string current = Open(3);
  const std::string target = tmp.file("copy.fut");
  port.fileNames = {target};
  CopyPuzzleFile(s);
  EXPECT_EQ(port.log, (std::vector<std::string>{"file: Melnoka|*.fut;*.txt;*.dat|Melnoka Files|SAVE",
                                                 "ok: Puzzle file saved as:\r\n" + target}));
  EXPECT_EQ(ReadBytes(target), Records(3));
  EXPECT_EQ(s.PuzzleFile, current);

  // Over an existing file only on Yes.
  WriteBytes(target, "old");
  port.fileNames = {target};
  port.answers = {false};
  CopyPuzzleFile(s);
  EXPECT_EQ(ReadBytes(target), "old");

  // The current file itself, also by another spelling of its path, is refused untouched.
  for (const std::string self : {current, tmp.dir() + "./current.fut"}) {
    port.messages.clear();
    port.fileNames = {self};
    CopyPuzzleFile(s);
    EXPECT_EQ(port.messages, std::vector<std::string>{"A puzzle file cannot be copied onto itself:\r\n" + self});
    EXPECT_EQ(ReadBytes(current), Records(3));
  }

  // Something that is not a plain file is never replaced by one.
  const std::string pipe = tmp.file("pipe.fut");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  port.messages.clear();
  port.fileNames = {pipe};
  CopyPuzzleFile(s);
  EXPECT_EQ(port.messages, std::vector<std::string>{"Error saving to file:\r\n" + pipe + "\r\nIt is not a regular file"});
  EXPECT_TRUE(fs::is_fifo(pipe));

  port.messages.clear();
  port.fileNames = {tmp.file("no/such/folder.fut")};
  CopyPuzzleFile(s);
  EXPECT_EQ(port.messages, std::vector<std::string>{"Error saving to file:\r\n" + tmp.file("no/such/folder.fut") +
                                                    "\r\nNo such file or folder"});
}

TEST_F(FileCommandsTest, BackupCopiesToTheNextFreeName) {
  const std::string current = Open(2);
  BackupFile(s);
  BackupFile(s);
  EXPECT_EQ(port.messages, (std::vector<std::string>{"File backed up as:\r\n" + tmp.file("current;01.fut"),
                                                      "File backed up as:\r\n" + tmp.file("current;02.fut")}));
  EXPECT_EQ(ReadBytes(tmp.file("current;02.fut")), Records(2));

  // A name without "." has no backup name: a failure, not a loop.
  const std::string plain = tmp.file("plain");
  WriteBytes(plain, Records(1));
  ASSERT_TRUE(Read(plain, 1));
  port.messages.clear();
  BackupFile(s);
  EXPECT_EQ(port.messages, std::vector<std::string>{"Error backing to file:\r\n" + plain});
}

TEST_F(FileCommandsTest, ReloadDiscardsTheChanges) {
  Open(3, 3);
  PutSolvers(s, 0, "2");
  s.Edits.undo.emplace_back();
  port.answers = {false, true};
  ReloadPuzzle(s);  // No keeps the changed board
  EXPECT_EQ(TextAt(s, 0), "2");
  ReloadPuzzle(s);
  EXPECT_EQ(port.questions, (std::vector<std::string>{"Discard all changes?", "Discard all changes?"}));
  EXPECT_EQ(TextAt(s, 0), "");
  EXPECT_TRUE(s.Edits.empty());
  EXPECT_EQ(s.Board.title, "P3");
  EXPECT_TRUE(port.messages.empty());
}

}  // namespace
}  // namespace melnoka::testing
