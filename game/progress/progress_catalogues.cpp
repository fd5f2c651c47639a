// Reads the achievement and daily mission catalogues.
#include <nlohmann/json.hpp>

#include "engine/resources/json_catalogue.h"
#include "game/progress/achievement_config.h"
#include "game/progress/everyday_mission_config.h"

namespace vs {
namespace {

// Shortens the calls below to the argument order that ReadTarget and ReadReward share: record,
// key, field, catalogue.
template <class T>
void Read(const nlohmann::json& record, const char* key, T& field, const char* catalogue) {
    eng::ReadCatalogueField(record, key, field, catalogue);
}

// A goal of zero or less would be reached before anyone played.
void ReadTarget(const nlohmann::json& record, const char* key, float& field, const char* catalogue) {
    // The check follows the read and looks at the field, not the JSON, so whatever the field holds
    // by then has to pass it.
    Read(record, key, field, catalogue);
    // Written as "above zero passes" so that a NaN, which fails every comparison, is replaced as
    // well. 0 and -5 become 1, while 0.5 stays.
    if (field > 0) return;
    eng::ReportReplaced(catalogue, key, "above zero", "1");
    field = 1;
}

// An amount or an id, never below zero: a reward takes nothing away.
void ReadReward(const nlohmann::json& record, RewardType& type, int& reward, const char* catalogue) {
    // Coin and Rope are handed over as the ends of the enum, so a reward type added beyond Rope
    // needs this call changed too.
    eng::ReadCatalogueEnum(record, "rewardType", type, RewardType::Coin, RewardType::Rope, catalogue);
    Read(record, "reward", reward, catalogue);
    // Zero is a valid reward here, unlike a target: 0 stays and -5 becomes 0.
    if (reward >= 0) return;
    eng::ReportReplaced(catalogue, "reward", "zero or more", "0");
    reward = 0;
}

}  // namespace

// kName has to remain a compile-time constant, because the lambda uses it without capturing it.
// The lambda fills one item from one record, and the outer braces wrap the finished list in the
// config.
AchievementConfig ParseAchievementConfig(const nlohmann::json& json) {
    constexpr const char* kName = "Config/AchievementConfig";
    return {eng::ParseCatalogueList<AchievementItem>(json, "achievements", kName, [](const nlohmann::json& r,
                                                                                     AchievementItem& a) {
        Read(r, "id", a.id, kName);
        eng::ReadCatalogueEnum(r, "type", a.type, AchievementType::Combo, AchievementType::Sprint, kName);
        Read(r, "chineseName", a.chineseName, kName);
        Read(r, "englishName", a.englishName, kName);
        ReadTarget(r, "achievementTarget", a.achievementTarget, kName);
        ReadReward(r, a.rewardType, a.reward, kName);
        Read(r, "chineseRewardDes", a.chineseRewardDes, kName);
        Read(r, "englishRewardDes", a.englishRewardDes, kName);
        Read(r, "icon", a.icon, kName);
    })};
}

// Built like the achievement parser, but the keys differ: the target is "missionTarget", and the
// name beside "englishName" is plain "name". Both parsers share ReadTarget and ReadReward, so a
// change to either rule reaches both catalogues.
EverydayMissionConfig ParseEverydayMissionConfig(const nlohmann::json& json) {
    constexpr const char* kName = "Config/EverydayMissionConfig";
    return {eng::ParseCatalogueList<EverydayMissionItem>(json, "missions", kName, [](const nlohmann::json& r,
                                                                                     EverydayMissionItem& m) {
        Read(r, "id", m.id, kName);
        eng::ReadCatalogueEnum(r, "type", m.type, MissionType::Login, MissionType::SpecialThing, kName);
        Read(r, "name", m.name, kName);
        Read(r, "englishName", m.englishName, kName);
        ReadTarget(r, "missionTarget", m.missionTarget, kName);
        ReadReward(r, m.rewardType, m.reward, kName);
        Read(r, "missionPoint", m.missionPoint, kName);
    })};
}

}  // namespace vs
