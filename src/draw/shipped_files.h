// The files that ship with the program and the copies of them in the user's data folder.
#pragma once

#include <QString>
#include <string>

namespace melnoka::ui {

// Where the files that ship with the program are: $MELNOKA_DATA_DIR, else the source tree's
// data folder for a program run from the build folder, else the folder this build installs
// them to. (Asked once the application object exists.)
QString ShippedDataDir();

// The shipped files into the data folder appPath, as the engine's CopyShippedFiles puts them.
void CopyShippedFiles(const QString& dataDir, const std::string& appPath);

}  // namespace melnoka::ui
