#pragma once
// Member names of a bundle list come from the server: only relative paths that stay inside the
// bundle folder may become files there.
#include <filesystem>
#include <optional>
#include <string_view>

namespace zt {

// folder / name, or null when name is empty, absolute, holds a "..", "." or empty component, a
// backslash or a NUL, or names the local version list itself.
std::optional<std::filesystem::path> BundleMemberPath(const std::filesystem::path& folder, std::string_view name);

}  // namespace zt
