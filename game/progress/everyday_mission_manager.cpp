/*
 * Runs the daily missions on top of the save: fills the slots, judges them against the day's
 * statistics and pays for finished slots and chests. Awake reads the catalogue; Start then
 * compares the saved date with today and either restores the day or begins a new one. The offered
 * missions and isFinish live in memory, while the collected flags, the date and the statistics
 * live in GameSave. After the statistics change, CheckEverydayMission has to run before Receive,
 * CanOpenChest or the unclaimed count take the progress into account.
 */
#include "game/progress/everyday_mission_manager.h"

#include <algorithm>
#include <limits>

#include "engine/core/check.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/resources/resources.h"
#include "engine/resources/text_assets.h"
#include "game/progress/game_save.h"

namespace vs {
namespace {

// The result tells whether the type is a currency, not whether the amount was above zero. Receive
// ignores it; OpenChest logs a warning on false.
bool PaysCurrency(GameSave& save, RewardType type, int amount) {
    switch (type) {
        case RewardType::Coin: save.AddCoin(amount); return true;
        case RewardType::Diamond: save.AddDiamond(amount); return true;
        case RewardType::Role:
        case RewardType::Rope: return false;
    }
    return false;
}

bool ValidSlot(int slot) { return slot >= 0 && slot < EverydayMissionManager::kSlots; }

}  // namespace

EverydayMissionManager* EverydayMissionManager::existing() { return eng::Scene::ActivePart<EverydayMissionManager>(); }

void EverydayMissionManager::Awake() {
    scene().Claim<EverydayMissionManager>(*this);
    eng::Resources* resources = scene().Service<eng::Resources>();
    if (auto table = resources ? resources->Load<eng::JsonAsset>(configPath) : nullptr) {
        everydayMissionConfig = ParseEverydayMissionConfig(table->value);
    }
    if (everydayMissionConfig.missions.size() < kSlots) {
        eng::Log::Error("daily missions: \"" + configPath + "\" has " +
                        std::to_string(everydayMissionConfig.missions.size()) + " of the day's " +
                        std::to_string(kSlots) + " missions; the slots without one stay empty");
    }
}

// GameSave opens its file in its own Awake, so the day check waits for Start.
void EverydayMissionManager::Start() { GetEverydayMission(); }

const EverydayMissionItem* EverydayMissionManager::CatalogueEntry(int index) const {
    const auto& list = everydayMissionConfig.missions;
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)] : nullptr;
}

void EverydayMissionManager::GetEverydayMission() {
    GameSave* save = GameSave::existing();
    if (!save) return;
    const CalendarDay now = today();
    // Compared as text, which works because the fixed form spells each day in one way.
    if (save->date() != FormatSaveDate(now)) {
        StartNewDay(*save, now);
        return;
    }
    for (int k = 0; k < kSlots; ++k) {
        const EverydayMissionItem* entry = CatalogueEntry(save->GetEverydayMissionId(k));
        if (!entry) {
            // A slot naming no entry costs that slot's choice, not the day.
            eng::Log::Warning("daily missions: slot " + std::to_string(k) + " names no catalogue entry; it offers entry " +
                              std::to_string(k));
            // The replacement is for this session; the id in the save stays as it was.
            entry = CatalogueEntry(k);
        }
        Offer(k, entry);
        // isFinish is not saved, so a restart on the same day works it out again from the
        // statistics.
        isFinish[k] = entry && GetValueOfMissionType(entry->type) >= entry->missionTarget;
    }
}

void EverydayMissionManager::Offer(int slot, const EverydayMissionItem* entry) {
    missions[slot] = entry ? std::optional(*entry) : std::nullopt;
}

