#include "game/flow/game_parameter.h"

#include <variant>
#include <vector>

#include "engine/resources/player_prefs.h"
#include "game/swing/player_control.h"

namespace vs {
namespace {

struct Row {
    const char* key;
    std::variant<int*, float*> field;
};

using G = GameParameter;
// Every persisted value with its preference key; the store type follows the field type.
const Row kRows[] = {
    {"cycle", &G::cycle},
    {"enterCavernDistance", &G::enterCavernDistance},
    {"enterDesertDistance", &G::enterDesertDistance},
    {"buildingMaxDistance", &G::buildingMaxDistance},
    {"buildingMinDistance", &G::buildingMinDistance},
    {"maxDistanceIncrease", &G::maxDistanceIncrease},
    {"minDistanceIncrease", &G::minDistanceIncrease},
    {"maxDistanceUpperLimit", &G::maxDistanceUpperLimit},
    {"minDistanceUpperLimit", &G::minDistanceUpperLimit},
    {"treeMinWidth", &G::treeMinWidth},
    {"treeMaxWidth", &G::treeMaxWidth},
    {"treeMinHeight", &G::treeMinHeight},
    {"treeMaxHeight", &G::treeMaxHeight},
    {"gueriteMinStorey", &G::gueriteMinStorey},
    {"gueriteMaxStorey", &G::gueriteMaxStorey},
    {"gueriteMinScale", &G::gueriteMinScale},
    {"gueriteMaxScale", &G::gueriteMaxScale},
    {"cactusMinHeight", &G::cactusMinHeight},
    {"cactusMaxHeight", &G::cactusMaxHeight},
    {"cactusMinScale", &G::cactusMinScale},
    {"cactusMaxScale", &G::cactusMaxScale},
    {"coinUpperLimit", &G::coinUpperLimit},
    {"coinLowerLimit", &G::coinLowerLimit},
    {"coinUpperHeight", &G::coinUpperHeight},
    {"coinLowerHeight", &G::coinLowerHeight},
    {"coinConversionRate", &G::coinConversionRate},
    {"bulletUpperLimit", &G::bulletUpperLimit},
    {"bulletLowerLimit", &G::bulletLowerLimit},
    {"bulletUpperHeight", &G::bulletUpperHeight},
    {"bulletLowerHeight", &G::bulletLowerHeight},
    {"bulletCycleChange", &G::bulletCycleChange},
    {"bulletSpeed", &G::bulletSpeed},
    {"bulletWarnningTime", &G::bulletWarnningTime},
    {"pepperUpperLimit", &G::pepperUpperLimit},
    {"pepperLowerLimit", &G::pepperLowerLimit},
    {"pepperUpperHeight", &G::pepperUpperHeight},
    {"pepperLowerHeight", &G::pepperLowerHeight},
    {"pepperCycleChange", &G::pepperCycleChange},
    {"snailSpeed", &G::snailSpeed},
    {"snailUpperLimit", &G::snailUpperLimit},
    {"snailLowerLimit", &G::snailLowerLimit},
    {"snailCycleChange", &G::snailCycleChange},
    {"flyingAnimalUpperLimit", &G::flyingAnimalUpperLimit},
    {"flyingAnimalLowerLimit", &G::flyingAnimalLowerLimit},
    {"flyingAnimalUpperHeight", &G::flyingAnimalUpperHeight},
    {"flyingAnimalLowerHeight", &G::flyingAnimalLowerHeight},
    {"flyingAnimalCycleChange", &G::flyingAnimalCycleChange},
    {"owlSpeed", &G::owlSpeed},
    {"owlDistance", &G::owlDistance},
    {"greenDragonSpeed", &G::greenDragonSpeed},
    {"greenDragonDistance", &G::greenDragonDistance},
    {"ghostSpeed", &G::ghostSpeed},
    {"ghostDistance", &G::ghostDistance},
    {"landAnimalUpperLimit", &G::landAnimalUpperLimit},
    {"landAnimalLowerLimit", &G::landAnimalLowerLimit},
    {"landAnimalCycleChange", &G::landAnimalCycleChange},
    {"mammothSpeed", &G::mammothSpeed},
    {"tyrannosaurusSpeed", &G::tyrannosaurusSpeed},
    {"brachiosaurusSpeed", &G::brachiosaurusSpeed},
    {"skyElementUpperLimit", &G::skyElementUpperLimit},
    {"skyElementLowerLimit", &G::skyElementLowerLimit},
    {"skyElementUpperHeight", &G::skyElementUpperHeight},
    {"skyElementLowerHeight", &G::skyElementLowerHeight},
    {"skyElementCycleChange", &G::skyElementCycleChange},
    {"blackCloudSpeed", &G::blackCloudSpeed},
    {"yellowCloudSpeed", &G::yellowCloudSpeed},
    {"sprintSpeed", &G::sprintSpeed},
    {"sprintDistance", &G::sprintDistance},
    {"slowForce", &G::slowForce},
    {"slowTime", &G::slowTime},
    {"slowAfterRopeMotionVel", &G::slowAfterRopeMotionVel},
    {"comboVelocityLowerLimit", &G::comboVelocityLowerLimit},
    {"comboVelocityIncrease", &G::comboVelocityIncrease},
    {"comboBuffLayer", &G::comboBuffLayer},
    {"pursuerSpeed", &G::pursuerSpeed},
    {"pursuerInitialDistance", &G::pursuerInitialDistance},
    {"aiCount", &G::aiCount},
    // Not in the block, but loaded and stored with it.
    {"clickOffset", &PlayerControl::offsetRange},
};

using Value = std::variant<int, float>;

std::vector<Value> Capture() {
    std::vector<Value> values;
    for (const Row& row : kRows) {
        std::visit([&](auto* field) { values.emplace_back(*field); }, row.field);
    }
    return values;
}

struct Unpersisted {
    float snailUpperHeight, snailLowerHeight, flyingAnimalEndHeight;
    std::array<float, 16> distanceSegment, distanceSegmentSpeed;
};

// Taken during static initialisation, before anything can change the block.
const std::vector<Value> kDefaults = Capture();
const Unpersisted kUnpersistedDefaults = {G::snailUpperHeight, G::snailLowerHeight, G::flyingAnimalEndHeight,
                                          G::distanceSegment, G::distanceSegmentSpeed};

}  // namespace

void GameParameter::LoadParameter(const eng::PlayerPrefs& prefs) {
    for (const Row& row : kRows) {
        if (auto* i = std::get_if<int*>(&row.field)) {
            **i = prefs.GetInt(row.key, **i);
        } else {
            float* f = std::get<float*>(row.field);
            *f = prefs.GetFloat(row.key, *f);
        }
    }
}

void GameParameter::SaveParameter(eng::PlayerPrefs& prefs) {
    for (const Row& row : kRows) {
        if (auto* i = std::get_if<int*>(&row.field)) {
            prefs.SetInt(row.key, **i);
        } else {
            prefs.SetFloat(row.key, *std::get<float*>(row.field));
        }
    }
    prefs.Save();
}

void GameParameter::OnResetButtonOnClick(eng::PlayerPrefs& prefs) {
    prefs.DeleteAll();
    prefs.Save();
}

void GameParameter::RestoreDefaults() {
    std::size_t i = 0;
    for (const Row& row : kRows) {
        const Value& value = kDefaults[i++];
        std::visit([&](auto* field) { *field = std::get<std::remove_pointer_t<decltype(field)>>(value); }, row.field);
    }
    snailUpperHeight = kUnpersistedDefaults.snailUpperHeight;
    snailLowerHeight = kUnpersistedDefaults.snailLowerHeight;
    flyingAnimalEndHeight = kUnpersistedDefaults.flyingAnimalEndHeight;
    distanceSegment = kUnpersistedDefaults.distanceSegment;
    distanceSegmentSpeed = kUnpersistedDefaults.distanceSegmentSpeed;
}

}  // namespace vs
