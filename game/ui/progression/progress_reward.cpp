/*
 * Fills the daily mission bar and lights a marker at each chest reached. Start takes the finished
 * count from the mission manager, or zero without one, and SetProgress turns it into chests.
 */
#include "game/ui/progression/progress_reward.h"

#include "engine/core/game_object.h"
#include "engine/ui/slider.h"
#include "game/ui/progression/progress_reward_item.h"

namespace vs {

void ProgressReward::Start() {
    const EverydayMissionManager* missions = EverydayMissionManager::existing();
    SetProgress(missions ? missions->FinishedCount() : 0);
}

void ProgressReward::SetProgress(int progress) {
    if (eng::Slider* slider = progressSlider.get()) slider->SetValueWithoutNotify(static_cast<float>(progress));
    // Whole division drops an unpaired mission: at two missions per chest, 5 finished gives 2, so
    // chests 0 and 1 light up and chest 2 stays dark.
    const int opened = progress / EverydayMissionManager::kMissionsPerChest;
    const EverydayMissionManager* missions = EverydayMissionManager::existing();
    for (int k = 0; k < EverydayMissionManager::kChests; ++k) {
        const bool reached = k < opened;
        if (eng::GameObject* marker = circles[k].get()) marker->SetActive(reached);
        // Being reached is not enough to open a chest: the manager must agree, and without a
        // manager none can be opened, though the markers still light.
        if (ProgressRewardItem* chest = progressRewardItems[k].get()) {
            chest->SetItem(reached && missions && missions->CanOpenChest(k), k);
        }
    }
}

}  // namespace vs
