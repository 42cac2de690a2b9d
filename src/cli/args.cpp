/*
 * Sorts command arguments into options and numbers, and words what is said when an argument is
 * refused or output is lost. The parsers hand results back through references and print nothing;
 * the caller passes the refusal text to ArgumentError. Positions and ranges all end in the 64-bit
 * ParseWholeNumber, so one digit rule holds for them. OutputWritten and OutputFailed share one
 * flag, so lost output is reported once per process.
 */
#include "cli/args.h"

#include <cerrno>
#include <cstdio>

#include "core/text_file.h"

namespace melnoka::cli {

std::string ParseArgs(const std::vector<std::string>& args, std::initializer_list<OptionSpec> options,
                      ParsedArgs& out) {
  // Clears what an earlier call left. After a refusal, out still holds what was sorted before the
  // bad argument.
  out = ParsedArgs{};
  auto byName = [&](std::string_view name) -> const OptionSpec* {
    for (const OptionSpec& o : options)
      if (name == o.name) return &o;
    return nullptr;
  };
  auto byLetter = [&](char letter) -> const OptionSpec* {
    for (const OptionSpec& o : options)
      if (o.letter != 0 && letter == o.letter) return &o;
    return nullptr;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--") {
      out.plain.insert(out.plain.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
      break;
    }
    // The size test comes first so that a[1] exists; it also makes an empty argument a plain one.
    if (a.size() < 2 || a[0] != '-' || (a[1] >= '0' && a[1] <= '9')) {
      out.plain.push_back(a);
      continue;
    }
    if (a[1] == '-') {
      const std::size_t eq = a.find('=');
      // Only the first "=" splits: "--title=a=b" gives the value "a=b". Without one, eq is npos
      // and substr takes the whole argument.
      const std::string name = a.substr(0, eq);
      const OptionSpec* o = byName(name);
      if (!o) return "unknown option '" + name + "'";
      if (!o->takesValue) {
        if (eq != std::string::npos) return name + " takes no value";
        out.options.emplace_back(o->name, "");
      } else if (eq != std::string::npos) {
        out.options.emplace_back(o->name, a.substr(eq + 1));
      } else if (i + 1 < args.size()) {
        // The next argument is the value whatever it looks like, even "--"; stepping i keeps it
        // from being read again as an option.
        out.options.emplace_back(o->name, args[++i]);
      } else {
        return "missing value after " + name;
      }
      continue;
    }
    // If f takes no value and j does, "-fj4" records f, then j with "4", and the break leaves the
    // rest of the argument unread as letters.
    for (std::size_t k = 1; k < a.size(); ++k) {
      const OptionSpec* o = byLetter(a[k]);
      if (!o) return std::string("unknown option '-") + a[k] + "'";
      if (!o->takesValue) {
        out.options.emplace_back(o->name, "");
        continue;
      }
      if (k + 1 < a.size()) {
        out.options.emplace_back(o->name, a.substr(k + 1));
      } else if (i + 1 < args.size()) {
        out.options.emplace_back(o->name, args[++i]);
      } else {
        return std::string("missing value after -") + a[k];
      }
      break;
    }
  }
  return "";
}

bool ParseWholeNumber(std::string_view text, std::uint64_t lo, std::uint64_t hi, std::uint64_t& n) {
  if (text.empty()) return false;
  std::uint64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    const unsigned d = static_cast<unsigned>(c - '0');
    // Tested before multiplying, since unsigned arithmetic would wrap silently. With v at
    // 1844674407370955161, a digit 5 just fits and a 6 is refused.
    if (v > (UINT64_MAX - d) / 10) return false;  // beyond 64 bits
    v = v * 10 + d;
  }
  if (v < lo || v > hi) return false;
  // Written only on success, so a caller's default survives a refusal.
  n = v;
  return true;
}

bool ParseWholeNumber(std::string_view text, std::int32_t lo, std::int32_t hi, std::int32_t& n) {
  std::uint64_t v = 0;
  // A negative lo would become a huge unsigned bound, so it is refused before the cast.
  if (lo < 0 || !ParseWholeNumber(text, static_cast<std::uint64_t>(lo), static_cast<std::uint64_t>(hi), v))
    return false;
  n = static_cast<std::int32_t>(v);
  return true;
}

bool ParsePosition(std::string_view text, std::int32_t& n) { return ParseWholeNumber(text, 1, kLastPosition, n); }

bool ParseRange(std::string_view text, std::int32_t& first, std::int32_t& last) {
  const std::size_t dash = text.find('-');
  if (dash == std::string_view::npos) {
    if (!ParsePosition(text, first)) return false;
    last = first;
    return true;
  }
  std::int32_t a = 0, b = 0;
  // Both ends go into locals first, leaving first and last untouched on refusal. "5-" fails on its
  // empty end, "1-2-3" on the dash in "2-3".
  if (!ParsePosition(text.substr(0, dash), a) || !ParsePosition(text.substr(dash + 1), b) || a > b) return false;
  first = a;
  last = b;
  return true;
}

std::string NumberRefused(std::string_view name, std::string_view text, std::uint64_t lo, std::uint64_t hi) {
  std::string why(name);
  why += " must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) + ", not '";
  why += text;
  why += "'";
  return why;
}

std::string PositionRefused(std::string_view name, std::string_view text) {
  return NumberRefused(name, text, 1, kLastPosition);
}

std::string RangeRefused(std::string_view text) {
  std::string why = "the range must be A or A-B, record positions from 1 to " + std::to_string(kLastPosition) +
                    " with A no greater than B, not '";
  why += text;
  why += "'";
  return why;
}

int ArgumentError(std::string_view command, const std::string& why, const char* usage) {
  // A string_view need not end in a zero byte, so its length is passed along.
  std::fprintf(stderr, "melnoka-cli %.*s: %s\n%s", static_cast<int>(command.size()), command.data(), why.c_str(),
               usage);
  return 2;
}

void ReportWriteFailure(const std::string& message, int error) {
  std::fprintf(stderr, "%s\n%s\n", message.c_str(), FailureReason(error).c_str());
}

namespace {

bool gOutputFailureReported = false;

void ReportOutputFailure(std::string_view command, int error) {
  if (gOutputFailureReported) return;
  gOutputFailureReported = true;
  // EIO stands in when errno gives no reason, so the message still has one.
  ReportWriteFailure("melnoka-cli " + std::string(command) + ": cannot write to standard output",
                     error != 0 ? error : EIO);
}

}  // namespace

bool OutputWritten(std::string_view command) {
  // Cleared so that an old errno is not reported as the reason. A flush can succeed after an
  // earlier write failed, hence the ferror test as well.
  errno = 0;
  const bool flushed = std::fflush(stdout) == 0;
  if (flushed && !std::ferror(stdout)) return true;
  ReportOutputFailure(command, errno);
  return false;
}

bool OutputFailed(std::string_view command) {
  // Saved first, before another library call can change it.
  const int error = errno;
  if (!std::ferror(stdout)) return false;
  ReportOutputFailure(command, error);
  return true;
}

}  // namespace melnoka::cli
