/*
 * Each call of the returned function asks the process environment afresh, keeping unset distinct
 * from empty.
 */
#include "engine/platform/environment.h"

#include <cstdlib>

namespace eng {

Environment SystemEnvironment() {
    return [](std::string_view name) -> std::optional<std::string> {
        // The copy supplies the terminating null that a string_view need not have.
        const char* value = std::getenv(std::string(name).c_str());
        if (!value) return std::nullopt;
        return std::string(value);
    };
}

}  // namespace eng
