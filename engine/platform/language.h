#pragma once
// The player's language: "zh" (Chinese) or "en" (English, for everything that is not Chinese).
#include <string>
#include <string_view>

#include "engine/platform/environment.h"

namespace eng {

inline constexpr std::string_view kChinese = "zh";
inline constexpr std::string_view kEnglish = "en";

// overrideLanguage ("zh" or "en", from --lang) wins when not empty; otherwise the first non-empty
// of LC_ALL, LC_MESSAGES and LANG decides, as POSIX locale lookup does.
std::string ResolveLanguage(std::string_view overrideLanguage, const Environment& environment);

}  // namespace eng
