/*
 * Splits the text at '&' and '=' first and decodes the pieces afterwards, so an escaped %26 or %3D
 * stays inside its key or value. Parsing is all or nothing: one bad pair discards the whole form.
 */
#include "server/src/form.h"

#include <algorithm>

namespace vserver {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> Decode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            decoded += ' ';
        } else if (c != '%') {
            decoded += c;
        } else {
            // Both digits must exist: "%4" is refused, while "%41" has i + 2 = 2 below size 3 and
            // gives 65, 'A'.
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            decoded += static_cast<char>(high * 16 + low);
            i += 2;
        }
    }
    return decoded;
}

}  // namespace

std::optional<Form> Form::Parse(std::string_view text) {
    if (text.size() > kMaxBytes) return std::nullopt;
    Form form;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('&'), text.size());
        const std::string_view pair = text.substr(0, end);
        // For the last pair end equals the size, so the step past '&' is clamped.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (pair.empty()) continue;
        const std::size_t equals = std::min(pair.find('='), pair.size());
        std::optional<std::string> key = Decode(pair.substr(0, equals));
        std::optional<std::string> value = Decode(pair.substr(std::min(equals + 1, pair.size())));
        // Keys are compared after decoding, so "a=1&%61=2" counts as a repeat.
        if (!key || !value || key->empty() || form.Get(*key)) return std::nullopt;
        if (form.fields_.size() == kMaxFields) return std::nullopt;
        form.fields_.emplace_back(std::move(*key), std::move(*value));
    }
    return form;
}

// The view points into this form, which must outlive it. A key sent without a value gives an empty
// view, not nothing.
std::optional<std::string_view> Form::Get(std::string_view key) const {
    const auto found =
        std::find_if(fields_.begin(), fields_.end(), [key](const auto& field) { return field.first == key; });
    if (found == fields_.end()) return std::nullopt;
    return std::string_view(found->second);
}

}  // namespace vserver
