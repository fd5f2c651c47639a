/*
 * One component plays the banner adapter for the facade and the listener for loading, interaction
 * and dislike events, so the network reports straight back to the object that made the request.
 * The state is the current ad plus a flag that records whether a banner is wanted.
 */
#pragma once
// Express banners from the Pangle network. Showing asks for a banner; it appears when the ads
// arrive, unless it was hidden meanwhile.
#include <memory>
#include <optional>

#include "ZTSDKPackage/Scripts/SDKFramework/Binding/IAdsManagers.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Platform/AndroidActivity.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Platform/PangleAdNetwork.h"
#include "engine/core/behaviour.h"

namespace zt {

class TouTiaoAdsBannerSDKManager : public eng::Behaviour,
                                   public IBannerAdsManager,
                                   public pangle::IExpressAdListener,
                                   public pangle::IExpressAdInteractionListener,
                                   public pangle::IDislikeInteractionListener {
public:
    // Milliseconds: 30000 is half a minute between slides.
    static constexpr int kSlideIntervalMs = 30000;
    // Used both for the requested view height and for the bottom position.
    static constexpr float kBannerHeight = 100;

    float posX = 0, posY = 0;
    pangle::AdNative adNative;
    // Null until a load succeeds, and again after the banner is hidden or dismissed through the
    // dislike dialog.
    std::shared_ptr<pangle::ExpressAd> mExpressBannerAd;
    // Empty until the first banner is about to be shown.
    std::optional<AndroidActivity> activity;
    // True from the request on, so it can be set while no ad is on screen yet.
    bool bannerIsShowing = false;

    void Initial(const SDKUnitInfo& info, int position) override;
    void ShowBanner() override;
    void HideBanner() override;
    bool BannerIsShowing() const override { return bannerIsShowing; }
    // Says nothing about whether an ad is loaded; a banner is fetched only on ShowBanner.
    bool BannerIsAvaliable() const override { return true; }

    void OnError(int code, const std::string& message) override;
    void OnExpressAdLoad(std::vector<std::shared_ptr<pangle::ExpressAd>> ads) override;

    void OnAdClicked() override;
    void OnAdShow() override;
    void OnAdViewRenderError(int code, const std::string& message) override;
    void OnAdViewRenderSucc(float width, float height) override;
    void OnAdClose() override;

    void OnCancel() override;
    void OnSelected(int index, const std::string& reason, bool enforce) override;
    void OnRefuse() override {}
    void OnShow() override {}

    // Message hooks of the banner view; their texts are not used.
    void UPBannerDidShowCallback(std::string_view, std::string_view);
    void UPBannerDidClickCallback(std::string_view, std::string_view);

private:
    void LoadAd();
};

}  // namespace zt
