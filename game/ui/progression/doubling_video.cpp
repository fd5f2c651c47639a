/*
 * Turns a collect press into a callback with a multiple, by way of a rewarded video when doubling
 * is on and one is available. playing_ ties the parts together: Press sets it, and the video's
 * answer, a failed start or the watching routine clears it.
 */
#include "game/ui/progression/doubling_video.h"

#include <utility>

#include "ZTSDKPackage/Scripts/SDKFramework/Binding/SDKBinding.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Platform/VideoCard.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "game/progress/sound_manager.h"

namespace vs {

void DoublingVideo::Press(eng::Behaviour& owner, bool doubling, Collect collect) {
    if (playing_) return;
    zt::SDKBinding* sdk = zt::SDKBinding::existing();
    if (!doubling || !sdk || !sdk->VideoIsAvaliable()) {
        collect(1);
        return;
    }
    // Set first: a video may answer before PlayVideo returns.
    playing_ = true;
    const bool started =
        sdk->PlayVideo(eng::Guarded(owner.Life(), [this, collect = std::move(collect)](bool isSuccess) {
            // An answer that finds the flag already cleared collects nothing, so a repeated answer
            // does not pay twice.
            if (!std::exchange(playing_, false)) return;
            collect(isSuccess ? 2 : 1);
        }));
    // A video that did not start pays nothing, not even the single reward; clearing the flag lets
    // the player press again.
    if (!started) {
        playing_ = false;
        return;
    }
    // The answer may have come inside PlayVideo, and then there is nothing left to watch.
    if (playing_) owner.StartRoutine(WatchForLoss());
}

void DoublingVideo::PressButton(eng::Behaviour& owner, const eng::Button* button, bool doubling, Collect collect) {
    PlayButtonSound();
    if (button && button->IsInteractable()) Press(owner, doubling, std::move(collect));
}

eng::Routine DoublingVideo::WatchForLoss() {
    while (playing_) {
        // The ad layer answers a video that cannot show with an error and never a close.
        if (!zt::VideoCard::Showing()) {
            eng::Log::Warning("双倍奖励: 视频不在屏幕上也没有结果, 可以再领取");
            playing_ = false;
            co_return;
        }
        co_await eng::NextFrame{};
    }
}

// Either object may be null, and the other is still switched.
void ShowDoubleSwitch(eng::GameObject* on, eng::GameObject* off, bool isOn) {
    if (on) on->SetActive(isOn);
    if (off) off->SetActive(!isOn);
}

}  // namespace vs
