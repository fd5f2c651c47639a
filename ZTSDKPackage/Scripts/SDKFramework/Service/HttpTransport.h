#pragma once
// One blocking HTTP exchange, for worker threads only: the caller's thread waits for the reply.
// Never throws and never logs (the log belongs to the main thread); a failure comes back as text.
#include <cstddef>
#include <string>

namespace zt {

struct HttpExchange {
    enum class Method { Get, Post };
    Method method = Method::Get;
    std::string url;  // "http://host:port/path?query" or https
    std::string body;
    std::string contentType;
    int timeoutMs = 10000;                // connection, read and write each
    std::size_t maxReplyBytes = 1 << 20;  // a longer reply is a failure
};

struct HttpReply {
    bool ok = false;    // connected, a 2xx status, the whole body read within maxReplyBytes
    std::string body;   // when ok
    std::string error;  // when not ok: what went wrong, for a log line
};

HttpReply PerformExchange(const HttpExchange& exchange);

}  // namespace zt
