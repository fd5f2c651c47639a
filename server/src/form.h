#pragma once
// A form body or query text ("a=1&b=x%26y"), decoded. Every key appears once: a repeated key makes
// the whole text invalid, so two handlers can never read different values of one field.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vserver {

class Form {
public:
    static constexpr std::size_t kMaxBytes = 8 * 1024;
    static constexpr std::size_t kMaxFields = 32;

    // Percent escapes and '+' (a space) are decoded. Fails on a repeated key, a broken escape, an
    // empty key, more than kMaxFields pairs or a text longer than kMaxBytes.
    static std::optional<Form> Parse(std::string_view text);

    // The decoded value, or nothing when the key is absent.
    std::optional<std::string_view> Get(std::string_view key) const;

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace vserver
