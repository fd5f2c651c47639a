#pragma once
// The wire protocol of the game server, the online-parameter server and the bundle server: paths,
// form and query field names, reply keys and fixed values. One base address serves all three; the
// game server's peer (server/) reads its constants from here.
//
// Requests: GET with a form-encoded query, or POST with a form body
// ("application/x-www-form-urlencoded"), fields in the order each operation lists them.
// Reply envelope: a JSON object {"code": "0" | 0 | other, "msg": text, "content": payload}; the code
// is compared by its text, "0" is success, and "2000" from the guest login drops the device id.
#include <optional>
#include <string>
#include <string_view>

#include "ZTSDKPackage/Scripts/SDKFramework/Config/SDKData.h"

namespace eng {
class Platform;
}

namespace zt::ParamsDefine {

// Game-server paths.
inline constexpr std::string_view kServerTimePath = "/app/v1/game/gettime";
inline constexpr std::string_view kRegisterPath = "/app/v1/mobile/register";
inline constexpr std::string_view kGamePath = "/app/v1/mobile/register";  // the same as registration
inline constexpr std::string_view kLoginPath = "/app/v1/member/register";
inline constexpr std::string_view kUploadRankPath = "/app/v1/rank/upload";
inline constexpr std::string_view kTotalRankPath = "/app/v1/rank/total";
inline constexpr std::string_view kTodayRankPath = "/app/v1/rank/today";
inline constexpr std::string_view kCrashReportPath = "/app/v1/crash/report";  // reserved, nothing posts
inline constexpr std::string_view kUploadImagePath = "/app/v1/upload/image";
// Online parameters: GET, no query; the game key follows the prefix.
inline constexpr std::string_view kParamsPathPrefix = "/gameserver/app/v1/gameParam/";
// Bundle files: the list is kBundlePath + "bundle_list.json", a file kBundlePath + its member name.
inline constexpr std::string_view kBundlePath = "/gameupdate/tundraMint/resource/android/";

// This game at the game server and at the parameter server (build configuration).
inline constexpr std::string_view kGameCode = SDKData::GAME_CODE;
inline constexpr std::string_view kGameKey = SDKData::GAME_KEY;

// Form and query fields.
inline constexpr std::string_view kFieldMobileType = "mobileType";
inline constexpr std::string_view kFieldGameCode = "gameCode";
inline constexpr std::string_view kFieldImei = "imei";
inline constexpr std::string_view kFieldAndroidId = "androidId";
inline constexpr std::string_view kFieldAddress = "address";
inline constexpr std::string_view kFieldUdid = "ztUdid";
inline constexpr std::string_view kFieldPlatformType = "platformType";
inline constexpr std::string_view kFieldPlatformAccount = "platformAccount";
inline constexpr std::string_view kFieldNikename = "nikename";
inline constexpr std::string_view kFieldHead = "head";
inline constexpr std::string_view kFieldUserHead = "userHead";
inline constexpr std::string_view kFieldUserName = "userName";
inline constexpr std::string_view kFieldRankName = "rankName";
inline constexpr std::string_view kFieldUserScore = "userScore";
// The device's secret: issued in the registration reply's content under this key, sent with every
// rank upload under this field. Never logged.
inline constexpr std::string_view kFieldSecret = "secret";

// Fixed form values.
inline constexpr std::string_view kMobileType = "android";
inline constexpr std::string_view kGuestPlatform = "guest";

// Reply keys.
inline constexpr std::string_view kReplyCode = "code";
inline constexpr std::string_view kReplyMsg = "msg";
inline constexpr std::string_view kReplyContent = "content";
inline constexpr std::string_view kReplyUdid = "ztUdid";
inline constexpr std::string_view kReplyAccount = "ztAccount";
inline constexpr std::string_view kReplyNikename = "nikename";
inline constexpr std::string_view kReplyHead = "head";
inline constexpr std::string_view kSuccessCode = "0";
inline constexpr std::string_view kUnknownDeviceCode = "2000";

// Preference keys.
inline constexpr std::string_view kUdidPrefKey = "_ZANTU_UDID_";
inline constexpr std::string_view kSecretPrefKey = "_ZANTU_SECRET_";
inline constexpr std::string_view ZTPARAMS_SAVE_STRING = "ZTParams";

// Every address, built from one base ("http://host:port", any trailing '/' dropped).
struct ServerUrls {
    explicit ServerUrls(std::string_view baseUrl);

    std::string ZTSERVERTIME_URL;
    std::string ZTSERVER_URL_REGISTER;
    std::string ZTSERVER_URL_GAME;
    std::string ZTSERVER_URL_LOGIN;
    std::string ZTSERVER_URL_UPLOADRANK;
    std::string ZTSERVER_URL_TOTALRANK;
    std::string ZTSERVER_URL_TODAYRANK;
    std::string ZTSERVER_URL_CRASHREPORT;
    std::string ZTPARAMS_URL;
    std::string SERVER_RES_URL;  // the bundle base, ending in '/'
};

// The addresses under the platform's --server address; none without one (nor without a platform):
// the service layer then stays offline and sends nothing.
std::optional<ServerUrls> ConfiguredServer(const eng::Platform* platform);

// What every offline call answers, and the one line an offline start logs.
inline constexpr std::string_view kOfflineText = "no game server address";
inline constexpr std::string_view kOfflineLine =
    "services: no game server address (--server URL), playing offline: no registration, rankings or uploads";

}  // namespace zt::ParamsDefine
