// The files that ship with the program and the copies of them in the user's data folder.
#pragma once

#include <QString>
#include <string>

namespace melnoka::ui {

// Where the files that ship with the program are: $MELNOKA_DATA_DIR, else the installed
// share folder beside the program, else the source tree's data folder.
QString ShippedDataDir();

// Copies "all.col" and "puzzles.fut" from dataDir into appPath where a file of that name is
// missing (never overwriting the user's), and "Melnoka.htm" wherever the copy there differs from
// the shipped page. A folder that held none of them nor a configuration
// (a first start) also gets the default "Melnoka.cfg".
void CopyShippedFiles(const QString& dataDir, const std::string& appPath);

}  // namespace melnoka::ui
