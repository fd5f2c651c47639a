/*
 * Picks between two languages by the prefix of the first non-empty locale string: zh_CN.UTF-8
 * gives zh, while C, or nothing set, gives en.
 */
#include "engine/platform/language.h"

namespace eng {

std::string ResolveLanguage(std::string_view overrideLanguage, const Environment& environment) {
    std::string locale(overrideLanguage);
    for (std::string_view variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (!locale.empty()) break;
        locale = environment(variable).value_or("");
    }
    return std::string(locale.starts_with(kChinese) ? kChinese : kEnglish);
}

}  // namespace eng
