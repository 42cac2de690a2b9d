/*
 * Builds the English form of a text in one pass over its pattern, copying pieces and the count
 * straight to the output.
 */
#include "core/text.h"

namespace melnoka {

std::string Text::English() const { return FillPieces(source_, pieces_, counted_ ? &count_ : nullptr); }

std::string FillPieces(const std::string& pattern, const std::vector<std::string>& pieces, const long long* count) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    // One digit is read, so "%12" is piece 1 followed by "2"; a marker without its piece stays as
    // written.
    if (c == '%' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < pieces.size()) {
      out += pieces[static_cast<std::size_t>(next - '1')];
      ++i;
    } else if (c == '%' && next == 'n' && count) {
      out += std::to_string(*count);
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace melnoka
