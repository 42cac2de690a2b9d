#include "puzzlefile/sort_keys.h"

#include <array>
#include <atomic>
#include <cstring>

#include "core/text_value.h"
#include "puzzlefile/record_scanner.h"
#include "puzzlefile/sorter.h"

namespace melnoka {

namespace sorting {

namespace {


// Keys compare by byte after folding ASCII letters to lower case: the same order on every
// machine and in every locale.
struct FoldTable {
  std::array<unsigned char, 256> to{};
  FoldTable() {
    for (int c = 0; c < 256; ++c) to[c] = static_cast<unsigned char>(c);
    for (int c = 'A'; c <= 'Z'; ++c) to[c] = static_cast<unsigned char>(c - 'A' + 'a');
  }
};
const FoldTable kFold;

// A whole number with at least `width` digits after its sign: 7 as "07", -1 as "-00001".
std::string Padded(std::int64_t n, std::size_t width) {
  std::string digits = DecimalText(n < 0 ? -n : n);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return n < 0 ? "-" + digits : digits;
}

// The second blank-separated field of the trimmed line ("" when there is none).
std::string SecondField(std::string_view info) {
  const std::string t = Trim(info);
  const std::size_t a = t.find(' ');
  if (a == std::string::npos) return "";
  const std::size_t b = t.find(' ', a + 1);
  return t.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
}

// The folded bytes of one record's key, one at a time.
class KeyBytes {
 public:
  KeyBytes(const char* data, const SortKey& k, bool byTitle, const std::string& store)
      : data_(data + k.start), key_(k) {
    if (byTitle) {
      Set(data_ + k.titleAt, data_ + TextEnd(data_, k.titleAt, k.infoAt), false);
    } else {
      Set(k.value, k.value + k.valueLength, false);
    }
    legacyText_ = k.legacy ? store.data() + k.legacyAt : nullptr;
    if (k.valueOnly) part_ = 5;  // nothing after the value
  }
  // The next byte, or -1 at the end.
  int Next() {
    for (;;) {
      if (p_ < end_) {
        const char c = *p_++;
        if (raw_ && c == '\n') {
          // A line end: one CR between the lines, whether the line ended in CR LF or in LF.
          const bool afterCr = p_ - 2 >= rawStart_ && p_[-2] == '\r';
          if (afterCr) continue;
          return '\r';
        }
        return kFold.to[static_cast<unsigned char>(c)];
      }
      switch (part_++) {
        case 0:
          return '\r';
        case 1:  // the header and title lines
          Set(data_, data_ + key_.infoAt, true);
          break;
        case 2:  // the info line's text
          if (legacyText_) {
            Set(legacyText_, legacyText_ + key_.legacyLength, false);
          } else {
            Set(data_ + key_.infoAt, data_ + TextEnd(data_, key_.infoAt, key_.rowsAt), false);
          }
          break;
        case 3:
          return '\r';
        case 4:  // the rows, up to the text of the last one
          Set(data_ + key_.rowsAt, data_ + TextEnd(data_, key_.rowsAt, key_.end), true);
          break;
        default:
          part_ = 5;
          return -1;
      }
    }
  }

  // Passes, in both, the bytes ahead that are the same in both and cannot differ once folded:
  // eight at a time, in the same kind of part, with no line end among them (the one place
  // where equal bytes may still give different key bytes).
  static void PassAlike(KeyBytes& u, KeyBytes& v) {
    if (u.raw_ != v.raw_ || u.part_ != v.part_) return;
    while (u.end_ - u.p_ >= 8 && v.end_ - v.p_ >= 8) {
      std::uint64_t a, b;
      std::memcpy(&a, u.p_, 8);
      std::memcpy(&b, v.p_, 8);
      if (a != b) return;
      if (u.raw_ && LineFeeds(a) != 0) return;
      u.p_ += 8;
      v.p_ += 8;
    }
  }

