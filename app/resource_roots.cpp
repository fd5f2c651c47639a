/*
 * Builds the list of resource folders and checks that the first one exists. The paths start from
 * the running executable's folder, so the working directory matters only when that folder cannot
 * be found.
 */
#include "app/resource_roots.h"

#include <system_error>

namespace vs {

namespace {

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    // The link names the executable itself: "/opt/v/vineswing" gives "/opt/v".
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path(error) : executable.parent_path();
}

}  // namespace

std::vector<std::filesystem::path> DefaultResourceRoots() {
    const std::filesystem::path executableFolder = ExecutableFolder();
    std::filesystem::path resources = VINESWING_RESOURCES;
    std::error_code error;
    if (!std::filesystem::is_directory(resources, error)) resources = executableFolder / "resources";
    // The service layer's configuration lies in its own package, next to the resources folder.
    return {resources, executableFolder / "generated", resources.parent_path() / "ZTSDKPackage/Resources"};
}

bool CheckResourceRoot(const std::vector<std::filesystem::path>& roots, std::string& error) {
    std::error_code ignored;
    // Looks at the first root only; an empty list fails as well, with an empty name in the
    // message.
    if (!roots.empty() && std::filesystem::is_directory(roots.front(), ignored)) return true;
    error = "no resources folder at '" + (roots.empty() ? std::string() : roots.front().string()) + "'";
    return false;
}

}  // namespace vs
