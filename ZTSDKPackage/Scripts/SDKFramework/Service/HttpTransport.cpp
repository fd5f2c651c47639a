/*
 * Carries out one blocking request with cpp-httplib. Split cuts the address into the origin the
 * client connects to and the target it asks for; PerformExchange then sends the request, collects
 * the body under a size limit and turns the outcome into an HttpReply. Only a 2xx reply received
 * in full sets ok; every other path leaves ok false and the body empty.
 */
#include "ZTSDKPackage/Scripts/SDKFramework/Service/HttpTransport.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <optional>
#include <string_view>

namespace zt {

namespace {

struct SplitUrl {
    std::string origin;  // scheme://host:port
    std::string target;  // /path?query
};

std::optional<SplitUrl> Split(const std::string& url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string::npos) return std::nullopt;
    const std::string_view kind = std::string_view(url).substr(0, scheme);
    if (kind != "http" && kind != "https") return std::nullopt;
    // Starts after "://" so that its slashes are not taken for the path.
    const std::size_t slash = url.find('/', scheme + 3);
    if (slash == std::string::npos) return SplitUrl{url, "/"};
    return SplitUrl{url.substr(0, slash), url.substr(slash)};
}

}  // namespace

HttpReply PerformExchange(const HttpExchange& exchange) {
    HttpReply reply;
    const std::optional<SplitUrl> url = Split(exchange.url);
    if (!url) {
        reply.error = "not an http or https address: " + exchange.url;
        return reply;
    }
    try {
        httplib::Client client(url->origin);
        if (!client.is_valid()) {
            reply.error = "not a usable address: " + url->origin;
            return reply;
        }
        // Zero or a negative value becomes 1 ms. The limit applies to each phase separately, so
        // the whole exchange can take longer than timeoutMs.
        const auto timeout = std::chrono::milliseconds(std::max(exchange.timeoutMs, 1));
        client.set_connection_timeout(timeout);
        client.set_read_timeout(timeout);
        client.set_write_timeout(timeout);

        httplib::Request request;
        request.method = exchange.method == HttpExchange::Method::Get ? "GET" : "POST";
        request.path = url->target;
        if (!exchange.contentType.empty()) request.set_header("Content-Type", exchange.contentType);
        request.body = exchange.body;
        bool tooLong = false;
        request.content_receiver = [&reply, &tooLong, &exchange](const char* data, std::size_t length, std::uint64_t,
                                                                 std::uint64_t) {
            // Tested before appending, so the body never grows past the limit; exactly
            // maxReplyBytes still passes. Returning false makes httplib stop the transfer.
            if (reply.body.size() + length > exchange.maxReplyBytes) {
                tooLong = true;
                return false;
            }
            reply.body.append(data, length);
            return true;
        };
        httplib::Response response;
        httplib::Error error = httplib::Error::Success;
        const bool sent = client.send(request, response, error);
        // Checked first because stopping the transfer also makes send fail, and its general error
        // would hide the real reason.
        if (tooLong) {
            reply.error = "reply longer than " + std::to_string(exchange.maxReplyBytes) + " bytes";
        } else if (!sent) {
            reply.error = httplib::to_string(error) + " error reaching " + url->origin;
        } else if (response.status < 200 || response.status >= 300) {
            reply.error = "HTTP status " + std::to_string(response.status);
        } else {
            reply.ok = true;
            return reply;
        }
    } catch (const std::exception& failure) {
        // HttpUtils calls this on a bare thread, where an escaping exception would end the
        // program.
        reply.error = failure.what();
    }
    // Drops a partial body or a server's error page, so callers see text only on success.
    reply.body.clear();
    return reply;
}

}  // namespace zt
