// The configuration file "Melnoka.cfg" and the per-user data folder that holds it.
#pragma once

#include <string>

#include "core/program_state.h"

namespace melnoka {

// The per-user data folder of the program, created when missing, ending in the separator.
std::string DefaultAppPath();

// Reads AppPath + "Melnoka.cfg"; on failure tells the user and writes a fresh file of defaults.
void ReadConfig(ProgramState& s);

// Writes a configuration of defaults into appPath (the one a first start gets); false when
// it cannot be written.
bool WriteDefaultConfig(const std::string& appPath);

// Writes the configuration; the old file is replaced only by a complete new one.
void WriteConfig(ProgramState& s);

}  // namespace melnoka
