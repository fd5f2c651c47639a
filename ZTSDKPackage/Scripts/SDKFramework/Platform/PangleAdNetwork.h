#pragma once
// Our stand-in for the Pangle (TouTiao) ad network's client package. It serves local videos: a
// load is filled after a short real-time delay, and showing an ad plays a video card. Interstitial
// videos may be skipped before their end; rewarded ones close only once watched. Banners are
// express ads without a picture of their own: a slot with an empty code id gets no fill.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ZTSDKPackage/Scripts/SDKFramework/Platform/PangleListeners.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Platform/VideoCard.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Platform/WeakListener.h"
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace zt {
class AndroidActivity;
}

namespace zt::pangle {

enum class AdOrientation { Vertical, Horizontal };

struct AdSlot {
    std::string codeId;
    bool supportDeepLink = false;
    int imageWidth = 0, imageHeight = 0;
    AdOrientation orientation = AdOrientation::Vertical;
    std::string userId;
    std::string mediaExtra;
    float expressViewWidth = 0, expressViewHeight = 0;
    int adCount = 1;
};

inline constexpr int kErrorNoCodeId = 40006;
inline constexpr int kErrorNotInitialised = 40000;

class FullScreenVideoAd {
public:
    void SetFullScreenVideoAdInteractionListener(WeakListener<IFullScreenVideoAdInteractionListener> listener);
    void ShowFullScreenVideoAd();

private:
    WeakListener<IFullScreenVideoAdInteractionListener> listener_;
};

class RewardVideoAd {
public:
    void SetRewardAdInteractionListener(WeakListener<IRewardAdInteractionListener> listener);
    void ShowRewardVideoAd();

private:
    WeakListener<IRewardAdInteractionListener> listener_;
};

class ExpressAd {
public:
    void SetSlideIntervalTime(int milliseconds) { slideIntervalMs_ = milliseconds; }
    void ShowExpressAd(const AndroidActivity& activity, WeakListener<IExpressAdInteractionListener> interaction,
                       WeakListener<IDislikeInteractionListener> dislike);
    void Destroy() { destroyed_ = true; }

private:
    int slideIntervalMs_ = 0;
    bool destroyed_ = false;
};

class PangleAdNetwork;

// The ad loader: asks the network for ads of a slot and reports to the listener.
class AdNative {
public:
    AdNative() = default;
    explicit AdNative(PangleAdNetwork& network);
    void LoadFullScreenVideoAd(const AdSlot& slot, WeakListener<IFullScreenVideoAdListener> listener);
    void LoadRewardVideoAd(const AdSlot& slot, WeakListener<IRewardVideoAdListener> listener);
    void LoadExpressBannerAd(const AdSlot& slot, WeakListener<IExpressAdListener> listener);

private:
    eng::Ref<PangleAdNetwork> network_;
};

class PangleAdNetwork : public eng::Behaviour {
public:
    // Real seconds from a load request to its answer.
    static constexpr float kLoadSeconds = 1;
    static constexpr VideoCardTiming kFullScreenCard{5, 3, false};
    static constexpr VideoCardTiming kRewardCard{5, 5, true};

    // The network of the active scene, if it has one; the service layer creates it (kept across
    // scene loads) before the ad adapters that load from it.
    static PangleAdNetwork* existing();

    // Answers at once: the local network is always ready.
    void Init(const std::function<void(bool, const std::string&)>& callback);
    bool initialised() const { return initialised_; }
    void RequestPermissionIfNecessary() {}
    AdNative CreateAdNative() { return AdNative(*this); }

    // Runs the answer once the load delay has passed, on the main thread.
    void Deliver(std::function<void()> answer);

    void Awake() override;
    void Update() override;

private:
    struct PendingAnswer {
        double due;
        std::function<void()> answer;
    };
    std::vector<PendingAnswer> pending_;
    std::vector<PendingAnswer> dueBatch_;
    bool initialised_ = false;
};

}  // namespace zt::pangle
