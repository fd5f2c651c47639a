#pragma once
// The service layer's fixed names. The log path, the save-data name and the project paths serve
// the build tooling, not the running game.
#include <filesystem>
#include <string_view>

namespace zt::SDKDefine {

inline constexpr std::string_view VERSION = "v2.2.0";
inline constexpr std::string_view SDK_SCRIPT_SUFFIX = "SDKManager";
inline constexpr std::string_view SDK_CONFIG_FILE_PATH = "Configs";
inline constexpr std::string_view SDK_CONFIG_FILE_NAME = "SDKConfig.json";
inline constexpr std::string_view SDK_LOG_FILE_PATH = "_Common/SDK_UPDATE_LOG.txt";
inline constexpr std::string_view EDITOR_SAVE_DATA = "SaveData.json";

// Where the configuration resource lies in a project whose data folder is projectData.
inline std::filesystem::path SDK_CONFIG_FILE_PATH_INEDITOR(const std::filesystem::path& projectData) {
    return projectData / "ZTSDKPackage/Resources/Configs";
}

}  // namespace zt::SDKDefine
