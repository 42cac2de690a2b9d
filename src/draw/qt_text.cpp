/*
 * Turns byte strings into QString and back, and readies text for tooltips. Incoming bytes are
 * tested as a whole: one malformed sequence sends the entire text down the Windows-1252 path, so
 * one string never mixes the two decodings. The way back writes UTF-8 whatever the source was, so
 * a text read as Windows-1252 does not return to its original bytes.
 */
#include "draw/qt_text.h"

#include <QTextDocument>

namespace melnoka::ui {

namespace {

bool IsUtf8(const std::string& b) {
  std::size_t i = 0;
  const std::size_t n = b.size();
  while (i < n) {
    const unsigned char c = static_cast<unsigned char>(b[i]);
    int more = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      more = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      more = 2;
    } else if (c >= 0xF0 && c <= 0xF4) {
      more = 3;
    } else {
      return false;
    }
    // i + more is the index of the sequence's last byte, so a text cut off after E2 82 fails here,
    // before the loop below could read past the end.
    if (i + static_cast<std::size_t>(more) >= n) return false;
    for (int k = 1; k <= more; ++k) {
      const unsigned char d = static_cast<unsigned char>(b[i + k]);
      if ((d & 0xC0) != 0x80) return false;
    }
    const unsigned char d1 = static_cast<unsigned char>(b[i + 1]);
    if (c == 0xE0 && d1 < 0xA0) return false;  // overlong
    if (c == 0xED && d1 > 0x9F) return false;  // surrogates
    if (c == 0xF0 && d1 < 0x90) return false;  // overlong
    if (c == 0xF4 && d1 > 0x8F) return false;  // beyond U+10FFFF
    i += static_cast<std::size_t>(more) + 1;
  }
  return true;
}

// The characters Windows-1252 puts at 0x80..0x9F; the rest of the range is Latin-1.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

QString ToQt(const std::string& bytes) {
  if (IsUtf8(bytes)) return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QString out;
  out.reserve(static_cast<qsizetype>(bytes.size()));
  for (char ch : bytes) {
    const unsigned char c = static_cast<unsigned char>(ch);
    // 0x80 takes table entry 0, U+20AC; a byte outside this range, such as 0xE9, is already its
    // own code point.
    if (c >= 0x80 && c <= 0x9F)
      out.append(QChar(kCp1252High[c - 0x80]));
    else
      out.append(QChar(static_cast<char16_t>(c)));
  }
  return out;
}

std::string FromQt(const QString& text) { return text.toUtf8().toStdString(); }

QString PlainToolTip(const QString& text) {
  // A tooltip decides as Qt::mightBeRichText does; a text it would show as it is stays as it is.
  return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

}  // namespace melnoka::ui
