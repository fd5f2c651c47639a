/*
 * Builds the full server addresses by joining one base address with the fixed paths.
 * ConfiguredServer does so only when the platform names a server; otherwise it returns nothing.
 */
#include "ZTSDKPackage/Scripts/SDKFramework/Service/ParamsDefine.h"

#include "engine/platform/platform.h"

namespace zt::ParamsDefine {

namespace {
std::string Join(std::string_view base, std::string_view path) {
    std::string url(base);
    url += path;
    return url;
}
}  // namespace

ServerUrls::ServerUrls(std::string_view baseUrl) {
    while (!baseUrl.empty() && baseUrl.back() == '/') baseUrl.remove_suffix(1);
    ZTSERVERTIME_URL = Join(baseUrl, kServerTimePath);
    ZTSERVER_URL_REGISTER = Join(baseUrl, kRegisterPath);
    ZTSERVER_URL_GAME = Join(baseUrl, kGamePath);
    ZTSERVER_URL_LOGIN = Join(baseUrl, kLoginPath);
    ZTSERVER_URL_UPLOADRANK = Join(baseUrl, kUploadRankPath);
    ZTSERVER_URL_TOTALRANK = Join(baseUrl, kTotalRankPath);
    ZTSERVER_URL_TODAYRANK = Join(baseUrl, kTodayRankPath);
    ZTSERVER_URL_CRASHREPORT = Join(baseUrl, kCrashReportPath);
    // The prefix ends in '/', so the game key follows directly.
    ZTPARAMS_URL = Join(baseUrl, kParamsPathPrefix) + std::string(kGameKey);
    SERVER_RES_URL = Join(baseUrl, kBundlePath);
}

std::optional<ServerUrls> ConfiguredServer(const eng::Platform* platform) {
    // The null test must come first, as the second test uses the pointer.
    if (!platform || platform->serverUrl().empty()) return std::nullopt;
    return ServerUrls(platform->serverUrl());
}

}  // namespace zt::ParamsDefine
