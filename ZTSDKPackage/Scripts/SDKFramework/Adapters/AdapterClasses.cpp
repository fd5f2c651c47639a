#include <array>

#include "ZTSDKPackage/Scripts/SDKFramework/Adapters/TouTiaoAdsBannerSDKManager.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Adapters/TouTiaoAdsInterSDKManager.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Adapters/TouTiaoAdsVideoSDKManager.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Adapters/UmengSDKManager.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Config/SDKFactory.h"

namespace zt {

std::span<const AdapterClass> BuiltInAdapterClasses() {
    static const std::array<AdapterClass, 4> classes{
        AdapterClassOf<UmengSDKManager>("UmengSDKManager"),
        AdapterClassOf<TouTiaoAdsInterSDKManager>("TouTiaoAdsInterSDKManager"),
        AdapterClassOf<TouTiaoAdsVideoSDKManager>("TouTiaoAdsVideoSDKManager"),
        AdapterClassOf<TouTiaoAdsBannerSDKManager>("TouTiaoAdsBannerSDKManager"),
    };
    return classes;
}

}  // namespace zt
