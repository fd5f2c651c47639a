#pragma once
// The files a run is asked to write (--screenshot, --trace, --report) are checked before it
// starts, so a path that cannot be written fails at once instead of after the whole run.
#include <string>

#include "app/command_line.h"

namespace vs {

// False with a message naming the first file whose folder is missing or not writable, or that
// is a folder itself.
bool CheckOutputFiles(const CommandLine& options, std::string& error);

}  // namespace vs
