// The configuration file "Melnoka.cfg" and the per-user data folder that holds it.
#pragma once

#include <string>

#include "core/program_state.h"
#include "core/xdg_folder.h"

namespace melnoka {

// The per-user data folder of the program, ending in the separator; created when missing
// unless it is only looked up. "" when the user has no home.
std::string DefaultAppPath(FolderUse use = FolderUse::Make);

// Reads AppPath + "Melnoka.cfg"; on failure tells the user and writes a fresh file of defaults.
void ReadConfig(ProgramState& s);

// Writes a configuration of defaults into appPath (the one a first start gets); false when
// it cannot be written.
bool WriteDefaultConfig(const std::string& appPath);

// Writes the configuration; the old file is replaced only by a complete new one.
void WriteConfig(ProgramState& s);

}  // namespace melnoka
