// What the commands that work through the records of a file on several threads (solve, rate)
// take and say alike: FILE [A[-B]] [-j|--jobs J], and the positions asked for past the last
// record.
#pragma once

#include <cstdint>
#include <string>

#include "cli/cli_commands.h"

namespace melnoka::cli {

struct RecordRun {
  std::string file;
  std::int32_t first = 1, last = INT32_MAX;  // the positions asked for
  bool ranged = false;                       // a range was given
  std::int32_t jobs = 1;                     // threads; one for each core unless --jobs says
};

// Reads args into run: 0 when they are taken, else 2, the refusal said with usage.
int ParseRecordRun(const char* command, const Args& args, const char* usage, RecordRun& run);

// Positions asked for past the last record, reached the last position read: one line on
// standard error says so for all of them. Returns how many there are.
std::int64_t ReportPastLastRecord(const char* command, const RecordRun& run, std::int32_t reached);

}  // namespace melnoka::cli
