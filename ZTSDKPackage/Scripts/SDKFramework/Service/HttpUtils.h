#pragma once
// Form-encoded GET and POST, each on a new worker thread of its own. Call them on the main thread;
// the callbacks run on the worker thread, never on the main thread: hand their results on with
// UFThreadLoom. A network failure (no connection, time-out, a status other than 2xx, a reply too
// long) gives the empty text, and its error line is logged on the main thread.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zt::HttpUtils {

// Fields in the order they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;
using TextCallback = std::function<void(const std::string& reply)>;
using TimedCallback = std::function<void(bool ok, const std::string& reply)>;

// Applied to the untimed forms.
inline constexpr int kDefaultTimeoutMs = 10000;

// Form text: key=value pairs joined by '&', both sides percent-encoded as UTF-8 (space as '+'),
// so a value holding '&' or '=' stays one value. Empty fields give the empty text.
std::string GetDicStringFormat(const FormFields& parameters);
// The form text with the secret's value hidden, for log lines.
std::string FormTextForLog(const FormFields& parameters);
// A path for a URL: every byte but the unreserved ones and '/' percent-encoded.
std::string EncodePath(std::string_view path);

// A request thread's callback that hands the reply on to handler, which runs on the main thread.
TextCallback ReplyOnMainThread(TextCallback handler);

// GET of url, with "?" and the form text appended when there are fields.
void AsyncHttpGet(std::string url, FormFields parameters, TextCallback callback);
void AsyncHttpGet(std::string url, FormFields parameters, int timeoutMs, TimedCallback callback);
// POST of the form text. Logs "发送请求信息:" with the body (secret hidden) before sending.
void AsyncHttoPost(std::string url, FormFields parameters, TextCallback callback);
void AsyncHttoPost(std::string url, FormFields parameters, int timeoutMs, TimedCallback callback);

}  // namespace zt::HttpUtils
