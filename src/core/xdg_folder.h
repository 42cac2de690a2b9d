// The program's folders under the user's XDG base folders.
#pragma once

#include <string>

namespace melnoka {

// Whether a folder that is missing is made (for a program that is to write there) or only
// looked up (for one that only reads what is there).
enum class FolderUse { Make, LookUp };

// The folder "Melnoka" in the folder the variable envVar names (only when it is an absolute
// path), else in homeSubdir of the user's home ($HOME, else the home the user database gives),
// given with a closing '/'; made when missing if use says so. "" when the user has no home:
// never a folder relative to the current one.
std::string XdgFolder(const char* envVar, const char* homeSubdir, FolderUse use = FolderUse::Make);

}  // namespace melnoka
