#pragma once
// Reads a request's form fields against their rules. A field that is missing or breaks its rule
// reads as an empty value (or 0) and is remembered, so a handler reads all its fields first and
// then refuses the request once, naming the first bad field.
#include <string>
#include <string_view>

#include "server/src/form.h"

namespace vserver {

// Largest distance a run can plausibly reach, in metres.
inline constexpr double kMaxScore = 1'000'000.0;

class FieldReader {
public:
    enum class Presence { Required, Optional };

    explicit FieldReader(const Form& form) : form_(form) {}

    // Valid UTF-8 without control characters, at most maxCodePoints code points; may be empty.
    std::string Text(std::string_view key, std::size_t maxCodePoints, Presence presence = Presence::Required);
    // One to maxLength characters of [A-Za-z0-9_.-].
    std::string Token(std::string_view key, std::size_t maxLength, Presence presence = Presence::Required);
    // Exactly `length` decimal digits.
    std::string Digits(std::string_view key, std::size_t length);
    // A decimal integer within [min, max].
    int Int(std::string_view key, int min, int max);
    // A finite decimal number within [0, kMaxScore].
    double Score(std::string_view key);

    bool ok() const { return firstBad_.empty(); }
    std::string_view firstBad() const { return firstBad_; }

private:
    // The raw value, or nothing (the field then counts as bad when it is required).
    std::optional<std::string_view> Raw(std::string_view key, Presence presence);
    void MarkBad(std::string_view key);

    const Form& form_;
    std::string firstBad_;
};

// Whether the text is valid UTF-8 (no overlong forms, no surrogates) and how many code points it has.
std::optional<std::size_t> CountUtf8CodePoints(std::string_view text);

}  // namespace vserver
