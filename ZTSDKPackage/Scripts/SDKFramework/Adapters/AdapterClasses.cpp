/*
 * Holds a fixed table that pairs each built-in adapter class with its name and hands it out as a
 * read-only view.
 */
#include <array>

#include "ZTSDKPackage/Scripts/SDKFramework/Adapters/TouTiaoAdsBannerSDKManager.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Adapters/TouTiaoAdsInterSDKManager.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Adapters/TouTiaoAdsVideoSDKManager.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Adapters/UmengSDKManager.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Config/SDKFactory.h"

namespace zt {

namespace {

// The array size is spelled out, so a new adapter needs the 4 raised as well as a line here.
constexpr std::array<AdapterClass, 4> kClasses{
    AdapterClassOf<UmengSDKManager>("UmengSDKManager"),
    AdapterClassOf<TouTiaoAdsInterSDKManager>("TouTiaoAdsInterSDKManager"),
    AdapterClassOf<TouTiaoAdsVideoSDKManager>("TouTiaoAdsVideoSDKManager"),
    AdapterClassOf<TouTiaoAdsBannerSDKManager>("TouTiaoAdsBannerSDKManager"),
};

}  // namespace

std::span<const AdapterClass> BuiltInAdapterClasses() {
    return kClasses;
}

}  // namespace zt
