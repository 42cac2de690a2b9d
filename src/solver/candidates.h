// Candidate texts of the number cells and the checks made while the user edits.
#pragma once

#include <string>

#include "core/program_state.h"

namespace melnoka {

std::string DigitsBelowMax(const std::string& a, const std::string& b);
std::string DigitsAboveMin(const std::string& a, const std::string& b);
std::string RemoveDigits(const std::string& a, const std::string& b);

std::string AllowedDigits(const ProgramState& s, int index);
// 0 accept, -1 refuse (with the reason in the status line).
int CheckSignPlacement(ProgramState& s, int signCell, const std::string& sign);
// 99 and "" when nothing is wrong, else the index of the offending number cell and a message.
int CheckExtremeSigns(const ProgramState& s, std::string& message);
int CheckExtremeSigns(const ProgramState& s, Text& message);

}  // namespace melnoka
