#pragma once
// What the game's client sends and expects: the paths, form fields and reply keys come from the
// client's own table (ParamsDefine, constants only: it brings in nothing of the game), so the two
// sides cannot drift apart. Below them what only the server needs.
#include <string_view>

#include "ZTSDKPackage/Scripts/SDKFramework/Service/ParamsDefine.h"

namespace vserver::wire {
namespace client = zt::ParamsDefine;

// Game server.
inline constexpr std::string_view kServerTimePath = client::kServerTimePath;
inline constexpr std::string_view kMobileRegisterPath = client::kRegisterPath;
inline constexpr std::string_view kMemberRegisterPath = client::kLoginPath;
inline constexpr std::string_view kRankUploadPath = client::kUploadRankPath;
inline constexpr std::string_view kTotalRankPath = client::kTotalRankPath;
inline constexpr std::string_view kTodayRankPath = client::kTodayRankPath;
// Online parameters: the prefix is followed by the game key.
inline constexpr std::string_view kGameParamPrefix = client::kParamsPathPrefix;
// Bundles: the prefix is followed by "bundle_list.json" or a member's relative path.
inline constexpr std::string_view kBundlePrefix = client::kBundlePath;

// Form fields.
inline constexpr std::string_view kImei = client::kFieldImei;
inline constexpr std::string_view kAndroidId = client::kFieldAndroidId;
inline constexpr std::string_view kAddress = client::kFieldAddress;
inline constexpr std::string_view kMobileType = client::kFieldMobileType;
inline constexpr std::string_view kGameCode = client::kFieldGameCode;
inline constexpr std::string_view kUdid = client::kFieldUdid;
inline constexpr std::string_view kPlatformType = client::kFieldPlatformType;
inline constexpr std::string_view kPlatformAccount = client::kFieldPlatformAccount;
inline constexpr std::string_view kNikename = client::kFieldNikename;
inline constexpr std::string_view kHead = client::kFieldHead;
inline constexpr std::string_view kUserHead = client::kFieldUserHead;
inline constexpr std::string_view kUserName = client::kFieldUserName;
inline constexpr std::string_view kRankName = client::kFieldRankName;
inline constexpr std::string_view kUserScore = client::kFieldUserScore;
inline constexpr std::string_view kSecret = client::kFieldSecret;
inline constexpr std::string_view kGuestPlatform = client::kGuestPlatform;
// The store listing, posted to the registration path without a game code.
inline constexpr std::string_view kPlatformId = "platformId";
inline constexpr std::string_view kPlatformUrl = "platformUrl";
inline constexpr std::string_view kPlatformVersion = "platformVersion";
inline constexpr std::string_view kName = "name";

// Reply keys.
inline constexpr std::string_view kCode = client::kReplyCode;
inline constexpr std::string_view kMsg = client::kReplyMsg;
inline constexpr std::string_view kContent = client::kReplyContent;
inline constexpr std::string_view kReplyUdid = client::kReplyUdid;
inline constexpr std::string_view kAccount = client::kReplyAccount;
inline constexpr std::string_view kReplyNikename = client::kReplyNikename;
inline constexpr std::string_view kReplyHead = client::kReplyHead;
inline constexpr std::string_view kReplySecret = client::kFieldSecret;
inline constexpr std::string_view kRank = "rank";

// Reply codes; "2000" makes the client forget its device id and register again.
inline constexpr std::string_view kSuccess = client::kSuccessCode;
inline constexpr std::string_view kUnknownDevice = client::kUnknownDeviceCode;
inline constexpr std::string_view kBadRequest = "1001";
inline constexpr std::string_view kNotAllowed = "1002";
inline constexpr std::string_view kTooManyRequests = "4290";
inline constexpr std::string_view kServerError = "5000";

}  // namespace vserver::wire