void EverydayMissionManager::StartNewDay(GameSave& save, CalendarDay now) {
    eng::Log::Info(NewDayLog);
    // Read before SetDate below replaces it; otherwise the gap would be 0 and the streak would
    // restart at 1 each day.
    const std::optional<CalendarDay> last = ParseSaveDate(save.date());
    const bool yesterday = last && DaysBetween(*last, now) == 1;
    const int streak = save.continuousLogin();
    // A streak of 4 last saved yesterday becomes 5; last saved two days ago, it becomes 1.
    save.SetContinuousLogin(yesterday && streak < std::numeric_limits<int>::max() ? streak + 1 : 1);
    if (save.login() < std::numeric_limits<int>::max()) save.SetLogin(save.login() + 1);
    save.SetDate(FormatSaveDate(now));
    save.ClearTodayDate();
    for (int k = 0; k < kSlots; ++k) {
        // Slot k takes catalogue entry k and is marked as not collected.
        save.SetEverydayMission(k, k, false);
        Offer(k, CatalogueEntry(k));
        isFinish[k] = false;
    }
    for (int k = 0; k < kChests; ++k) save.SetProgressReward(k, false);
    // The first entry is the login mission: starting the game finishes it.
    isFinish[0] = missions[0].has_value();
}

void EverydayMissionManager::CheckEverydayMission() {
    for (int k = 0; k < kSlots; ++k) {
        // Empty slots are skipped, so a slot finished here has a mission to pay.
        if (!isFinish[k] && missions[k]) isFinish[k] = GetValueOfMissionType(missions[k]->type) >= missions[k]->missionTarget;
    }
}

int EverydayMissionManager::GetUnclaimedMissionNumber() const {
    const GameSave* save = GameSave::existing();
    if (!save) return 0;
    int count = 0;
    for (int k = 0; k < kSlots; ++k) {
        // Uses isFinish as the last check left it; nothing is measured again here.
        if (isFinish[k] && !save->GetEverydayMissionReceive(k)) ++count;
    }
    return count;
}

float EverydayMissionManager::GetValueOfMissionType(MissionType type) const {
    const GameSave* save = GameSave::existing();
    if (!save) return 0;
    const auto today = [save](Stat stat) { return static_cast<float>(save->stat(Period::Today, stat)); };
    switch (type) {
        // The login mission has no statistic: its value is a constant 1, which meets the default
        // target of 1.
        case MissionType::Login: return 1;
        case MissionType::Distance: return today(Stat::BestDistance);
        case MissionType::DistanceTotal: return today(Stat::Distance);
        case MissionType::PlayNumber: return today(Stat::PlayNumber);
        case MissionType::PlayTime: return today(Stat::PlayTime);
        case MissionType::SpecialThing: return today(Stat::SpecialThing);
    }
    return 0;
}

int EverydayMissionManager::FinishedCount() const {
    int count = 0;
    for (const bool finished : isFinish) count += finished ? 1 : 0;
    return count;
}

bool EverydayMissionManager::Receive(int slot, int multiple) {
    if (!VS_CHECK(multiple == 1 || multiple == 2)) multiple = 1;
    GameSave* save = GameSave::existing();
    if (!save || !ValidSlot(slot) || !isFinish[slot] || !missions[slot] || save->GetEverydayMissionReceive(slot)) {
        return false;
    }
    // Marked before paying: AddCoin and AddDiamond raise events, and a listener that called
    // Receive again for this slot would be refused.
    save->SetEverydayMission(slot, true);
    PaysCurrency(*save, missions[slot]->rewardType, RewardAmount(missions[slot]->reward, multiple));
    onMissionReceive.Raise();
    return true;
}

bool EverydayMissionManager::CanOpenChest(int chest) const {
    const GameSave* save = GameSave::existing();
    // Whole-number division: 3 finished give 1, which opens chest 0 alone; 4 give 2, which opens
    // chest 1 as well; all 6 give 3, enough for chest 2.
    return save && chest >= 0 && chest < kChests && FinishedCount() / kMissionsPerChest > chest &&
           !save->GetProgressReward(chest);
}

bool EverydayMissionManager::OpenChest(int chest, RewardType rewardType, int amount) {
    if (!CanOpenChest(chest)) return false;
    // CanOpenChest has just found the save, so the pointer is not null here.
    GameSave& save = *GameSave::existing();
    save.SetProgressReward(chest, true);
    // A negative amount pays 0. A chest of another type still counts as opened, and the event is
    // raised for it too.
    if (!PaysCurrency(save, rewardType, std::max(0, amount))) {
        eng::Log::Warning("daily missions: chest " + std::to_string(chest) + " holds neither coins nor diamonds");
    }
    onChestOpened.Raise(chest);
    return true;
}

}  // namespace vs
