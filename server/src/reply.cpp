#include "server/src/reply.h"

#include "server/src/wire.h"

namespace vserver {
namespace {

Reply Envelope(std::string_view code, std::string_view msg, nlohmann::json content, int status) {
    nlohmann::json envelope = nlohmann::json::object();
    envelope[std::string(wire::kCode)] = code;
    envelope[std::string(wire::kMsg)] = msg;
    envelope[std::string(wire::kContent)] = std::move(content);
    // Names come from players: invalid UTF-8 never gets this far, but a dump must not throw.
    return Reply{status, envelope.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

}  // namespace

Reply Success(nlohmann::json content) {
    return Envelope(wire::kSuccess, "", std::move(content), 200);
}

Reply Failure(std::string_view code, std::string_view msg, int status) {
    return Envelope(code, msg, nullptr, status);
}

}  // namespace vserver
