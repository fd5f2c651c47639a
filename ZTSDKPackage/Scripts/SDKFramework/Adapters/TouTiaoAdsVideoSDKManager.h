#pragma once
// Rewarded videos from the Pangle network, with the engine maker's ad service as the fallback when
// no Pangle ad is loaded. A closed Pangle video always grants the reward; a fallback video only
// when it was watched to the end.
#include <memory>

#include "ZTSDKPackage/Scripts/SDKFramework/Binding/IAdsManagers.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Platform/PangleAdNetwork.h"
#include "engine/core/behaviour.h"

namespace zt {

class TouTiaoAdsVideoSDKManager : public eng::Behaviour,
                                  public IVideoAdsManager,
                                  public pangle::IRewardVideoAdListener,
                                  public pangle::IRewardAdInteractionListener {
public:
    static constexpr float kFirstLoadDelay = 2;

    pangle::AdNative adNative;
    std::shared_ptr<pangle::RewardVideoAd> rewardAd;

    void Initial(const SDKUnitInfo& info) override;
    void PlayVideo(ResultCallback callback) override;
    void PlayVideo(ResultCallback callback, std::string_view args) override;
    bool VideoIsAvaliable() const override;

    void OnError(int code, const std::string& message) override;
    void OnRewardVideoAdLoad(std::shared_ptr<pangle::RewardVideoAd> ad) override;
    void OnRewardVideoCached() override;

    void OnAdShow() override;
    void OnAdVideoBarClick() override;
    void OnAdClose() override;
    void OnVideoComplete() override;
    void OnVideoError() override;
    void OnRewardVerify(bool verified, int amount, const std::string& name) override;

private:
    void LoadAd();
    eng::Routine LoadLater();
};

}  // namespace zt
