#pragma once
// A reply of the game server: an HTTP status and the JSON envelope {"code", "msg", "content"}.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace vserver {

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json; charset=utf-8";
};

// {"code": "0", "msg": "", "content": content}.
Reply Success(nlohmann::json content);
// {"code": code, "msg": msg, "content": null}, with the given HTTP status.
Reply Failure(std::string_view code, std::string_view msg, int status = 200);

}  // namespace vserver
