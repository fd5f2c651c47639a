#pragma once
// Interstitial videos from the Pangle network, with the engine maker's ad service as the fallback
// when no Pangle ad is loaded. An ad is loaded 2 seconds after start and again after each close.
#include <memory>

#include "ZTSDKPackage/Scripts/SDKFramework/Binding/IAdsManagers.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Platform/PangleAdNetwork.h"
#include "engine/core/behaviour.h"

namespace zt {

class TouTiaoAdsInterSDKManager : public eng::Behaviour,
                                  public IInterAdsManager,
                                  public pangle::IFullScreenVideoAdListener,
                                  public pangle::IFullScreenVideoAdInteractionListener {
public:
    static constexpr float kFirstLoadDelay = 2;

    pangle::AdNative adNative;
    std::shared_ptr<pangle::FullScreenVideoAd> fullScreenVideoAd;

    void Initial(const SDKUnitInfo& info) override;
    void PlayInter(ResultCallback callback) override;
    void PlayInter(ResultCallback callback, std::string_view args) override;
    bool InterIsAvaliable() const override;

    void OnError(int code, const std::string& message) override;
    void OnFullScreenVideoAdLoad(std::shared_ptr<pangle::FullScreenVideoAd> ad) override;
    void OnFullScreenVideoCached() override;

    void OnAdShow() override;
    void OnAdVideoBarClick() override;
    void OnAdClose() override;
    void OnVideoComplete() override;
    void OnVideoError() override;
    void OnSkippedVideo() override;

private:
    void LoadAd();
    eng::Routine LoadLater();
};

}  // namespace zt
