// The daily mission window: a row's three states, collecting a row once, the chests that the
// finished missions open, opening one once, and the keys.
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/ui/progression/everyday_mission_item_ui.h"
#include "game/ui/progression/progress_reward.h"
#include "game/ui/progression/progress_reward_item.h"
#include "tests/game/ui/progression/progression_fixture.h"
#include "tests/support/key_press.h"

namespace vs::testing {
namespace {

class MissionWindowTest : public ProgressionTest {
protected:
    // The first `count` slots finished.
    void Finish(int count) {
        // Every slot is written, so slots from `count` on are reset to unfinished whatever they
        // held before.
        for (int k = 0; k < EverydayMissionManager::kSlots; ++k) missions->isFinish[k] = k < count;
    }
    EverydayMissionItemUI& Row(const EverydayMissionUI& window, int slot) { return *window.missionItems[slot]; }
    ProgressRewardItem& Chest(const EverydayMissionUI& window, int k) {
        return *window.progress->progressRewardItems[k];
    }
    void PressKey(int key) {
        // Made at the first key and reused afterwards, so a test that presses several keys has one
        // sender.
        if (!keys) keys = &game.scene().CreateObject("Keys").AddComponent<KeyPress>();
        keys->key = key;
        game.Step(2);
    }

    KeyPress* keys = nullptr;
};

TEST_F(MissionWindowTest, EachRowShowsItsSlotsMissionAndOneOfThreeStates) {
    Finish(2);
    // Slot 0 has to be finished before it can be collected. That leaves slot 0 collected, slot 1
    // finished and waiting, and slot 2 unfinished, one for each state below.
    ASSERT_TRUE(missions->Receive(0, 1));
    const EverydayMissionUI* window = OpenMissions();
    ASSERT_NE(window, nullptr);
    struct State {
        int slot;
        const char* label;
        bool interactable;
        eng::Color labelColor;
    };
    const State states[] = {
        {0, "已领取", false, EverydayMissionItemUI::alreadyReceiveColor},
        {1, "领取", true, EverydayMissionItemUI::receiveColor},
        {2, "未完成", false, eng::Color{0.75f, 0.75f, 0.75f, 1}},
    };
    for (const State& s : states) {
        const EverydayMissionItemUI& row = Row(*window, s.slot);
        EXPECT_EQ(row.receiveButtonText->text(), s.label) << s.slot;
        EXPECT_EQ(row.receiveButton->interactable, s.interactable) << s.slot;
        EXPECT_EQ(row.receiveButtonText->color, s.labelColor) << s.slot;
    }
    // The name and the reward are checked for all slots, since they do not depend on the state.
    for (int slot = 0; slot < EverydayMissionManager::kSlots; ++slot) {
        const EverydayMissionItem& mission = *missions->missions[slot];
        EXPECT_EQ(Row(*window, slot).missionInfoText->text(), mission.name) << slot;
        EXPECT_EQ(Row(*window, slot).amountText->text(), std::to_string(mission.reward)) << slot;
    }
}

TEST_F(MissionWindowTest, ARowPaysOnceAndStaysCollected) {
    Finish(2);
    const EverydayMissionUI* window = OpenMissions();
    ASSERT_NE(window, nullptr);
    EverydayMissionItemUI& row = Row(*window, 1);
    const int coins = save->coin();
    Press(row.receiveButton.get());
    // Read after the press: collecting leaves the slot's mission in place, so its reward is still
    // there to compare with.
    const int reward = missions->missions[1]->reward;
    EXPECT_EQ(save->coin(), coins + reward);
    EXPECT_EQ(row.receiveButtonText->text(), "已领取");
    EXPECT_FALSE(row.receiveButton->interactable);
    // The button is disabled by now, and the tap must change neither the coins nor the row.
    Press(row.receiveButton.get());
    EXPECT_EQ(save->coin(), coins + reward) << "a collected row pays no more";
    EXPECT_TRUE(save->GetEverydayMissionReceive(1));
}

struct ChestCase {
    const char* name;
    int finished;
    // Chests opened earlier in the day.
    std::vector<int> opened;
    // The two differ once a chest has been opened: its marker stays lit, as the missions are still
    // finished, but it can't be opened again.
    std::array<bool, EverydayMissionManager::kChests> lit, openable;
};

class ChestBarTest : public MissionWindowTest, public ::testing::WithParamInterface<ChestCase> {};

TEST_P(ChestBarTest, AChestWaitsForItsTwoMissions) {
    Finish(GetParam().finished);
    // Saved before the window opens, so the chests have to take their state from the save and not
    // from a press.
    for (const int k : GetParam().opened) save->SetProgressReward(k, true);
    const EverydayMissionUI* window = OpenMissions();
    ASSERT_TRUE(window && window->progress);
    // The slider counts finished missions and is not a share: five finished reads 5.
    EXPECT_EQ(window->progress->progressSlider->value(), GetParam().finished);
    for (int k = 0; k < EverydayMissionManager::kChests; ++k) {
        const bool openable = GetParam().openable[k];
        EXPECT_EQ(Chest(*window, k).rewardButton->interactable, openable) << k;
        EXPECT_EQ(Chest(*window, k).outline->activeSelf(), openable) << "it glows: " << k;
        EXPECT_EQ(window->progress->circles[k]->activeSelf(), GetParam().lit[k]) << "its marker lights: " << k;
    }
}

// Chest k needs 2 * (k + 1) finished missions. Five therefore open chests 0 and 1, while chest 2
// waits for the sixth; one mission alone opens nothing.
INSTANTIATE_TEST_SUITE_P(Table, ChestBarTest,
                         ::testing::Values(ChestCase{"None", 0, {}, {false, false, false}, {false, false, false}},
                                           ChestCase{"One", 1, {}, {false, false, false}, {false, false, false}},
                                           ChestCase{"Two", 2, {}, {true, false, false}, {true, false, false}},
                                           ChestCase{"Five", 5, {}, {true, true, false}, {true, true, false}},
                                           ChestCase{
                                               "FiveTheFirstOpened", 5, {0}, {true, true, false}, {false, true, false}},
                                           ChestCase{"Six", 6, {}, {true, true, true}, {true, true, true}}),
                         [](const ::testing::TestParamInfo<ChestCase>& info) { return std::string(info.param.name); });

TEST_F(MissionWindowTest, EachChestPaysWhatItHoldsOnceAndStaysOpen) {
    // Six finished missions make all the chests openable, so the loop can go through them in one
    // window.
    Finish(6);
    const EverydayMissionUI* window = OpenMissions();
    ASSERT_NE(window, nullptr);
    for (int k = 0; k < EverydayMissionManager::kChests; ++k) {
        ProgressRewardItem& chest = Chest(*window, k);
        const bool diamonds = chest.rewardType == static_cast<int>(RewardType::Diamond);
        // Taken anew for each chest, because the chests before it have already paid into the same
        // balances.
        const int coins = save->coin(), gems = save->diamond();
        Press(chest.rewardButton.get());
        // Both balances are checked, so a reward paid in the wrong currency, or in both, fails
        // here.
        EXPECT_EQ(save->coin(), coins + (diamonds ? 0 : chest.rewardAmount)) << k;
        EXPECT_EQ(save->diamond(), gems + (diamonds ? chest.rewardAmount : 0)) << k;
        EXPECT_TRUE(save->GetProgressReward(k)) << k;
        EXPECT_FALSE(chest.rewardButton->interactable) << k;
        EXPECT_FALSE(chest.outline->activeSelf()) << k;
        EXPECT_EQ(chest.rewardImage->sprite, chest.openSprite) << "an opened chest shows open: " << k;
        Press(chest.rewardButton.get());
        // The sum covers both currencies at once: after the second press it may have grown by one
        // reward in total.
        EXPECT_EQ(save->coin() + save->diamond(), coins + gems + chest.rewardAmount) << "once: " << k;
    }
    EXPECT_EQ(Chest(*window, 2).rewardType, static_cast<int>(RewardType::Diamond)) << "the last chest holds diamonds";
    EXPECT_EQ(Chest(*window, 2).rewardAmount, 20);

    windows->CloseUI();
    // The fade-out has to be over before the window is shown again; the loop below then reads the
    // new window's chests, which must come up open from the save.
    game.Step(kWindowSettleFrames);
    window = OpenMissions();
    ASSERT_NE(window, nullptr);
    for (int k = 0; k < EverydayMissionManager::kChests; ++k) {
        EXPECT_FALSE(Chest(*window, k).rewardButton->interactable) << "reopened: " << k;
        EXPECT_EQ(Chest(*window, k).rewardImage->sprite, Chest(*window, k).openSprite) << "reopened: " << k;
    }
}

TEST_F(MissionWindowTest, EnterAndEscBothPressOk) {
    // Each key gets a freshly opened window, since the one before has closed it.
    for (const int key : {SDLK_RETURN, SDLK_ESCAPE}) {
        const EverydayMissionUI* window = OpenMissions();
        ASSERT_NE(window, nullptr);
        // Without this, a window that never came to the top would pass the check after the key
        // press.
        ASSERT_EQ(windows->top(), &window->gameObject());
        PressKey(key);
        EXPECT_NE(windows->top(), &window->gameObject()) << key;
        // Lets the closing window fade out before the next round opens it again.
        game.Step(kWindowSettleFrames);
    }
}

}  // namespace
}  // namespace vs::testing
