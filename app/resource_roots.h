#pragma once
// Where the app finds its resources.
#include <filesystem>
#include <string>
#include <vector>

namespace vs {

// The resources folder compiled in at build time when it exists, else the one beside the
// executable; then the files generated at build time ("generated" beside the executable); then the
// service layer's resources ("ZTSDKPackage/Resources" beside the resources folder).
std::vector<std::filesystem::path> DefaultResourceRoots();

// Without the first root (the game's own resources) there is nothing to show: false with a
// message naming the folder.
bool CheckResourceRoot(const std::vector<std::filesystem::path>& roots, std::string& error);

}  // namespace vs
