#pragma once
// The game server's reply envelope read defensively: a reply that is not a JSON object is
// Unreadable; a code given as a string or a number is compared by its text, "0" succeeds.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace zt {

struct ReplyEnvelope {
    enum class Shape { Unreadable, Success, Failure };
    Shape shape = Shape::Unreadable;
    std::string code;        // the code's text ("0", "2000"...); empty when missing
    std::string msg;         // "msg" when it is a string, else empty
    nlohmann::json content;  // "content" as sent; null when missing

    bool succeeded() const { return shape == Shape::Success; }
    bool unreadable() const { return shape == Shape::Unreadable; }
};

ReplyEnvelope ParseReplyEnvelope(std::string_view reply);
// The reply as a log line may show it: a secret in its content is replaced by "***".
std::string ReplyForLog(const std::string& reply);

}  // namespace zt
