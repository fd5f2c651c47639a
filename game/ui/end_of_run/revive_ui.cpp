#include "game/ui/end_of_run/revive_ui.h"

#include <algorithm>

#include "ZTSDKPackage/Scripts/SDKFramework/Binding/SDKBinding.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Platform/VideoCard.h"
#include "engine/core/game_object.h"
#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/flow/game_manager.h"
#include "game/flow/window_names.h"
#include "game/progress/game_save.h"
#include "game/progress/sound_manager.h"
#include "game/ui/ui_manager.h"

namespace vs {

eng::Selectable* ReviveUI::DefaultButton() { return cancelShown() ? cancelReviveButton.get() : nullptr; }

eng::Selectable* ReviveUI::BackButton() { return cancelReviveButton.get(); }

bool ReviveUI::cancelShown() const {
    const eng::Button* button = cancelReviveButton.get();
    return button && button->gameObject().activeInHierarchy();
}

void ReviveUI::Start() {
    const GameSave* save = GameSave::existing();
    const int role = save ? save->currentRole() : 0;
    eng::Image* icon = progressIcon.get();
    if (icon && role >= 0 && role < static_cast<int>(deathIcon.size()) && deathIcon[role]) icon->sprite = deathIcon[role];
    if (eng::Button* button = videoReviveButton.get()) {
        videoClick_ = button->onClick.Listen([this] { VideoReviveButtonOnClick(); });
    }
    if (eng::Button* button = cancelReviveButton.get()) {
        cancelClick_ = button->onClick.Listen([this] { CancelReviveButtonOnClick(); });
    }
    StartRoutine(Countdown());
}

void ReviveUI::OnClose() {
    videoClick_.Reset();
    cancelClick_.Reset();
    // The countdown sees this and ends; the window stays on screen while it fades out.
    left_ = true;
}

eng::Routine ReviveUI::Countdown() {
    // A template without a length would divide by zero; such a window declines at once.
    const float length = std::max(time, 0.0f);
    float value = 0;
    while (!left_) {
        if (const GameManager* gm = GameManager::existing(); gm && !gm->isDead()) {
            // The player is back (revived or restarted some other way): the offer is moot.
            Close();
            co_return;
        }
        if (!(value < length)) {
            ShowGameOver();
            co_return;
        }
        if (value > showButonTime && !cancelShown()) {
            if (eng::Button* button = cancelReviveButton.get()) button->gameObject().SetActive(true);
        }
        if (videoPlaying_ && !zt::VideoCard::Showing()) VideoLost();
        // The ring holds while the video is on screen: its reward must not come after the offer ran out.
        if (!videoPlaying_) value = std::min(length, value + scene().time().deltaTime());
        if (eng::Image* ring = progressImage.get()) ring->fillAmount = value / length;
        co_await eng::NextFrame{};
    }
}

void ReviveUI::VideoReviveButtonOnClick() {
    PlayButtonSound();
    zt::SDKBinding* sdk = zt::SDKBinding::existing();
    if (videoPlaying_ || left_ || !sdk || !sdk->VideoIsAvaliable()) return;
    // Set first: a video may report back before PlayVideo returns.
    videoPlaying_ = true;
    const bool started = sdk->PlayVideo(eng::Guarded(Life(), [this](bool isSuccess) {
        videoPlaying_ = false;
        if (isSuccess) Revive();
    }));
    if (!started) videoPlaying_ = false;
}

void ReviveUI::VideoLost() {
    // The ad layer answers an ad that cannot show with an error and never a close.
    eng::Log::Warning("复活: 视频不在屏幕上也没有结果, 倒计时继续");
    videoPlaying_ = false;
}

void ReviveUI::CancelReviveButtonOnClick() {
    PlayButtonSound();
    ShowGameOver();
}

void ReviveUI::ShowGameOver() {
    if (left_) return;
    left_ = true;
    if (UIManager* manager = UIManager::existing()) manager->CloseAndShow(WindowName::GameOverUI);
}

void ReviveUI::Revive() {
    if (left_) return;
    if (GameManager* gm = GameManager::existing()) gm->Revive();
    Close();
}

void ReviveUI::Close() {
    left_ = true;
    UIManager* manager = UIManager::existing();
    if (manager && manager->top() == &gameObject()) manager->CloseUI();
}

}  // namespace vs
