// The rules for the files the program keeps for itself (its configuration, the window settings,
// the progress store): never written through a link to something that is not such a file of
// this user's, and never a folder, a device, a socket or a pipe.
#pragma once

#include <functional>
#include <string>

#include "core/text.h"

namespace melnoka {

// What makes the file one the program must neither read as its own nor replace: something that
// is not a regular file, another user's file it cannot read, or a link that does not lead to a
// regular file of this user's that `readsAsOwn` takes for one of its own (writing through it
// would replace another file). "" when the file is missing or may be read and replaced. Never
// opens anything but a regular file, so a named pipe cannot hold it.
// `kind` names such a file in the reason ("a configuration").
Text OwnFileProblem(const std::string& name, const std::function<bool(const std::string&)>& readsAsOwn,
                    const Text& kind);

// True when the regular file reads as settings: lines that are empty, a "[section]", a comment
// or "key=value", and nothing else.
bool ReadsAsSettings(const std::string& name);

// The window settings file as it may be used: `name` when it is missing or fit (for a link to
// this user's settings file elsewhere, the file it leads to, which is then replaced and the
// link kept), "" when it may not be used at all. Anything else under the name is moved aside
// to NAME.unusable (a later one replacing an earlier one of the same name only when that is a
// plain file) and `notice` says so, or why it stays and no settings are kept this session.
std::string UsableSettingsFile(const std::string& name, Text& notice);

}  // namespace melnoka
