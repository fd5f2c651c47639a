#pragma once
// The end of a run with rewarded videos from the service layer's local ad networks, as the game
// plays them: a facade that starts no other service, the Pangle stand-in holding an ad, the
// fallback ready, and a key press for the frame.
#include "ZTSDKPackage/Scripts/SDKFramework/Adapters/TouTiaoAdsVideoSDKManager.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Binding/SDKBinding.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Platform/EngineAds.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Platform/PangleAdNetwork.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Platform/VideoCard.h"
#include "tests/game/ui/end_of_run/end_of_run_fixture.h"
#include "tests/support/key_press.h"

namespace vs::testing {

// Lists itself as the facade and nothing more: no configuration, no game server.
class OfflineFacade : public zt::SDKBinding {
public:
    void Awake() override { scene().Claim<zt::SDKBinding>(*this); }
};

class EndOfRunWithAdsTest : public EndOfRunTest {
protected:
    // Until the first Pangle ad is held: asked for after 2 real seconds, filled 1 second later.
    static constexpr int kFirstAdFrames = 3 * kFramesPerSecond + 6;

    void SetUp() override {
        EndOfRunTest::SetUp();
        eng::Scene& scene = game.scene();
        scene.CreateObject("EngineAds").AddComponent<zt::EngineAds>();
        scene.CreateObject("PangleAdNetwork").AddComponent<zt::pangle::PangleAdNetwork>().Init({});
        video = &scene.CreateObject("Video").AddComponent<zt::TouTiaoAdsVideoSDKManager>();
        video->Initial({});
        facade = &scene.CreateObject("SDKBinding").AddComponent<OfflineFacade>();
        facade->videoAdsManager = zt::AdapterRef<zt::IVideoAdsManager>(*video, *video);
        keys = &scene.CreateObject("Keys").AddComponent<KeyPress>();
        game.Step(kFirstAdFrames);
        ASSERT_TRUE(video->rewardAd) << "a Pangle ad is held";
    }

    void PressKey(int key) {
        keys->key = key;
        game.Step(2);
    }
    // Steps until the card on screen may be closed.
    void WatchUntilClosable() {
        for (int i = 0; i < 10 * kFramesPerSecond && zt::VideoCard::Showing() && !zt::VideoCard::Showing()->closable();
             ++i) {
            game.Step();
        }
    }

    zt::TouTiaoAdsVideoSDKManager* video = nullptr;
    OfflineFacade* facade = nullptr;
    KeyPress* keys = nullptr;
};

}  // namespace vs::testing
