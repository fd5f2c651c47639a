#pragma once
// The revive offer after the first death of a run: the current role's death picture inside a
// countdown ring, a rewarded video for a second life, and a decline button that appears after a
// while. The ring holds while the video is on screen; a video that fails, or whose card goes
// without a result, gives the offer back. When the ring is full, or on decline, the result window
// takes its place.
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/ui/ui_base.h"

namespace eng {
class Button;
class Image;
class Sprite;
}  // namespace eng

namespace vs {

class ReviveUI : public UIBase {
public:
    eng::Ref<eng::Image> progressIcon;
    eng::Ref<eng::Image> progressImage;
    float time = 5;
    float showButonTime = 2;
    eng::Ref<eng::Button> videoReviveButton;
    eng::Ref<eng::Button> cancelReviveButton;
    // By role id.
    std::vector<std::shared_ptr<const eng::Sprite>> deathIcon;

    // Enter declines, once the decline button is there to see; Esc always declines.
    eng::Selectable* DefaultButton() override;
    eng::Selectable* BackButton() override;

    void Start() override;
    void OnClose() override;

    void VideoReviveButtonOnClick();
    void CancelReviveButtonOnClick();
    void Revive();

private:
    eng::Routine Countdown();
    // Leaves for the result window, once.
    void ShowGameOver();
    // Leaves, back to the run.
    void Close();
    // No card shows the video and no result came: it failed to show, or its card went.
    void VideoLost();
    bool cancelShown() const;

    eng::Subscription videoClick_, cancelClick_;
    bool videoPlaying_ = false;
    // Closed, or on the way to the result window or back to the run.
    bool left_ = false;
};

}  // namespace vs
