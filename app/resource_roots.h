#pragma once
// Where the app finds its resources.
#include <filesystem>
#include <vector>

namespace vs {

// The resources folder compiled in at build time when it exists, else the one beside the
// executable; then the files generated at build time ("generated" beside the executable).
std::vector<std::filesystem::path> DefaultResourceRoots();

}  // namespace vs
