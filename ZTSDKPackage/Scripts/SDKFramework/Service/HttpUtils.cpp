/*
 * Builds form-encoded requests and runs each on a detached thread of its own. Get and Post encode
 * the fields on the calling thread; Perform then starts the worker, which blocks in
 * PerformExchange and passes the outcome to Report. Report queues the error line for the main
 * thread but calls the callback right where it is, so a callback that touches game state should be
 * wrapped with ReplyOnMainThread. Requests do not wait for one another, so replies can arrive in
 * any order.
 */
#include "ZTSDKPackage/Scripts/SDKFramework/Service/HttpUtils.h"

#include <memory>
#include <system_error>
#include <thread>

#include "ZTSDKPackage/Scripts/SDKFramework/Service/HttpTransport.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Service/ParamsDefine.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Thread/UFThreadLoom.h"
#include "engine/core/log.h"

namespace zt::HttpUtils {

namespace {

constexpr std::string_view kGetContentType = "text/html;charset=UTF-8;";
constexpr std::string_view kFormContentType = "application/x-www-form-urlencoded";
constexpr std::string_view kHiddenValue = "***";

// Unreserved bytes stay, and so do those in keep; a space becomes '+' in form text; every other
// byte is percent-encoded.
void AppendEncoded(std::string& out, std::string_view text, std::string_view keep, bool form) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : text) {
        // char may be signed; without the cast a byte above 0x7F could give a negative index into
        // kHex.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' ||
                                byte == '~' || keep.find(c) != std::string_view::npos;
        if (unreserved) {
            out += c;
        } else if (form && byte == ' ') {
            out += '+';
        } else {
            // High half first, then low: '&' is 0x26 and becomes "%26", and a two-byte UTF-8
            // character such as C3 A9 becomes "%C3%A9".
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
}

std::string FormText(const FormFields& parameters, bool hideSecret) {
    std::string text;
    for (const auto& [key, value] : parameters) {
        // After the first pair the text holds at least "=", so this test works even when a key and
        // its value are empty.
        if (!text.empty()) text += '&';
        AppendEncoded(text, key, {}, true);
        text += '=';
        // Compares the raw key, before encoding, and only an exact match is hidden. The fixed mask
        // gives away neither the value nor its length.
        if (hideSecret && key == ParamsDefine::kFieldSecret) {
            text += kHiddenValue;
        } else {
            AppendEncoded(text, value, {}, true);
        }
    }
    return text;
}

void Report(const HttpReply& reply, const std::string& failureLine, const TimedCallback& callback) {
    if (!reply.ok) {
        // The line is put together now and owned by the lambda, because reply may be gone by the
        // time the main thread runs it.
        UFThreadLoom::QueueOnMainThread([line = failureLine + " " + reply.error] { eng::Log::Error(line); });
    }
    // Called on failure too, with false and an empty body, so a caller always hears the end of its
    // request.
    if (callback) callback(reply.ok, reply.body);
}

// Runs the exchange on a new thread; the failure line goes to the main thread's log. When no
// thread can be had, the request fails at once like any network failure.
void Perform(HttpExchange exchange, std::string_view failureLine, TimedCallback callback) {
    // Shared with the thread, so that the callback is still at hand when no thread could take it.
    auto request = std::make_shared<std::pair<HttpExchange, TimedCallback>>(std::move(exchange), std::move(callback));
    try {
        // The thread copies failureLine into a string of its own, since a view could outlive its
        // text. Nothing joins a detached thread, so whatever the callback refers to must stay
        // valid until it has run.
        std::thread([request, failureLine = std::string(failureLine)] {
            Report(PerformExchange(request->first), failureLine, request->second);
        }).detach();
    } catch (const std::system_error& error) {
        // Here the callback runs on the calling thread, before Perform returns.
        Report({.ok = false, .body = {}, .error = error.what()}, std::string(failureLine), request->second);
    }
}

HttpExchange Get(std::string url, const FormFields& parameters, int timeoutMs) {
    // The "?" is added without looking at url, so an address passed with fields must not already
    // have a query.
    if (!parameters.empty()) url += "?" + GetDicStringFormat(parameters);
    return {HttpExchange::Method::Get, std::move(url), {}, std::string(kGetContentType), timeoutMs};
}

HttpExchange Post(std::string url, const FormFields& parameters, int timeoutMs) {
    // Logs the masked text because the body built below carries the real secret.
    eng::Log::Info("发送请求信息:" + FormTextForLog(parameters));
    return {HttpExchange::Method::Post, std::move(url), GetDicStringFormat(parameters), std::string(kFormContentType),
            timeoutMs};
}

TimedCallback Untimed(TextCallback callback) {
    // The ok flag is dropped, so an untimed callback cannot tell a failure from a successful but
    // empty reply.
    return [callback = std::move(callback)](bool, const std::string& reply) {
        if (callback) callback(reply);
    };
}

constexpr std::string_view kGetFailure = "网络异常(HttpGet)";
constexpr std::string_view kPostFailure = "网络异常(HttpPost_Dic)";

}  // namespace

std::string GetDicStringFormat(const FormFields& parameters) {
    return FormText(parameters, false);
}

TextCallback ReplyOnMainThread(TextCallback handler) {
    return [handler = std::move(handler)](const std::string& reply) {
        // handler and reply are copied into the queued lambda: the reference is only good during
        // this call, while the lambda runs later.
        UFThreadLoom::QueueOnMainThread([handler, reply] {
            if (handler) handler(reply);
        });
    };
}

std::string FormTextForLog(const FormFields& parameters) {
    return FormText(parameters, true);
}

std::string EncodePath(std::string_view path) {
    std::string encoded;
    // "/a b/c" becomes "/a%20b/c": '/' is kept as the separator, and a space is not written as
    // '+', which stands for a space only in form text.
    AppendEncoded(encoded, path, "/", false);
    return encoded;
}

void AsyncHttpGet(std::string url, FormFields parameters, TextCallback callback) {
    Perform(Get(std::move(url), parameters, kDefaultTimeoutMs), kGetFailure, Untimed(std::move(callback)));
}

void AsyncHttpGet(std::string url, FormFields parameters, int timeoutMs, TimedCallback callback) {
    Perform(Get(std::move(url), parameters, timeoutMs), kGetFailure, std::move(callback));
}

void AsyncHttoPost(std::string url, FormFields parameters, TextCallback callback) {
    Perform(Post(std::move(url), parameters, kDefaultTimeoutMs), kPostFailure, Untimed(std::move(callback)));
}

void AsyncHttoPost(std::string url, FormFields parameters, int timeoutMs, TimedCallback callback) {
    Perform(Post(std::move(url), parameters, timeoutMs), kPostFailure, std::move(callback));
}

}  // namespace zt::HttpUtils
