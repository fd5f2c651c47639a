#pragma once
// The chest bar above the daily missions: a bar of the day's finished missions (0 to 6) with a
// chest at every second one; a chest's marker lights once its missions are done.
#include <array>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/progress/everyday_mission_manager.h"

namespace eng {
class GameObject;
class Slider;
}  // namespace eng

namespace vs {

class ProgressRewardItem;

class ProgressReward : public eng::Behaviour {
public:
    std::array<eng::Ref<ProgressRewardItem>, EverydayMissionManager::kChests> progressRewardItems;
    // The lit markers, one per chest.
    std::array<eng::Ref<eng::GameObject>, EverydayMissionManager::kChests> circles;
    eng::Ref<eng::Slider> progressSlider;

    // progress: finished missions.
    void SetProgress(int progress);

    void Start() override;
};

}  // namespace vs
