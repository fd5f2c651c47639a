/*
 * Keeps one full-screen video ready and plays it on request. Initial sets up both ad services and
 * schedules the first load; OnFullScreenVideoAdLoad stores the ad, PlayInter takes it out and
 * shows it, and OnAdClose reports the end and loads the next. When nothing is stored, PlayInter
 * starts a load for later and tries the fallback service for now. Loads, plays and closes are also
 * announced through onInterEvent.
 */
#include "ZTSDKPackage/Scripts/SDKFramework/Adapters/TouTiaoAdsInterSDKManager.h"

#include <string>

#include "ZTSDKPackage/Scripts/SDKFramework/Adapters/AdapterScreen.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Config/SDKData.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Platform/EngineAds.h"
#include "engine/core/log.h"

namespace zt {

void TouTiaoAdsInterSDKManager::Initial(const SDKUnitInfo& info) {
    sdkInfo = info;
    if (pangle::PangleAdNetwork* network = pangle::PangleAdNetwork::existing()) {
        // The callback only logs the outcome; the steps below do not wait for it.
        network->Init([](bool success, const std::string& message) {
            eng::Log::Info(std::string(17, '`') + "初始化" + std::string(6, '`') + (success ? "True" : "False") +
                           "-----" + message);
        });
        adNative = network->CreateAdNative();
        network->RequestPermissionIfNecessary();
    }
    if (EngineAds* fallback = EngineAds::existing()) fallback->Initialize(SDKData::ENGINE_ADS_GAME_ID, false);
    // The first load is left to a routine, so Initial returns without waiting for the delay.
    StartRoutine(LoadLater());
}

eng::Routine TouTiaoAdsInterSDKManager::LoadLater() {
    co_await eng::RealSeconds{kFirstLoadDelay};
    LoadAd();
}

void TouTiaoAdsInterSDKManager::LoadAd() {
    pangle::AdSlot slot;
    slot.codeId = SDKData::TOUTIAO_FULLSCREEN_CODE_ID;
    slot.supportDeepLink = true;
    slot.imageWidth = 1080;
    slot.imageHeight = 1920;
    // The orientation is read at each load, so it follows the screen size at that moment.
    slot.orientation = IsLandscape(scene()) ? pangle::AdOrientation::Horizontal : pangle::AdOrientation::Vertical;
    adNative.LoadFullScreenVideoAd(slot, WeakListener<pangle::IFullScreenVideoAdListener>(*this, Life()));
}

void TouTiaoAdsInterSDKManager::OnFullScreenVideoAdLoad(std::shared_ptr<pangle::FullScreenVideoAd> ad) {
    eng::Log::Info("OnFullScreenAdLoad");
    if (!ad) return;
    // The listener is attached before the ad is stored, so an ad that PlayInter finds can already
    // report its show and close.
    ad->SetFullScreenVideoAdInteractionListener(
        WeakListener<pangle::IFullScreenVideoAdInteractionListener>(*this, Life()));
    fullScreenVideoAd = std::move(ad);
    onInterEvent.Raise(InterEventType::OnInterLoaded, true);
}

void TouTiaoAdsInterSDKManager::OnError(int code, const std::string& message) {
    eng::Log::Error("OnFullScreen:" + std::to_string(code) + "  Error: " + message);
    // The same event reports success and failure; false means the load failed. No retry starts
    // here: the next load comes from PlayInter finding no ad, or from a close.
    onInterEvent.Raise(InterEventType::OnInterLoaded, false);
}

void TouTiaoAdsInterSDKManager::OnFullScreenVideoCached() {
    eng::Log::Info("OnFullScreenVideoCached");
}

void TouTiaoAdsInterSDKManager::PlayInter(ResultCallback callback) {
    // Stored before anything is shown, because OnAdClose reads it from the member.
    onInterCloseEvent = std::move(callback);
    // Moving the pointer out empties the member, so one ad is never shown twice, while the local
    // keeps the ad alive during the show call.
    if (std::shared_ptr<pangle::FullScreenVideoAd> ad = std::move(fullScreenVideoAd)) {
        fullScreenVideoAd.reset();
        ad->ShowFullScreenVideoAd();
        return;
    }
    eng::Log::Error("请先插屏加载广告");
    // This load cannot serve the current call; it prepares an ad for a later one.
    LoadAd();
    EngineAds* fallback = EngineAds::existing();
    if (fallback && fallback->IsReady(SDKData::ENGINE_ADS_INTER_PLACEMENT))
        fallback->Show(SDKData::ENGINE_ADS_INTER_PLACEMENT);
}

void TouTiaoAdsInterSDKManager::PlayInter(ResultCallback callback, std::string_view /*args*/) {
    // The extra argument is dropped, so both overloads behave the same.
    PlayInter(std::move(callback));
}

bool TouTiaoAdsInterSDKManager::InterIsAvaliable() const {
    const EngineAds* fallback = EngineAds::existing();
    // Either source is enough, matching the two that PlayInter tries.
    return fullScreenVideoAd || (fallback && fallback->IsReady(SDKData::ENGINE_ADS_INTER_PLACEMENT));
}

void TouTiaoAdsInterSDKManager::OnAdShow() {
    eng::Log::Info("fullScreenVideoAd show");
    onInterEvent.Raise(InterEventType::OnInterPlay, true);
}

void TouTiaoAdsInterSDKManager::OnAdClose() {
    eng::Log::Info("fullScreenVideoAd close");
    // The caller's callback runs first, then the event listeners, and only then does the next load
    // begin.
    if (onInterCloseEvent) onInterCloseEvent(true);
    onInterEvent.Raise(InterEventType::OnInterClose, true);
    fullScreenVideoAd.reset();
    LoadAd();
}

void TouTiaoAdsInterSDKManager::OnAdVideoBarClick() {
    eng::Log::Info("fullScreenVideoAd bar click");
}
void TouTiaoAdsInterSDKManager::OnVideoComplete() {
    eng::Log::Info("fullScreenVideoAd complete");
}
void TouTiaoAdsInterSDKManager::OnVideoError() {
    eng::Log::Info("fullScreenVideoAd OnVideoError");
}
void TouTiaoAdsInterSDKManager::OnSkippedVideo() {
    eng::Log::Info("fullScreenVideoAd OnSkippedVideo");
}

}  // namespace zt
