/*
 * Requests an express banner, shows it when it arrives, and takes it down again. ShowBanner raises
 * bannerIsShowing as soon as the request is made, and OnExpressAdLoad checks that flag, so an ad
 * that arrives after HideBanner is dropped. Initial has to come first, since it creates the
 * adNative that the request goes through. The remaining ad callbacks mostly just log.
 */
#include "ZTSDKPackage/Scripts/SDKFramework/Adapters/TouTiaoAdsBannerSDKManager.h"

#include <cmath>
#include <string>

#include "ZTSDKPackage/Scripts/SDKFramework/Adapters/AdapterScreen.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Config/SDKData.h"
#include "engine/core/log.h"

namespace zt {

void TouTiaoAdsBannerSDKManager::Initial(const SDKUnitInfo& info, int position) {
    sdkInfo = info;
    if (pangle::PangleAdNetwork* network = pangle::PangleAdNetwork::existing()) adNative = network->CreateAdNative();
    const eng::Vec2 screen = ScreenSize(scene());
    // In landscape this is half the surplus width: 1920 x 1080 gives (1920 - 1080) / 2 = 420.
    // Portrait and square screens give 0.
    posX = screen.x > screen.y ? std::floor((screen.x - screen.y) / 2) : 0;
    // Position 2 leaves room for the banner's height at the bottom: 1080 - 100 = 980. Other
    // positions give 0.
    posY = position == 2 ? screen.y - kBannerHeight : 0;
}

void TouTiaoAdsBannerSDKManager::ShowBanner() {
    // A repeated call while a banner is requested or visible must not start a second load.
    if (bannerIsShowing) return;
    LoadAd();
    bannerIsShowing = true;
}

void TouTiaoAdsBannerSDKManager::LoadAd() {
    pangle::AdSlot slot;
    slot.codeId = SDKData::TOUTIAO_BANNER_CODE_ID;
    // The view spans the full logical screen width at a fixed height.
    slot.expressViewWidth = ScreenSize(scene()).x;
    slot.expressViewHeight = kBannerHeight;
    slot.supportDeepLink = true;
    slot.imageWidth = 1080;
    slot.imageHeight = 1920;
    slot.adCount = 1;
    adNative.LoadExpressBannerAd(slot, WeakListener<pangle::IExpressAdListener>(*this, Life()));
}

void TouTiaoAdsBannerSDKManager::OnExpressAdLoad(std::vector<std::shared_ptr<pangle::ExpressAd>> ads) {
    eng::Log::Error("OnExpressAdLoad");
    // The empty check has to come before front(), which is undefined on an empty vector.
    if (!bannerIsShowing || ads.empty() || !ads.front()) return;
    mExpressBannerAd = ads.front();
    mExpressBannerAd->SetSlideIntervalTime(kSlideIntervalMs);
    // The activity is looked up for the first banner and reused for later ones.
    if (!activity) activity = AndroidActivity::Current(scene());
    mExpressBannerAd->ShowExpressAd(*activity, WeakListener<pangle::IExpressAdInteractionListener>(*this, Life()),
                                    WeakListener<pangle::IDislikeInteractionListener>(*this, Life()));
}

void TouTiaoAdsBannerSDKManager::OnError(int /*code*/, const std::string& message) {
    eng::Log::Error("onExpressAdError: " + message);
}

void TouTiaoAdsBannerSDKManager::HideBanner() {
    if (!bannerIsShowing) return;
    // The ad is still null when the banner is hidden before its load has finished.
    if (mExpressBannerAd) mExpressBannerAd->Destroy();
    mExpressBannerAd.reset();
    bannerIsShowing = false;
}

void TouTiaoAdsBannerSDKManager::OnAdClicked() {
    eng::Log::Error("express Banner OnAdClicked");
}
void TouTiaoAdsBannerSDKManager::OnAdShow() {
    eng::Log::Error("express Banner OnAdShow");
}
void TouTiaoAdsBannerSDKManager::OnAdViewRenderError(int, const std::string&) {
    eng::Log::Error("express Banner OnAdViewRenderError ");
}
void TouTiaoAdsBannerSDKManager::OnAdViewRenderSucc(float, float) {
    eng::Log::Error("express Banner OnAdViewRenderSucc");
}
void TouTiaoAdsBannerSDKManager::OnAdClose() {
    eng::Log::Error("express Banner OnAdClose ");
}

void TouTiaoAdsBannerSDKManager::OnCancel() {
    eng::Log::Error("express Banner dislike OnCancel");
}

void TouTiaoAdsBannerSDKManager::OnSelected(int /*index*/, const std::string& reason, bool /*enforce*/) {
    eng::Log::Error("express Banner dislike OnSelected:" + reason);
    // Releasing the ad here as well means a later HideBanner finds null and does not destroy it
    // twice.
    if (mExpressBannerAd) mExpressBannerAd->Destroy();
    mExpressBannerAd.reset();
}

void TouTiaoAdsBannerSDKManager::UPBannerDidShowCallback(std::string_view, std::string_view) {
    onBannerEvent.Raise(BannerEventType::OnBannerShow, false);
}

void TouTiaoAdsBannerSDKManager::UPBannerDidClickCallback(std::string_view, std::string_view) {
    onBannerEvent.Raise(BannerEventType::OnBannerHide, false);
}

}  // namespace zt