 private:
  void Set(const char* b, const char* e, bool raw) {
    p_ = rawStart_ = b;
    end_ = e;
    raw_ = raw;
  }
  const char* data_;
  const SortKey& key_;
  const char* legacyText_ = nullptr;
  const char* p_ = nullptr;
  const char* end_ = nullptr;
  const char* rawStart_ = nullptr;
  bool raw_ = false;
  int part_ = 0;
};

}  // namespace

void SetValue(SortKey& key, const std::string& value) {
  key.valueLength = static_cast<std::uint8_t>(std::min(value.size(), sizeof key.value));
  std::memcpy(key.value, value.data(), key.valueLength);
}

void KeyOrder::MakeHead(SortKey& k) const {
  KeyBytes bytes(data_, k, byTitle_, store_);
  for (std::size_t i = 0; i < shared_; ++i) bytes.Next();
  k.headHigh = k.headLow = 0;
  for (k.headLength = 0; k.headLength < kHead; ++k.headLength) {
    const int c = bytes.Next();
    if (c < 0) break;
    std::uint64_t& word = k.headLength < 8 ? k.headHigh : k.headLow;
    word |= static_cast<std::uint64_t>(c) << (8 * (7 - k.headLength % 8));
  }
}

int KeyOrder::Compare(std::uint32_t a, std::uint32_t b) const {
  const SortKey& x = keys_[a];
  const SortKey& y = keys_[b];
  // A key that ended inside its head has zeros after its end, so the words order it before
  // every longer one, or tie with it only when the longer one goes on with zeros: then the
  // shorter is the smaller.
  if (x.headHigh != y.headHigh) return x.headHigh < y.headHigh ? -1 : 1;
  if (x.headLow != y.headLow) return x.headLow < y.headLow ? -1 : 1;
  if (x.headLength != y.headLength) return x.headLength < y.headLength ? -1 : 1;
  if (x.headLength < kHead) return 0;
  // The same bytes throughout (a record that is in the file twice): the same key.
  if (x.end == y.end && x.legacy == y.legacy && x.valueLength == y.valueLength &&
      std::memcmp(x.value, y.value, x.valueLength) == 0 &&
      std::memcmp(data_ + x.start, data_ + y.start, x.end) == 0 &&
      (!x.legacy || (x.legacyLength == y.legacyLength &&
                     std::memcmp(store_.data() + x.legacyAt, store_.data() + y.legacyAt, x.legacyLength) == 0)))
    return 0;
  // From the start: the bytes every key shares and the heads are passed quickly, as alike.
  KeyBytes u(data_, x, byTitle_, store_), v(data_, y, byTitle_, store_);
  for (;;) {
    KeyBytes::PassAlike(u, v);
    const int p = u.Next(), q = v.Next();
    if (p != q) return p < q ? -1 : 1;
    if (p < 0) return 0;
  }
}

std::size_t SharedStart(const char* data, const KeyList& keys, bool byTitle, const std::string& store,
                        std::size_t limit) {
  if (keys.size() < 2) return 0;
  std::vector<int> first;
  KeyBytes f(data, keys[0], byTitle, store);
  for (std::size_t i = 0; i < limit; ++i) {
    const int c = f.Next();
    if (c < 0) break;
    first.push_back(c);
  }
  std::atomic<std::size_t> shared{first.size()};
  InRanges(keys.size(), [&](std::size_t begin, std::size_t end) {
    std::size_t alike = shared.load();
    for (std::size_t k = std::max<std::size_t>(begin, 1); k < end && alike > 0; ++k) {
      KeyBytes b(data, keys[k], byTitle, store);
      std::size_t i = 0;
      while (i < alike && b.Next() == first[i]) ++i;
      alike = i;
    }
    std::size_t now = shared.load();
    while (alike < now && !shared.compare_exchange_weak(now, alike)) {
    }
  });
  return shared.load();
}

}  // namespace sorting

std::string CurrentInfoLine(std::string_view info) {
  if (HasInnerBlank(info)) return std::string(info);
  return "5 " + Trim(info);
}

std::string SortKeyPrefix(int criterion, std::string_view title, std::string_view info, std::int64_t number) {
  switch (criterion) {
    case 0:
      return std::string(title);
    case 1:
      return sorting::Padded(HasInnerBlank(info) ? ValWhole(sorting::SecondField(info)) : ValWhole(info), 2);
    case 2:
      return sorting::Padded(number, 5);
    default:
      return sorting::Padded(HasInnerBlank(info) ? DigitValue(info.empty() ? ' ' : info[0]) : 5, 1);
  }
}

}  // namespace melnoka
