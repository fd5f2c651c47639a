// The sound manager listens to the facade's video events: the game is silent while a video plays.
#include <gtest/gtest.h>

#include "ZTSDKPackage/Scripts/SDKFramework/Binding/SDKBinding.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "game/progress/sound_manager.h"
#include "tests/sdk/facade/sdk_facade_fixture.h"
#include "tests/support/log_capture.h"

namespace zt {
namespace {

TEST(VideoMuteTest, AVideoThatPlaysMutesTheGameUntilItClosesAndAGoneSoundManagerHearsNothing) {
    eng::test::LogCapture log;
    testing::ServiceScene services(testing::ServiceScene::kNothingSelected);
    eng::GameObject& facadeObject = services.scene.CreateObject("SDKBinding");
    SDKBinding& facade = facadeObject.AddComponent<SDKBinding>();
    eng::GameObject& soundObject = services.scene.CreateObject("SoundManager");
    vs::SoundManager& sounds = soundObject.AddComponent<vs::SoundManager>();
    // Gives both components a frame to finish their start-up before the first event is raised.
    services.Frames(1);

    facade.VideoEventHandler(VideoEventType::OnVideoPlay, true);
    EXPECT_TRUE(sounds.bgmSource->mute());
    EXPECT_TRUE(sounds.soundSource->mute());
    // The flag says whether the event succeeded. Sound comes back on a close only when it is true,
    // so the failed close here must leave the mute in place.
    facade.VideoEventHandler(VideoEventType::OnVideoClose, false);
    EXPECT_TRUE(sounds.bgmSource->mute()) << "an unsuccessful close changes nothing";
    facade.VideoEventHandler(VideoEventType::OnVideoClose, true);
    EXPECT_FALSE(sounds.bgmSource->mute());

    services.scene.Destroy(&soundObject);
    // The frame lets the destruction take effect. From here on sounds refers to a component that
    // is gone and must not be used.
    services.Frames(1);
    EXPECT_EQ(facade.onVideoEvent.SubscriberCount(), 0u) << "the subscription went with the sound manager";
    // Has no expectation of its own: it passes if raising the event with no subscriber left does
    // not reach the destroyed component.
    facade.VideoEventHandler(VideoEventType::OnVideoPlay, true);
}

}  // namespace
}  // namespace zt
