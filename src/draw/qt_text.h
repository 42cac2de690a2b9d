// Texts between the engine (bytes) and the window (QString): titles keep their bytes; they are
// shown as UTF-8 when they are valid UTF-8, else as Windows-1252.
#pragma once

#include <QString>
#include <string>

namespace melnoka::ui {

QString ToQt(const std::string& bytes);
std::string FromQt(const QString& text);

// A tooltip showing a text from a file (a file name) as it stands: a tooltip takes whatever looks
// like markup for rich text, so the text goes in escaped.
QString PlainToolTip(const QString& text);

}  // namespace melnoka::ui
