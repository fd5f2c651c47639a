/*
 * Maps ad event values to the text used in the log, with one overload for each kind of ad. The
 * switches have no default branch, so a compiler that checks enum switches can point out an
 * enumerator added later.
 */
#include "ZTSDKPackage/Scripts/SDKFramework/Binding/SDKEventTypes.h"

namespace zt {

std::string_view EventName(BannerEventType type) {
    switch (type) {
        case BannerEventType::OnBannerLoaded:
            return "OnBannerLoaded";
        case BannerEventType::OnBannerShow:
            return "OnBannerShow";
        case BannerEventType::OnBannerHide:
            return "OnBannerHide";
    }
    // Reached by a value outside the enumerators, such as 7 cast to the type; the question mark
    // makes it stand out in the log.
    return "BannerEventType?";
}

std::string_view EventName(InterEventType type) {
    switch (type) {
        case InterEventType::OnInterLoaded:
            return "OnInterLoaded";
        case InterEventType::OnInterPlay:
            return "OnInterPlay";
        case InterEventType::OnInterClose:
            return "OnInterClose";
    }
    return "InterEventType?";
}

std::string_view EventName(VideoEventType type) {
    switch (type) {
        case VideoEventType::OnVideoLoaded:
            return "OnVideoLoaded";
        case VideoEventType::OnVideoPlay:
            return "OnVideoPlay";
        case VideoEventType::OnVideoClose:
            return "OnVideoClose";
    }
    return "VideoEventType?";
}

}  // namespace zt
