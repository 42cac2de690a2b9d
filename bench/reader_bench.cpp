// Reading the last record of a large puzzle file, counting its records, and walking it once
// record by record: 100,000 9 x 9
// puzzles (about 65 MB), written in the set-up to a temporary folder. Set MELNOKA_BENCH_FILE to
// write the file to a path of your choice and keep it (to time melnoka-cli on the same file).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/board.h"
#include "core/program_state.h"
#include "core/text_file.h"
#include "core/user_port.h"
#include "puzzlefile/reader.h"
#include "puzzlefile/record_stream.h"
#include "puzzlefile/writer.h"

#include "puzzle_files.h"

namespace {

namespace fs = std::filesystem;
constexpr int kRecords = 100000;

class BigFile {
 public:
  BigFile() {
    if (const char* wanted = std::getenv("MELNOKA_BENCH_FILE")) {
      path_ = wanted;
      keep_ = true;
    } else {
      folder_ = fs::temp_directory_path() / ("melnoka-reader-bench-" + std::to_string(std::rand()));
      fs::create_directories(folder_);
      path_ = (folder_ / "big.fut").string();
    }
    melnoka::bench::WritePuzzles(path_, kRecords);
  }
  ~BigFile() {
    std::error_code ec;
    if (!keep_) fs::remove_all(folder_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  fs::path folder_;
  std::string path_;
  bool keep_ = false;
};

const BigFile& File() {
  static BigFile file;
  return file;
}

void BM_ReadPuzzleLast(benchmark::State& state) {
  const std::string& path = File().path();
  auto s = std::make_unique<melnoka::ProgramState>();
  melnoka::SetStartupValues(*s);
  melnoka::BuildBoard(*s);
  for (auto _ : state) {
    std::string title;
    bool failed = false;
    melnoka::ReadPuzzle(*s, path, kRecords, title, failed);
    if (failed || s->PuzzleCount != kRecords) state.SkipWithError("the last record did not read");
    benchmark::DoNotOptimize(s->Board.places[0]);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(melnoka::FileLength(path)));
}

void BM_CountPuzzles(benchmark::State& state) {
  const std::string& path = File().path();
  auto s = std::make_unique<melnoka::ProgramState>();
  for (auto _ : state) {
    const std::int32_t n = melnoka::CountPuzzles(*s, path);
    if (n != kRecords) state.SkipWithError("wrong count");
    benchmark::DoNotOptimize(n);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(melnoka::FileLength(path)));
}

// The whole file once through the record stream: the lines of every record alone (what the
// reading thread of a solve does), and every record put on a board.
void BM_StreamLines(benchmark::State& state) {
  const std::string& path = File().path();
  melnoka::RecordLines rec;
  for (auto _ : state) {
    melnoka::RecordStream stream;
    if (!stream.Open(path)) state.SkipWithError("cannot open");
    std::int32_t n = 0;
    while (stream.NextLines(rec)) ++n;
    if (n != kRecords) state.SkipWithError("wrong number of records");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(melnoka::FileLength(path)));
}

void BM_StreamBoards(benchmark::State& state) {
  const std::string& path = File().path();
  auto s = std::make_unique<melnoka::ProgramState>();
  melnoka::SetStartupValues(*s);
  melnoka::BuildBoard(*s);
  for (auto _ : state) {
    melnoka::RecordStream stream;
    if (!stream.Open(path)) state.SkipWithError("cannot open");
    std::string title;
    bool failed = false;
    std::int32_t n = 0;
    while (stream.Next(*s, title, failed)) n += failed ? 0 : 1;
    if (n != kRecords) state.SkipWithError("wrong number of records");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(melnoka::FileLength(path)));
}

// Numbered appends one after another, as a batch creation makes them, to a copy of the large
// file (argument 1) or to a file of one record (0): after the first append has counted the file,
// each one reads only its own record again, so the two cost the same.
void BM_NumberedAppend(benchmark::State& state) {
  auto s = std::make_unique<melnoka::ProgramState>();
  melnoka::bench::FillBoard(*s);
  const fs::path copy = fs::path(File().path()).parent_path() / "appended.fut";
  std::error_code ec;
  fs::remove(copy, ec);
  if (state.range(0) == 1)
    fs::copy_file(File().path(), copy, ec);
  else if (!melnoka::AppendWhole(copy.string(), melnoka::PuzzleRecord(*s, "One", 1)))
    state.SkipWithError("cannot write");
  melnoka::RecordNumbering numbering(copy.string());
  melnoka::SilentPort port;
  const std::string body = melnoka::PuzzleRecordBody(*s, "Auto (VeryHard)");
  const std::int32_t first = numbering.Append(port, body);
  for (auto _ : state)
    if (numbering.Append(port, body) == 0) state.SkipWithError("cannot append");
  if (numbering.Expected() != first + 1 + static_cast<std::int32_t>(state.iterations()))
    state.SkipWithError("wrong numbers");
  fs::remove(copy, ec);
}

BENCHMARK(BM_NumberedAppend)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadPuzzleLast)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StreamLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StreamBoards)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountPuzzles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
