#pragma once
// The online parameters, read once from a JSON file: an object whose members are game keys (32
// lower-case hexadecimal digits), each an array of {"name", "value", "remark"}. A game key the file
// does not list is answered with 404, so a client keeps its cached list instead of an empty one.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "server/src/reply.h"

namespace vserver {

class ParamCatalogue {
public:
    // No file: every game key is unknown.
    ParamCatalogue() = default;

    // Nothing, with a log line, when the file cannot be read or is not a JSON object. Bad game
    // keys and bad entries are left out, each with a log line.
    static std::optional<ParamCatalogue> Load(const std::filesystem::path& file);
    static std::optional<ParamCatalogue> Parse(std::string_view text);

    // {"code": 0, "dataCount", "message", "dataList"} for a known key, else 404.
    Reply For(std::string_view gameKey) const;

private:
    // Game key → the reply body, built once.
    std::map<std::string, std::string, std::less<>> replies_;
};

}  // namespace vserver
