#pragma once
// --role and --rope name catalogue ids; an id the catalogue does not hold is a bad value of the
// command line, found before the run starts.
#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace vs {

// False with a message naming the option and the id when a chosen role or rope is not in
// "Config/RoleConfig" or "Config/RopeConfig" under the roots (or that catalogue cannot be read).
bool CheckCatalogueChoice(const std::vector<std::filesystem::path>& roots, const CommandLine& options,
                          std::string& error);

}  // namespace vs
