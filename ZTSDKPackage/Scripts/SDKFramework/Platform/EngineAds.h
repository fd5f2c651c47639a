#pragma once
// Our stand-in for the game engine maker's ad service, the fallback of the video adapters. Its
// placements hold local videos: ready a moment after start-up and again a moment after each
// showing. Either may be skipped before its end; the result says how the viewing ended.
#include <functional>
#include <string>
#include <string_view>

#include "ZTSDKPackage/Scripts/SDKFramework/Platform/VideoCard.h"
#include "engine/core/behaviour.h"

namespace zt {

enum class ShowResult { Failed, Skipped, Finished };

struct ShowOptions {
    std::function<void(ShowResult)> resultCallback;
};

class EngineAds : public eng::Behaviour {
public:
    // Real seconds a placement takes to get ready.
    static constexpr float kLoadSeconds = 1;
    // The service's own placements: an interstitial and a rewarded video.
    static constexpr std::string_view kInterstitialPlacement = "video";
    static constexpr std::string_view kRewardedPlacement = "rewardedVideo";
    static constexpr VideoCardTiming kInterstitialCard{5, 3, false};
    static constexpr VideoCardTiming kRewardedCard{6, 3, true};

    // The service of the active scene, if it has one; the service layer creates it (kept across
    // scene loads) before the ad adapters that fall back on it.
    static EngineAds* existing();

    void Initialize(std::string_view gameId, bool testMode);
    bool IsReady(std::string_view placement) const;
    // An unknown or unready placement ends at once as Failed.
    void Show(std::string_view placement, ShowOptions options = {});

    void Awake() override;

private:
    struct Placement {
        std::string_view name;
        VideoCardTiming card;
        double readyAt = 0;
        bool showing = false;
    };
    template <class Placements>
    static auto* FindIn(Placements& placements, std::string_view name);
    Placement* Find(std::string_view name);
    const Placement* Find(std::string_view name) const;
    double Now() const;

    Placement placements_[2]{{kInterstitialPlacement, kInterstitialCard}, {kRewardedPlacement, kRewardedCard}};
    bool initialized_ = false;
};

}  // namespace zt
