#pragma once
// The daily mission window: the chest bar, the day's six missions with their collect buttons,
// the double switch (on at launch and kept for the run, apart from the achievement window's) and
// OK. Enter and Esc press OK.
#include <array>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/progress/everyday_mission_manager.h"
#include "game/ui/ui_base.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

namespace vs {

class EverydayMissionItemUI;
class ProgressReward;

class EverydayMissionUI : public UIBase {
public:
    eng::Ref<ProgressReward> progress;
    std::array<eng::Ref<EverydayMissionItemUI>, EverydayMissionManager::kSlots> missionItems;
    eng::Ref<eng::Button> doubleButton;
    eng::Ref<eng::GameObject> selected;
    eng::Ref<eng::GameObject> noSelected;
    eng::Ref<eng::Button> okButton;

    static bool isDoubleReward() { return _isDoubleReward; }
    static void SetDoubleReward(bool on) { _isDoubleReward = on; }

    eng::Selectable* DefaultButton() override;
    eng::Selectable* BackButton() override;

    void Start() override;
    void OnClose() override;

    void OkButtonOnClick();
    void DoubleButtonOnClick();

private:
    static bool _isDoubleReward;

    eng::Subscription okClick_, doubleClick_;
    bool closed_ = false;
};

}  // namespace vs
