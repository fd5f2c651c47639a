#pragma once
// What the ad adapters report to the facade, and what a share may carry. The bool that travels with
// an event is its success flag: for "loaded", whether an ad became ready; for "close", whether the
// viewing counts as completed.
#include <cstdint>
#include <string_view>

namespace zt {

enum class BannerEventType : std::int32_t { OnBannerLoaded = 0, OnBannerShow = 1, OnBannerHide = 2 };
enum class InterEventType : std::int32_t { OnInterLoaded = 0, OnInterPlay = 1, OnInterClose = 2 };
enum class VideoEventType : std::int32_t { OnVideoLoaded = 0, OnVideoPlay = 1, OnVideoClose = 2 };
enum class ShareContentType : std::int32_t { LocalImage = 0, ScreenShot = 1 };

// The enumerator's own name, as the facade logs it.
std::string_view EventName(BannerEventType type);
std::string_view EventName(InterEventType type);
std::string_view EventName(VideoEventType type);

}  // namespace zt
