/*
 * Turns a JSON text of parameters into finished reply bodies, one per game key, so that a request
 * costs only a map lookup. Load reads the whole file and passes it to Parse, which checks each
 * member and has ReplyBody filter its entries and serialise them. Damage is contained at the
 * smallest level: a bad entry or a bad member drops alone, and only an unreadable file or a text
 * that is not a JSON object yields no catalogue.
 */
#include "server/src/param_catalogue.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "server/src/server_log.h"

namespace vserver {
namespace {

using nlohmann::json;

constexpr std::size_t kMaxParams = 1000;
constexpr std::size_t kMaxTextLength = 4096;

bool IsGameKey(std::string_view key) {
    return key.size() == 32 &&
           std::all_of(key.begin(), key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A member as text: a string as it is, a number in its JSON form (so "value": 3 serves as "3").
std::optional<std::string> TextOf(const json& entry, const char* key, bool required) {
    const auto found = entry.find(key);
    // Absent and of the wrong type differ: a missing optional member reads as empty text, but one
    // present as null, true or an array fails even when optional.
    if (found == entry.end()) return required ? std::nullopt : std::optional<std::string>("");
    std::string text;
    if (found->is_string()) {
        text = found->get<std::string>();
    } else if (found->is_number()) {
        text = found->dump();
    } else {
        return std::nullopt;
    }
    // The parser has already refused invalid UTF-8.
    if (text.size() > kMaxTextLength) return std::nullopt;
    return text;
}

std::string ReplyBody(const std::string& gameKey, const json& entries) {
    json list = json::array();
    for (const json& entry : entries) {
        // Only accepted entries count towards the limit: with 1005 entries of which the first 5
        // are bad, all 1000 good ones are kept.
        if (list.size() == kMaxParams) {
            LogLine("params: game " + gameKey + " has more than 1000 entries; the rest are left out");
            break;
        }
        const std::optional<std::string> name = entry.is_object() ? TextOf(entry, "name", true) : std::nullopt;
        const std::optional<std::string> value = entry.is_object() ? TextOf(entry, "value", true) : std::nullopt;
        const std::optional<std::string> remark = entry.is_object() ? TextOf(entry, "remark", false) : std::nullopt;
        // An empty value or remark is allowed, an empty name is not.
        if (!name || name->empty() || !value || !remark) {
            LogLine("params: game " + gameKey + ": an entry without a text name and value is left out");
            continue;
        }
        list.push_back({{"name", *name}, {"value", *value}, {"remark", *remark}});
    }
    const json reply = {{"code", 0}, {"dataCount", list.size()}, {"message", "success"}, {"dataList", list}};
    return reply.dump();
}

}  // namespace

std::optional<ParamCatalogue> ParamCatalogue::Load(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        LogLine("params: cannot read " + file.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.str());
}

std::optional<ParamCatalogue> ParamCatalogue::Parse(std::string_view text) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object,
    // so the check below catches it too.
    const json document = json::parse(text, nullptr, false);
    if (!document.is_object()) {
        LogLine("params: the file is not a JSON object of game keys");
        return std::nullopt;
    }
    ParamCatalogue catalogue;
    for (const auto& [gameKey, entries] : document.items()) {
        if (!IsGameKey(gameKey) || !entries.is_array()) {
            LogLine("params: left out a member that is not a game key with an array of entries");
            continue;
        }
        catalogue.replies_.emplace(gameKey, ReplyBody(gameKey, entries));
    }
    return catalogue;
}

Reply ParamCatalogue::For(std::string_view gameKey) const {
    const auto found = replies_.find(gameKey);
    if (found == replies_.end()) return Reply{404, "unknown game key", "text/plain"};
    return Reply{200, found->second};
}

}  // namespace vserver
