#pragma once
// This build's service ids. They are identifiers every copy of the game carries, not secrets.
#include <string_view>

namespace zt::SDKData {

inline constexpr std::string_view APP_VERSION = "1.0.1";
// Handed to the analytics service.
inline constexpr std::string_view CHANNEL = "HYKB";
// This game at the game server (10 decimal digits) and at the parameter server (32 lower-case
// hexadecimal digits).
inline constexpr std::string_view GAME_CODE = "1020304050";
inline constexpr std::string_view GAME_KEY = "7a3f9c2e5b814d06a9e2c4f1b7d8e350";
inline constexpr std::string_view UMENG_APP_KEY = "5f3c2a1b9d8e7f6a5b4c3d2e";
inline constexpr std::string_view TOUTIAO_FULLSCREEN_CODE_ID = "945123001";
inline constexpr std::string_view TOUTIAO_REWARD_CODE_ID = "945123002";
inline constexpr std::string_view TOUTIAO_BANNER_CODE_ID = "";
inline constexpr std::string_view ENGINE_ADS_GAME_ID = "3871205";
inline constexpr std::string_view ENGINE_ADS_INTER_PLACEMENT = "video";
inline constexpr std::string_view ENGINE_ADS_VIDEO_PLACEMENT = "rewardedVideo";
// This game's package at the stores.
inline constexpr std::string_view APP_PACKAGE = "com.zantu.vineswing";
// The maker's page: in the Facebook app, else on the web.
inline constexpr std::string_view FACEBOOK_PAGE_ID = "104729385061724";
inline constexpr std::string_view FACEBOOK_PAGE_URL = "https://www.facebook.com/zantugames";

}  // namespace zt::SDKData
