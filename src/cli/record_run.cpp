/*
 * Turns the command line of a multi-threaded record command into a RecordRun and, once the records
 * are read, reports and counts the asked positions that the file did not reach.
 */
#include "cli/record_run.h"

#include <algorithm>
#include <cstdio>
#include <thread>
#include <vector>

#include "cli/args.h"
#include "core/text_value.h"

namespace melnoka::cli {

namespace {
constexpr std::int32_t kMaxJobs = 1024;
}  // namespace

int ParseRecordRun(const char* command, const Args& args, const char* usage, RecordRun& run) {
  ParsedArgs parsed;
  const std::string why = ParseArgs(args, {{"--jobs", 'j', true}}, parsed);
  if (!why.empty()) return ArgumentError(command, why, usage);
  // hardware_concurrency() may return 0 when the count is unknown, hence the floor of 1; --jobs
  // then overwrites this default.
  run.jobs = static_cast<std::int32_t>(std::max(1u, std::thread::hardware_concurrency()));
  // The name goes unchecked because --jobs is the only option ParseArgs is given.
  for (const auto& [name, value] : parsed.options)
    if (!ParseWholeNumber(value, 1, kMaxJobs, run.jobs))
      return ArgumentError(command, NumberRefused("--jobs", value, 1, kMaxJobs), usage);
  const std::vector<std::string>& plain = parsed.plain;
  if (plain.empty() || plain.size() > 2 || plain[0].empty())
    return ArgumentError(command, "expects FILE and at most one range", usage);
  run.ranged = plain.size() == 2;
  if (run.ranged && !ParseRange(plain[1], run.first, run.last))
    return ArgumentError(command, RangeRefused(plain[1]), usage);
  run.file = plain[0];
  return 0;
}

std::int64_t ReportPastLastRecord(const char* command, const RecordRun& run, std::int32_t reached) {
  // Without a range, last is still INT32_MAX, which no file is expected to reach.
  if (!run.ranged || reached >= run.last) return 0;
  const std::int32_t from = reached + 1;
  if (from == run.last)
    ReportRecordUnreadable(command, from, run.file);
  else
    std::fprintf(stderr, "melnoka-cli %s: Error reading puzzle#%s to%s in file: %s\n", command,
                 WithBlank(from).c_str(), WithBlank(run.last).c_str(), run.file.c_str());
  // Both ends count: range 5-12 with reached 9 gives from 10 and 12 - 10 + 1 = 3.
  return static_cast<std::int64_t>(run.last) - from + 1;
}

}  // namespace melnoka::cli
