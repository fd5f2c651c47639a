/*
 * Ties the achievement and daily mission components to the names and fields that a template gives
 * them. Each table lists the members of one class that a template may fill, and
 * RegisterProgressionWindows hands the registry a name, a class and its table together. The tables
 * are constants of static storage, so they last as long as the program and can be referred to
 * after registration ends.
 */
#include "game/ui/progression/progression_components.h"

#include "engine/resources/component_registry.h"
#include "engine/resources/field_table.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/flow/template_fields.h"
#include "game/ui/progression/achievement_display.h"
#include "game/ui/progression/achievement_item_ui.h"
#include "game/ui/progression/achievement_ui.h"
#include "game/ui/progression/everyday_mission_item_ui.h"
#include "game/ui/progression/everyday_mission_ui.h"
#include "game/ui/progression/progress_reward.h"
#include "game/ui/progression/progress_reward_item.h"

namespace vs {
namespace {

// No count is written for a table, so a new member of the window needs just one more entry here. A
// member left out keeps the value its class gives it.
constexpr eng::FieldTable kAchievementFields{
    ENG_FIELD(AchievementUI, background),
    ENG_FIELD(AchievementUI, closeButton),
    ENG_FIELD(AchievementUI, doubleButton),
    ENG_FIELD(AchievementUI, leftButton),
    ENG_FIELD(AchievementUI, rightButton),
    ENG_FIELD(AchievementUI, scrollRect),
    ENG_FIELD(AchievementUI, selected),
    ENG_FIELD(AchievementUI, noSelected),
    ENG_FIELD(AchievementUI, roleCardTemplate),
    ENG_FIELD(AchievementUI, ropeCardTemplate),
    ENG_FIELD(AchievementUI, coinCardTemplate),
    ENG_FIELD(AchievementUI, diamondCardTemplate),
    ENG_FIELD(AchievementUI, speed),
    ENG_FIELD(AchievementUI, scrollDis),
    ENG_FIELD(AchievementUI, scrollSpeed),
};

// The entries have to repeat the members' own spelling, including reawrdText; renaming a member
// means changing its entry too.
constexpr eng::FieldTable kAchievementItemFields{
    ENG_FIELD(AchievementItemUI, reawrdText),     ENG_FIELD(AchievementItemUI, describeText),
    ENG_FIELD(AchievementItemUI, receiveButton),  ENG_FIELD(AchievementItemUI, receiveButtonText),
    ENG_FIELD(AchievementItemUI, alreadyReceive), ENG_FIELD(AchievementItemUI, progress),
    ENG_FIELD(AchievementItemUI, progressText),   ENG_FIELD(AchievementItemUI, progressSlider),
    ENG_FIELD(AchievementItemUI, background),     ENG_FIELD(AchievementItemUI, glow),
    ENG_FIELD(AchievementItemUI, rewardImage),
};

constexpr eng::FieldTable kAchievementDisplayFields{
    ENG_FIELD(AchievementDisplay, range), ENG_FIELD(AchievementDisplay, full), ENG_FIELD(AchievementDisplay, notFull),
    ENG_FIELD(AchievementDisplay, effect)};

constexpr eng::FieldTable kEverydayMissionFields{
    ENG_FIELD(EverydayMissionUI, progress),     ENG_FIELD(EverydayMissionUI, missionItems),
    ENG_FIELD(EverydayMissionUI, doubleButton), ENG_FIELD(EverydayMissionUI, selected),
    ENG_FIELD(EverydayMissionUI, noSelected),   ENG_FIELD(EverydayMissionUI, okButton),
};

constexpr eng::FieldTable kEverydayMissionItemFields{
    ENG_FIELD(EverydayMissionItemUI, index),         ENG_FIELD(EverydayMissionItemUI, missionInfoText),
    ENG_FIELD(EverydayMissionItemUI, iconImage),     ENG_FIELD(EverydayMissionItemUI, amountText),
    ENG_FIELD(EverydayMissionItemUI, receiveButton), ENG_FIELD(EverydayMissionItemUI, receiveButtonText),
    ENG_FIELD(EverydayMissionItemUI, receive),       ENG_FIELD(EverydayMissionItemUI, alreadyReceive),
    ENG_FIELD(EverydayMissionItemUI, uncompleted),   ENG_FIELD(EverydayMissionItemUI, typeIcons),
    ENG_FIELD(EverydayMissionItemUI, rewardIcon),    ENG_FIELD(EverydayMissionItemUI, coinIcon),
    ENG_FIELD(EverydayMissionItemUI, diamondIcon),
};

// The two arrays are matched by position: SetProgress uses the same k for the marker and the
// chest, so both have to be filled in the same order, from the first chest to the last.
constexpr eng::FieldTable kProgressRewardFields{ENG_FIELD(ProgressReward, progressRewardItems),
                                                ENG_FIELD(ProgressReward, circles),
                                                ENG_FIELD(ProgressReward, progressSlider)};

// The amount has to be in place before Awake, which writes it into amountText once. The index is
// different: SetItem overwrites it with the chest's place in the bar, so a value read from the
// template holds only until the bar first sets its progress.
constexpr eng::FieldTable kProgressRewardItemFields{
    ENG_FIELD(ProgressRewardItem, rewardImage),  ENG_FIELD(ProgressRewardItem, openSprite),
    ENG_FIELD(ProgressRewardItem, iconImage),    ENG_FIELD(ProgressRewardItem, amountText),
    ENG_FIELD(ProgressRewardItem, outline),      ENG_FIELD(ProgressRewardItem, rewardType),
    ENG_FIELD(ProgressRewardItem, rewardAmount), ENG_FIELD(ProgressRewardItem, index),
    ENG_FIELD(ProgressRewardItem, rewardButton),
};

}  // namespace

// The class in the angle brackets and the table beside it must belong together. A new component of
// these windows needs its own table above and one call here.
void RegisterProgressionWindows(eng::ComponentRegistry& registry) {
    registry.Register<AchievementUI>("AchievementUI", kAchievementFields);
    registry.Register<AchievementItemUI>("AchievementItemUI", kAchievementItemFields);
    registry.Register<AchievementDisplay>("AchievementDisplay", kAchievementDisplayFields);
    registry.Register<EverydayMissionUI>("EverydayMissionUI", kEverydayMissionFields);
    registry.Register<EverydayMissionItemUI>("EverydayMissionItemUI", kEverydayMissionItemFields);
    registry.Register<ProgressReward>("ProgressReward", kProgressRewardFields);
    registry.Register<ProgressRewardItem>("ProgressRewardItem", kProgressRewardItemFields);
}

}  // namespace vs
