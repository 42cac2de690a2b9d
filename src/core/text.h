// A text a person reads, as the engine writes it: its English words with %1, %2, ... where the
// pieces it is built from go (a file name, a number) and %n for a count, so a translation can
// put them in its own order and its own plural forms. The engine stays free of the toolkit: the
// window translates such a text when it shows it; melnoka-cli and the tests read it in English.
#pragma once

#include <memory>
#include <string>
#include <vector>

// Marks a text where it is written, so the translation tools (told of these two names) find it
// under its context: MELNOKA_TEXT("Export", "Image saved to file: %1").Arg(name).
#define MELNOKA_TEXT(context, source) ::melnoka::Text(context, source)
// The same for a text that counts something: %n is the count, given by Counting(n), and a
// translation has a form of the text for each of its plural forms.
#define MELNOKA_TEXT_N(context, source) ::melnoka::Text(context, source)

namespace melnoka {

class Text {
 public:
  Text() = default;
  Text(const char* context, const char* source) : context_(context), source_(source) {}

  // The next piece: the first call fills %1, the second %2.
  Text& Arg(std::string piece) & {
    pieces_.push_back(std::move(piece));
    return *this;
  }
  Text&& Arg(std::string piece) && { return std::move(Arg(std::move(piece))); }
  // A piece that is a text of its own (a reason inside a message): translated with the text.
  Text& Arg(const Text& piece) & {
    inner_.resize(pieces_.size());
    inner_.push_back(std::make_shared<const Text>(piece));
    return Arg(piece.English());
  }
  Text&& Arg(const Text& piece) && { return std::move(Arg(piece)); }
  Text& Counting(long long count) & {
    count_ = count;
    counted_ = true;
    return *this;
  }
  Text&& Counting(long long count) && { return std::move(Counting(count)); }

  const char* Context() const { return context_; }
  const char* Source() const { return source_; }
  const std::vector<std::string>& Pieces() const { return pieces_; }
  // The text a piece came from, or null for a plain piece.
  const Text* Inner(std::size_t piece) const { return piece < inner_.size() ? inner_[piece].get() : nullptr; }
  bool Counted() const { return counted_; }
  long long Count() const { return count_; }
  bool Empty() const { return !*source_; }

  // The text in English, its pieces in place.
  std::string English() const;

 private:
  const char* context_ = "";
  const char* source_ = "";
  std::vector<std::string> pieces_;
  std::vector<std::shared_ptr<const Text>> inner_;
  long long count_ = 0;
  bool counted_ = false;
};

// A pattern with its pieces in place: %1 to %9 are the pieces, %n the count when there is one;
// every other % stays as it is, and a piece is never read again for markers.
std::string FillPieces(const std::string& pattern, const std::vector<std::string>& pieces, const long long* count);

}  // namespace melnoka
