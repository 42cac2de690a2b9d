// melnoka-cli sort: the sorter of File > Sort for scripts, with the dialog's choices as options.
#include <cstdio>
#include <memory>
#include <string>

#include "cli/args.h"
#include "cli/cli_commands.h"
#include "core/board.h"
#include "core/text_value.h"
#include "puzzlefile/sorter.h"

namespace melnoka::cli {

namespace {

const char* const kUsage =
    "usage: melnoka-cli sort IN OUT --by header|signs|number|size|difficulty [--order asc|desc|random]\n"
    "         [--renumber START] [--seed S] [-f|--force]\n";

const char* const kHelp =
    "\nReads every record of IN and writes them to OUT ordered by the title (header), the number of\n"
    "signs, the record number, the grid size or the difficulty; ascending unless --order says\n"
    "otherwise. Keys compare without regard to letter case; records with equal keys keep their\n"
    "order in IN. The difficulty orders Gentle, Moderate, Tough, Fiendish, Beyond, then the\n"
    "records of two or more solutions, then those of none (as melnoka-cli rate finds them);\n"
    "records of the same difficulty keep their order in IN.\n"
    "--renumber START numbers the records of OUT from START upwards (a START of 0 counts as 1);\n"
    "--by number --order random always renumbers, from 1 unless --renumber is given.\n"
    "--seed S makes a random order repeat. An existing OUT is replaced only with --force; OUT is\n"
    "written whole or not at all; an OUT of \"-\" is standard output, which gets the sorted file\n"
    "whole once it is done (the message goes to standard error then).\n"
    "Exit 0 sorted, 1 the sort failed, 2 bad arguments or a refusal.\n";

// The person behind the dialog, as a script: the overwrite question is answered by --force;
// every message is kept for the end.
class ScriptPort : public SilentPort {
 public:
  explicit ScriptPort(bool force) : force_(force) {}
  void MessageOk(const std::string& text) override { message = text; }
  // With force_ false the answer is no and declined stays set, which lets Sort tell this case from
  // other refusals and print a line that names --force.
  bool AskYesNo(const std::string&) override {
    declined = !force_;
    return force_;
  }
  std::string message;
  bool declined = false;

 private:
  bool force_;
};

int UsageError(const std::string& why) { return ArgumentError("sort", why, kUsage); }

}  // namespace

int Sort(const Args& args) {
  if (WantsHelp(args)) {
    std::printf("%s%s", kUsage, kHelp);
    return 0;
  }
  SortDialogState d;
  bool force = false, seeded = false, haveBy = false;
  std::uint64_t seed = 0;
  ParsedArgs parsed;
  const std::string why = ParseArgs(args,
                                    {{"--by", 0, true},
                                     {"--order", 0, true},
                                     {"--renumber", 0, true},
                                     {"--seed", 0, true},
                                     {"--force", 'f', false}},
                                    parsed);
  if (!why.empty()) return UsageError(why);
  // Options are applied in turn, so a repeated one overwrites its earlier value: "--order asc
  // --order random" leaves order at 2. A bad value ends the command before a temporary folder is
  // made or the sorter runs.
  for (const auto& [a, v] : parsed.options) {
    if (a == "--force") {
      force = true;
    } else if (a == "--by") {
      // The place in this list is the criterion number handed to the sorter, so its order must
      // stay in step with SortDialogState: header is 0, signs 1, size 3. A word that matches
      // nothing leaves found at -1.
      const char* names[] = {"header", "signs", "number", "size", "difficulty"};
      int found = -1;
      for (int k = 0; k < 5; ++k)
        if (v == names[k]) found = k;
      if (found < 0) return UsageError("--by must be header, signs, number, size or difficulty");
      d.criterion = found;
      haveBy = true;
    } else if (a == "--order") {
      if (v == "asc") {
        d.order = 0;
      } else if (v == "desc") {
        d.order = 1;
      } else if (v == "random") {
        d.order = 2;
      } else {
        return UsageError("--order must be asc, desc or random");
      }
    } else if (a == "--renumber") {
      std::int32_t start = 0;
      if (!ParseWholeNumber(v, 0, kLastPosition, start))
        return UsageError(NumberRefused("--renumber", v, 0, static_cast<std::uint64_t>(kLastPosition)));
      d.renumber = true;
      d.firstNumber = DecimalText(start);
    } else if (a == "--seed") {
      if (!ParseWholeNumber(v, 0, UINT64_MAX, seed)) return UsageError(NumberRefused("--seed", v, 0, UINT64_MAX));
      seeded = true;
    }
  }
  const std::vector<std::string>& files = parsed.plain;
  if (files.size() != 2) return UsageError("give IN and OUT");
  if (!haveBy) return UsageError("--by is required");
  d.sourceFile = files[0];
  d.outputFile = files[1];
  // "-": the sorted file is written whole to a file of its own first, then to standard output.
  const bool toStandardOutput = d.outputFile == "-";
  std::unique_ptr<StandardOutputFile> standardOutput;
  if (toStandardOutput) {
    standardOutput = std::make_unique<StandardOutputFile>("sort");
    // An empty path means the constructor could not make its temporary folder and has already
    // reported that, so nothing more is printed.
    if (standardOutput->Path().empty()) return 1;
    // From here the sorter writes to a path inside a freshly made folder, where no file exists
    // yet, so "-" does not need --force.
    d.outputFile = standardOutput->Path();
  }
  // The messages name the output as it was given.
  auto named = [&](const std::string& text) {
    if (!toStandardOutput) return text;
    std::string out;
    std::size_t from = 0;
    // Swaps each occurrence of the temporary path for "-": "X /tmp/melnoka-cli.abc123/out" becomes
    // "X -". The search needs a non-empty path, since an empty one would match at the same place
    // without end; the return on an empty Path() above sees to that.
    for (std::size_t at; (at = text.find(d.outputFile, from)) != std::string::npos; from = at + d.outputFile.size())
      out.append(text, from, at - from).append("-");
    return out.append(text, from, std::string::npos);
  };

  ScriptPort port(force);
  ProgramState s;
  SetStartupValues(s);
  // The port and the seed are set after SetStartupValues, so nothing it stores in s can replace
  // them. port is declared before s and so outlives it, as s holds its address.
  s.Port = &port;
  if (seeded) s.Rng.Seed(seed);

  const SortResult result = SortPuzzleFile(s, d);
  if (result == SortResult::Sorted && toStandardOutput) {
    // Sorted records reach standard output only after the whole sort has succeeded. The temporary
    // file is removed when standardOutput goes out of scope, by which time Send has copied it.
    if (!standardOutput->Send()) return 1;
    std::fprintf(stderr, "%s\n", PlainLines(named(port.message)).c_str());
    return 0;
  }
  if (result == SortResult::Sorted) {
    std::printf("%s\n", PlainLines(port.message).c_str());
    return OutputWritten("sort") ? 0 : 1;
  }
  if (port.declined) {
    std::fprintf(stderr, "melnoka-cli sort: %s exists; --force replaces it\n", d.outputFile.c_str());
    return 2;
  }
  std::fprintf(stderr, "melnoka-cli sort: %s\n", PlainLines(named(port.message)).c_str());
  // Refused shares exit status 2 with bad arguments; the other results that get this far count as
  // a failed sort.
  return result == SortResult::Refused ? 2 : 1;
}

}  // namespace melnoka::cli
