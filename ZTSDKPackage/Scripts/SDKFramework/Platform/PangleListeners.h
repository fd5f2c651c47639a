/*
 * Callback contracts between an ad network and the code that shows its ads. Full-screen, reward
 * and express ads each have two interfaces: one hears how loading went and receives the ads, the
 * other hears what happens while an ad is on screen. A separate interface reports the dialog in
 * which a viewer dismisses an ad with a reason. The interfaces hold no state, and each callback is
 * pure virtual, so an implementer has to define them all, even those it ignores.
 */
#pragma once
// The listener interfaces of our Pangle (TouTiao) ad network stand-in, as its client package
// defines them: load results, and what happens while an ad shows.
#include <memory>
#include <string>
#include <vector>

namespace zt::pangle {

// Forward declarations are enough because the signatures only pass shared_ptr to these types; code
// that calls into an ad needs its full definition.
class FullScreenVideoAd;
class RewardVideoAd;
class ExpressAd;

class IFullScreenVideoAdListener {
public:
    virtual ~IFullScreenVideoAdListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    // The pointer arrives by value, so the listener gets its own share of ownership and must store
    // it to keep the ad beyond this call.
    virtual void OnFullScreenVideoAdLoad(std::shared_ptr<FullScreenVideoAd> ad) = 0;
    virtual void OnFullScreenVideoCached() = 0;
};

class IFullScreenVideoAdInteractionListener {
public:
    virtual ~IFullScreenVideoAdInteractionListener() = default;
    virtual void OnAdShow() = 0;
    virtual void OnAdVideoBarClick() = 0;
    virtual void OnAdClose() = 0;
    virtual void OnVideoComplete() = 0;
    virtual void OnVideoError() = 0;
    virtual void OnSkippedVideo() = 0;
};

class IRewardVideoAdListener {
public:
    virtual ~IRewardVideoAdListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) = 0;
    virtual void OnRewardVideoCached() = 0;
};

class IRewardAdInteractionListener {
public:
    virtual ~IRewardAdInteractionListener() = default;
    virtual void OnAdShow() = 0;
    virtual void OnAdVideoBarClick() = 0;
    virtual void OnAdClose() = 0;
    virtual void OnVideoComplete() = 0;
    virtual void OnVideoError() = 0;
    // Only this callback carries the reward, and verified can be false, so check it before
    // granting anything.
    virtual void OnRewardVerify(bool verified, int amount, const std::string& name) = 0;
};

class IExpressAdListener {
public:
    virtual ~IExpressAdListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    // One load can deliver several ads; the type also allows an empty list, so check before taking
    // the first.
    virtual void OnExpressAdLoad(std::vector<std::shared_ptr<ExpressAd>> ads) = 0;
};

class IExpressAdInteractionListener {
public:
    virtual ~IExpressAdInteractionListener() = default;
    virtual void OnAdClicked() = 0;
    virtual void OnAdShow() = 0;
    virtual void OnAdViewRenderError(int code, const std::string& message) = 0;
    virtual void OnAdViewRenderSucc(float width, float height) = 0;
    virtual void OnAdClose() = 0;
};

class IDislikeInteractionListener {
public:
    virtual ~IDislikeInteractionListener() = default;
    virtual void OnCancel() = 0;
    virtual void OnSelected(int index, const std::string& reason, bool enforce) = 0;
    virtual void OnRefuse() = 0;
    virtual void OnShow() = 0;
};

}  // namespace zt::pangle
