/*
 * Keeps one rewarded video ready and tells the caller how the viewing ended. Initial schedules the
 * first load, OnRewardVideoAdLoad stores the ad, PlayVideo takes it out and shows it, and
 * OnAdClose answers the callback and loads again. Without a stored ad, PlayVideo requests one for
 * later and tries the fallback service, whose result goes to the same callback and event. The
 * callback waits in onVideoCloseEvent between the play and the close.
 */
#include "ZTSDKPackage/Scripts/SDKFramework/Adapters/TouTiaoAdsVideoSDKManager.h"

#include <string>

#include "ZTSDKPackage/Scripts/SDKFramework/Adapters/AdapterScreen.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Config/SDKData.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Platform/EngineAds.h"
#include "engine/core/guarded.h"
#include "engine/core/log.h"

namespace zt {

void TouTiaoAdsVideoSDKManager::Initial(const SDKUnitInfo& info) {
    sdkInfo = info;
    if (pangle::PangleAdNetwork* network = pangle::PangleAdNetwork::existing()) adNative = network->CreateAdNative();
    if (EngineAds* fallback = EngineAds::existing()) fallback->Initialize(SDKData::ENGINE_ADS_GAME_ID, false);
    // The delay runs in a routine, so Initial returns at once.
    StartRoutine(LoadLater());
}

eng::Routine TouTiaoAdsVideoSDKManager::LoadLater() {
    co_await eng::RealSeconds{kFirstLoadDelay};
    LoadAd();
}

void TouTiaoAdsVideoSDKManager::LoadAd() {
    // A stored ad has not been played yet, so another request would only replace it.
    if (rewardAd) {
        eng::Log::Error("视频广告已经加载");
        return;
    }
    pangle::AdSlot slot;
    slot.codeId = SDKData::TOUTIAO_REWARD_CODE_ID;
    slot.supportDeepLink = true;
    slot.imageWidth = 1080;
    slot.imageHeight = 1920;
    slot.userId = "user123";
    slot.mediaExtra = "media_extra";
    slot.orientation = IsLandscape(scene()) ? pangle::AdOrientation::Horizontal : pangle::AdOrientation::Vertical;
    adNative.LoadRewardVideoAd(slot, WeakListener<pangle::IRewardVideoAdListener>(*this, Life()));
}

void TouTiaoAdsVideoSDKManager::OnRewardVideoAdLoad(std::shared_ptr<pangle::RewardVideoAd> ad) {
    eng::Log::Info("OnRewardVideoAdLoad");
    if (!ad) return;
    // Attached before the ad is stored, so any ad PlayVideo takes out already reports back here.
    ad->SetRewardAdInteractionListener(WeakListener<pangle::IRewardAdInteractionListener>(*this, Life()));
    rewardAd = std::move(ad);
    onVideoEvent.Raise(VideoEventType::OnVideoLoaded, true);
}

void TouTiaoAdsVideoSDKManager::OnError(int code, const std::string& message) {
    eng::Log::Error("OnRewardCode" + std::to_string(code) + " Error: " + message);
    // False marks a failed load. Nothing is retried here; PlayVideo asks again when it finds no
    // ad.
    onVideoEvent.Raise(VideoEventType::OnVideoLoaded, false);
}

void TouTiaoAdsVideoSDKManager::OnRewardVideoCached() {
    eng::Log::Info("OnRewardVideoCached");
}

void TouTiaoAdsVideoSDKManager::PlayVideo(ResultCallback callback) {
    // Both the Pangle close and the fallback result read the callback from this member, so it must
    // be set before either video starts.
    onVideoCloseEvent = std::move(callback);
    if (std::shared_ptr<pangle::RewardVideoAd> ad = std::move(rewardAd)) {
        // Released before it shows, so that the load after closing fetches a new one.
        rewardAd.reset();
        ad->ShowRewardVideoAd();
        return;
    }
    eng::Log::Error("请先加载广告");
    // rewardAd is null here, so the guard in LoadAd lets the request through. The ad will serve a
    // later call.
    LoadAd();
    EngineAds* fallback = EngineAds::existing();
    if (!fallback || !fallback->IsReady(SDKData::ENGINE_ADS_VIDEO_PLACEMENT)) return;
    // The lambda reads onVideoCloseEvent when the result arrives instead of capturing the
    // callback, so a newer PlayVideo's callback would be the one answered. A result other than
    // Finished gives false to both the callback and the event.
    fallback->Show(SDKData::ENGINE_ADS_VIDEO_PLACEMENT, {eng::Guarded(Life(), [this](ShowResult result) {
                       const bool finished = result == ShowResult::Finished;
                       if (onVideoCloseEvent) onVideoCloseEvent(finished);
                       onVideoEvent.Raise(VideoEventType::OnVideoClose, finished);
                   })});
}

void TouTiaoAdsVideoSDKManager::PlayVideo(ResultCallback callback, std::string_view /*args*/) {
    // The extra argument is ignored.
    PlayVideo(std::move(callback));
}

bool TouTiaoAdsVideoSDKManager::VideoIsAvaliable() const {
    const EngineAds* fallback = EngineAds::existing();
    // Checks the same two sources in the order PlayVideo tries them.
    return rewardAd || (fallback && fallback->IsReady(SDKData::ENGINE_ADS_VIDEO_PLACEMENT));
}

void TouTiaoAdsVideoSDKManager::OnAdShow() {
    eng::Log::Info("rewardVideoAd show");
    onVideoEvent.Raise(VideoEventType::OnVideoPlay, true);
}

void TouTiaoAdsVideoSDKManager::OnAdClose() {
    eng::Log::Info("rewardVideoAd close");
    if (onVideoCloseEvent) onVideoCloseEvent(true);
    onVideoEvent.Raise(VideoEventType::OnVideoClose, true);
    // If another ad was stored while this one played, the guard in LoadAd keeps it and this call
    // only logs.
    LoadAd();
}

void TouTiaoAdsVideoSDKManager::OnRewardVerify(bool verified, int amount, const std::string& name) {
    // The values are only logged; the callback is answered in OnAdClose.
    eng::Log::Info(std::string("verify:") + (verified ? "True" : "False") + " amount:" + std::to_string(amount) +
                   " name:" + name);
}

void TouTiaoAdsVideoSDKManager::OnAdVideoBarClick() {
    eng::Log::Info("rewardVideoAd bar click");
}
void TouTiaoAdsVideoSDKManager::OnVideoComplete() {
    eng::Log::Info("rewardVideoAd complete");
}
void TouTiaoAdsVideoSDKManager::OnVideoError() {
    eng::Log::Error("rewardVideoAd error");
}

}  // namespace zt
