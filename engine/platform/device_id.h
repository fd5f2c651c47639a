#pragma once
// A random id for this installation, created once and kept in the data folder.
#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

inline constexpr const char* kDeviceIdFile = "device_id";

// The 32 lowercase hex digits stored in folder/device_id; a new id (written there) when the file
// is missing or does not hold a valid id. If it cannot be written the id lasts for this run only.
std::string LoadOrCreateDeviceId(const std::filesystem::path& folder);

// Whether text is exactly 32 lowercase hex digits.
bool IsValidDeviceId(std::string_view text);

}  // namespace eng
