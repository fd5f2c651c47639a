#pragma once
// Read access to environment variables, injectable so tests can supply their own table.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The value of a variable, or nothing when it is unset.
using Environment = std::function<std::optional<std::string>(std::string_view name)>;

// The process environment.
Environment SystemEnvironment();

}  // namespace eng
