#pragma once
// An environment made of a fixed table of variables.
#include <map>
#include <string>

#include "engine/platform/environment.h"

namespace eng::test {

inline Environment FakeEnvironment(std::map<std::string, std::string, std::less<>> variables) {
    return [variables = std::move(variables)](std::string_view name) -> std::optional<std::string> {
        auto it = variables.find(name);
        if (it == variables.end()) return std::nullopt;
        return it->second;
    };
}

}  // namespace eng::test
