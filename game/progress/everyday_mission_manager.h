#pragma once
// The day's six missions and three chests: the day change that starts them afresh, how far each
// one is, and the rules that pay them. Windows show and ask; they pay nothing themselves.
//
// The day is checked once, before the scene's first frame: a date the save cannot read, or one
// in the future (a clock set back), starts a new day with the streak at 1.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "game/progress/calendar_day.h"
#include "game/progress/everyday_mission_config.h"

namespace vs {

class GameSave;

class EverydayMissionManager : public eng::Behaviour {
public:
    static constexpr const char* ConfigPath = "Config/EverydayMissionConfig";
    static constexpr const char* NewDayLog = "新的一天";
    static constexpr int kSlots = 6;
    static constexpr int kChests = 3;
    // Finished missions per chest: chest k opens at 2 (k + 1).
    static constexpr int kMissionsPerChest = 2;

    // The mission manager of the active scene, if it has one; never creates it.
    static EverydayMissionManager* existing();

    // The catalogue's resource, loaded on creation into everydayMissionConfig.
    std::string configPath = ConfigPath;
    EverydayMissionConfig everydayMissionConfig;
    // The day's missions by slot; a slot the catalogue cannot fill stays empty.
    std::array<std::optional<EverydayMissionItem>, kSlots> missions;
    std::array<bool, kSlots> isFinish{};
    // Raised after a mission's reward has been paid.
    eng::Event<> onMissionReceive;
    // Raised after a chest has been opened and paid, with its index.
    eng::Event<int> onChestOpened;
    // The calendar, for tests; the local date otherwise.
    std::function<CalendarDay()> today = LocalToday;

    // The day check: a new day resets the streak, the day's statistics, the slots and the chests.
    void GetEverydayMission();
    // Marks the slots whose goal the day's statistics have reached; a finished slot stays so.
    void CheckEverydayMission();
    int GetUnclaimedMissionNumber() const;
    float GetValueOfMissionType(MissionType type) const;
    // Finished slots, 0 to 6: what the chests count.
    int FinishedCount() const;

    // Pays a finished, uncollected slot: coins or diamonds times multiple (1, or 2 after a doubling
    // video). False, paying nothing, when the slot cannot be collected.
    bool Receive(int slot, int multiple);
    // Chest k can be opened once a day, once enough missions are finished.
    bool CanOpenChest(int chest) const;
    // Opens a chest that can be opened and pays what it holds (coins or diamonds, no multiple).
    bool OpenChest(int chest, RewardType rewardType, int amount);

    void Awake() override;
    void Start() override;

private:
    void StartNewDay(GameSave& save, CalendarDay now);
    void Offer(int slot, const EverydayMissionItem* entry);
    const EverydayMissionItem* CatalogueEntry(int index) const;
};

}  // namespace vs
