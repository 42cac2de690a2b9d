// The index of a puzzle file's records: where each header line starts and how many puzzles the
// file holds, kept up to date so that a record anywhere in a large file is read at once.
#pragma once

#include <string>

#include "core/program_state.h"
#include "core/text_file.h"

namespace melnoka {

// The buffer a reader of single records needs: a few pages, whatever the size of the file.
inline constexpr std::size_t kRecordReadBuffer = 8 * 1024;

// Opens FileName in `in` and brings index up to date for it: kept as it is while the file is
// the one indexed and unchanged, built again in one pass otherwise. False when the file cannot
// be opened or read through (in then tells which); the index is emptied.
bool OpenIndexed(RecordIndex& index, const std::string& FileName, LineReader& in);

}  // namespace melnoka
