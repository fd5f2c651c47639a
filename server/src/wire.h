#pragma once
// What the game's client sends and expects: paths, form fields and reply codes of the game server,
// the parameter server and the bundle server, all served by this one program.
#include <string_view>

namespace vserver::wire {

// Game server.
inline constexpr std::string_view kServerTimePath = "/app/v1/game/gettime";
inline constexpr std::string_view kMobileRegisterPath = "/app/v1/mobile/register";
inline constexpr std::string_view kMemberRegisterPath = "/app/v1/member/register";
inline constexpr std::string_view kRankUploadPath = "/app/v1/rank/upload";
inline constexpr std::string_view kTotalRankPath = "/app/v1/rank/total";
inline constexpr std::string_view kTodayRankPath = "/app/v1/rank/today";

// Online parameters: the prefix is followed by the game key.
inline constexpr std::string_view kGameParamPrefix = "/gameserver/app/v1/gameParam/";

// Bundles: the prefix is followed by "bundle_list.json" or a member's relative path.
inline constexpr std::string_view kBundlePrefix = "/gameupdate/tundraMint/resource/android/";

// Form fields.
inline constexpr std::string_view kImei = "imei";
inline constexpr std::string_view kAndroidId = "androidId";
inline constexpr std::string_view kAddress = "address";
inline constexpr std::string_view kMobileType = "mobileType";
inline constexpr std::string_view kGameCode = "gameCode";
inline constexpr std::string_view kUdid = "ztUdid";
inline constexpr std::string_view kPlatformType = "platformType";
inline constexpr std::string_view kPlatformAccount = "platformAccount";
inline constexpr std::string_view kNikename = "nikename";
inline constexpr std::string_view kHead = "head";
inline constexpr std::string_view kUserHead = "userHead";
inline constexpr std::string_view kUserName = "userName";
inline constexpr std::string_view kRankName = "rankName";
inline constexpr std::string_view kUserScore = "userScore";
inline constexpr std::string_view kSecret = "secret";
// The store listing posted to the registration path.
inline constexpr std::string_view kPlatformId = "platformId";
inline constexpr std::string_view kPlatformUrl = "platformUrl";
inline constexpr std::string_view kPlatformVersion = "platformVersion";
inline constexpr std::string_view kName = "name";

inline constexpr std::string_view kGuestPlatform = "guest";

// Reply keys.
inline constexpr std::string_view kCode = "code";
inline constexpr std::string_view kMsg = "msg";
inline constexpr std::string_view kContent = "content";
inline constexpr std::string_view kAccount = "ztAccount";
inline constexpr std::string_view kRank = "rank";

// Reply codes. "2000" makes the client forget its device id and register again.
inline constexpr std::string_view kSuccess = "0";
inline constexpr std::string_view kBadRequest = "1001";
inline constexpr std::string_view kNotAllowed = "1002";
inline constexpr std::string_view kUnknownDevice = "2000";
inline constexpr std::string_view kTooManyRequests = "4290";
inline constexpr std::string_view kServerError = "5000";

}  // namespace vserver::wire
