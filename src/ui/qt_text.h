// Texts between the engine (bytes) and the window (QString): titles keep their bytes; they are
// shown as UTF-8 when they are valid UTF-8, else as Windows-1252.
#pragma once

#include <QString>
#include <string>

namespace melnoka::ui {

QString ToQt(const std::string& bytes);
std::string FromQt(const QString& text);

}  // namespace melnoka::ui
