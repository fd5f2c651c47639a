#pragma once
// The three ad formats as the facade sees them. An adapter implements one; the facade subscribes
// to its events and forwards the game's calls. A video callback is the reward decision: true when
// the viewer earned the reward.
#include <functional>
#include <string_view>

#include "ZTSDKPackage/Scripts/SDKFramework/Binding/SDKEventTypes.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Config/SDKUnitInfo.h"
#include "engine/core/event.h"

namespace zt {

using ResultCallback = std::function<void(bool)>;

class IBannerAdsManager {
public:
    using Listener = std::function<void(BannerEventType, bool)>;
    virtual ~IBannerAdsManager() = default;

    eng::Event<BannerEventType, bool> onBannerEvent;
    SDKUnitInfo sdkInfo;

    // position 1: top of the screen, 2: bottom.
    virtual void Initial(const SDKUnitInfo& info, int position) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool BannerIsShowing() const = 0;
    virtual bool BannerIsAvaliable() const = 0;
    // The listener hears onBannerEvent until the subscription goes (RemoveListener ends it early).
    [[nodiscard]] eng::Subscription AddListener(Listener listener) { return onBannerEvent.Listen(std::move(listener)); }
    void RemoveListener(eng::Subscription& subscription) { subscription.Reset(); }
};

class IInterAdsManager {
public:
    using Listener = std::function<void(InterEventType, bool)>;
    virtual ~IInterAdsManager() = default;

    // The callback of the current PlayInter: each call replaces it.
    ResultCallback onInterCloseEvent;
    eng::Event<InterEventType, bool> onInterEvent;
    SDKUnitInfo sdkInfo;

    virtual void Initial(const SDKUnitInfo& info) = 0;
    // The callback may be empty.
    virtual void PlayInter(ResultCallback callback) = 0;
    virtual void PlayInter(ResultCallback callback, std::string_view args) = 0;
    virtual bool InterIsAvaliable() const = 0;
    [[nodiscard]] eng::Subscription AddListener(Listener listener) { return onInterEvent.Listen(std::move(listener)); }
    void RemoveListener(eng::Subscription& subscription) { subscription.Reset(); }
};

class IVideoAdsManager {
public:
    using Listener = std::function<void(VideoEventType, bool)>;
    virtual ~IVideoAdsManager() = default;

    // The reward callback of the current PlayVideo: each call replaces it.
    ResultCallback onVideoCloseEvent;
    eng::Event<VideoEventType, bool> onVideoEvent;
    SDKUnitInfo sdkInfo;

    virtual void Initial(const SDKUnitInfo& info) = 0;
    virtual void PlayVideo(ResultCallback callback) = 0;
    virtual void PlayVideo(ResultCallback callback, std::string_view args) = 0;
    virtual bool VideoIsAvaliable() const = 0;
    [[nodiscard]] eng::Subscription AddListener(Listener listener) { return onVideoEvent.Listen(std::move(listener)); }
    void RemoveListener(eng::Subscription& subscription) { subscription.Reset(); }
};

}  // namespace zt
