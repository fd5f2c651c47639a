/*
 * Two enums with fixed numbers, and for each a table pairing its values with their text.
 * SDKConfigReader walks the kind table to build the default units and searches both tables to
 * recognise names, so a value without a table entry gets no unit and is never recognised.
 */
#pragma once
// The service themes and kinds the service layer knows. A kind's name is its theme's name, an
// underscore and the service's name, which is also the stem of its adapter class names.
#include <array>
#include <cstdint>
#include <string_view>

namespace zt {

// The numbers are not table positions: 1 is unused, so Ads is 3 but stands at index 2 of its
// table.
enum class SDKPackageTheme : std::int32_t {
    Analystic = 0,
    Share = 2,
    Ads = 3,
    Feedback = 4,
    Leaderboard = 5,
    Unidentify = 6,
};

// 10 and 11 are unused, so Share_Share is 12 but stands at index 10. Look kinds up by value, never
// by index.
enum class SDKPackageType : std::int32_t {
    Analystic_Umeng = 0,
    Analystic_FaceBookAnalystic = 1,
    Analystic_AppsFlyer = 2,
    Analystic_Flurry = 3,
    Analystic_Adjust = 4,
    Analystic_Moonton = 5,
    Analystic_LionKit = 6,
    Analystic_Ohayoo = 7,
    Analystic_DataRanger = 8,
    Analystic_Bugly = 9,
    Share_Share = 12,
    Ads_IronSource = 13,
    Ads_TouTiaoAds = 14,
    Ads_MetaAds = 15,
    Ads_EngineAds = 16,
    Ads_Admob = 17,
    Ads_Topon = 18,
    Ads_OhayooAds = 19,
    Feedback_AliFeedback = 20,
    Leaderboard_GameCenter = 21,
    // The answer when no name matches. It has no underscore to split at, and the default list
    // skips it.
    Unidentify = 22,
};

// One table row. The name is only a view, so it must point at text that outlives the table, as the
// literals below do. Raise the array size together with the rows: a size one too large compiles
// and leaves a last row with value 0 and an empty name, which a substring search finds in any
// text.
template <class Enum>
struct NamedValue {
    Enum value;
    std::string_view name;
};

// In ascending value order.
inline constexpr std::array<NamedValue<SDKPackageTheme>, 6> kSDKPackageThemes{{
    {SDKPackageTheme::Analystic, "Analystic"},
    {SDKPackageTheme::Share, "Share"},
    {SDKPackageTheme::Ads, "Ads"},
    {SDKPackageTheme::Feedback, "Feedback"},
    {SDKPackageTheme::Leaderboard, "Leaderboard"},
    {SDKPackageTheme::Unidentify, "Unidentify"},
}};

// In ascending value order.
inline constexpr std::array<NamedValue<SDKPackageType>, 21> kSDKPackageTypes{{
    {SDKPackageType::Analystic_Umeng, "Analystic_Umeng"},
    {SDKPackageType::Analystic_FaceBookAnalystic, "Analystic_FaceBookAnalystic"},
    {SDKPackageType::Analystic_AppsFlyer, "Analystic_AppsFlyer"},
    {SDKPackageType::Analystic_Flurry, "Analystic_Flurry"},
    {SDKPackageType::Analystic_Adjust, "Analystic_Adjust"},
    {SDKPackageType::Analystic_Moonton, "Analystic_Moonton"},
    {SDKPackageType::Analystic_LionKit, "Analystic_LionKit"},
    {SDKPackageType::Analystic_Ohayoo, "Analystic_Ohayoo"},
    {SDKPackageType::Analystic_DataRanger, "Analystic_DataRanger"},
    {SDKPackageType::Analystic_Bugly, "Analystic_Bugly"},
    {SDKPackageType::Share_Share, "Share_Share"},
    {SDKPackageType::Ads_IronSource, "Ads_IronSource"},
    {SDKPackageType::Ads_TouTiaoAds, "Ads_TouTiaoAds"},
    {SDKPackageType::Ads_MetaAds, "Ads_MetaAds"},
    {SDKPackageType::Ads_EngineAds, "Ads_EngineAds"},
    {SDKPackageType::Ads_Admob, "Ads_Admob"},
    {SDKPackageType::Ads_Topon, "Ads_Topon"},
    {SDKPackageType::Ads_OhayooAds, "Ads_OhayooAds"},
    {SDKPackageType::Feedback_AliFeedback, "Feedback_AliFeedback"},
    {SDKPackageType::Leaderboard_GameCenter, "Leaderboard_GameCenter"},
    {SDKPackageType::Unidentify, "Unidentify"},
}};

}  // namespace zt
