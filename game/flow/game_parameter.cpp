/*
 * Moves the tuning values between the static fields of GameParameter and the preferences store,
 * and back to their built-in defaults. One table, kRows, drives all of it: each row ties a
 * preference key to a field and its permitted range, and the field's type selects the int or float
 * store call. Loading checks the ranges, saving writes the fields as they are. The defaults are
 * captured from the same table at static initialisation and matched to it by position, while the
 * few fields without a row have a snapshot of their own.
 */
#include "game/flow/game_parameter.h"

#include <string>
#include <variant>
#include <vector>

#include "engine/core/log.h"
#include "engine/resources/player_prefs.h"

namespace vs {
namespace {

// The values a stored tuning value may take; anything outside (a zero cycle that never ends, a
// count that exhausts memory) is refused and the default kept.
struct Range {
    // Both bounds are inclusive. They are doubles so that int and float fields can share one type
    // of range.
    double min, max;
    bool Holds(double value) const { return value >= min && value <= max; }  // false for NaN
};

constexpr Range kCycle{10, 10000};
constexpr Range kWorldDistance{0, 100000};
constexpr Range kGap{0.5, 100};
constexpr Range kGapIncrease{0, 10};
// Zero is excluded, so a stored scale cannot shrink an object to nothing.
constexpr Range kScale{0.05, 20};
constexpr Range kHeight{0, 100};
constexpr Range kStoreys{1, 30};
constexpr Range kCount{0, 100};
// Negative values are allowed because a count may fall from cycle to cycle; pepperCycleChange
// defaults to -1.
constexpr Range kCountChange{-100, 100};
constexpr Range kRate{0, 100};
constexpr Range kSpeed{0, 1000};
constexpr Range kStepSpeed{0, 10};
constexpr Range kSeconds{0, 600};
constexpr Range kFraction{0, 1};
constexpr Range kOpponents{0, 8};
constexpr Range kPercent{0, 100};

// The row points at the live field and holds no value itself, so reading through it gives the
// current setting. A new persisted value needs only a row here to be loaded, saved and restored.
struct Row {
    const char* key;
    std::variant<int*, float*> field;
    Range range;
};

using G = GameParameter;
// Every persisted value with its preference key and range; the store type follows the field type.
const Row kRows[] = {
    {"cycle", &G::cycle, kCycle},
    {"enterCavernDistance", &G::enterCavernDistance, kWorldDistance},
    {"enterDesertDistance", &G::enterDesertDistance, kWorldDistance},
    {"buildingMaxDistance", &G::buildingMaxDistance, kGap},
    {"buildingMinDistance", &G::buildingMinDistance, kGap},
    {"maxDistanceIncrease", &G::maxDistanceIncrease, kGapIncrease},
    {"minDistanceIncrease", &G::minDistanceIncrease, kGapIncrease},
    {"maxDistanceUpperLimit", &G::maxDistanceUpperLimit, kGap},
    {"minDistanceUpperLimit", &G::minDistanceUpperLimit, kGap},
    {"treeMinWidth", &G::treeMinWidth, kScale},
    {"treeMaxWidth", &G::treeMaxWidth, kScale},
    {"treeMinHeight", &G::treeMinHeight, kScale},
    {"treeMaxHeight", &G::treeMaxHeight, kScale},
    {"gueriteMinStorey", &G::gueriteMinStorey, kStoreys},
    {"gueriteMaxStorey", &G::gueriteMaxStorey, kStoreys},
    {"gueriteMinScale", &G::gueriteMinScale, kScale},
    {"gueriteMaxScale", &G::gueriteMaxScale, kScale},
    {"cactusMinHeight", &G::cactusMinHeight, kHeight},
    {"cactusMaxHeight", &G::cactusMaxHeight, kHeight},
    {"cactusMinScale", &G::cactusMinScale, kScale},
    {"cactusMaxScale", &G::cactusMaxScale, kScale},
    {"coinUpperLimit", &G::coinUpperLimit, kCount},
    {"coinLowerLimit", &G::coinLowerLimit, kCount},
    {"coinUpperHeight", &G::coinUpperHeight, kHeight},
    {"coinLowerHeight", &G::coinLowerHeight, kHeight},
    {"coinConversionRate", &G::coinConversionRate, kRate},
    {"bulletUpperLimit", &G::bulletUpperLimit, kCount},
    {"bulletLowerLimit", &G::bulletLowerLimit, kCount},
    {"bulletUpperHeight", &G::bulletUpperHeight, kHeight},
    {"bulletLowerHeight", &G::bulletLowerHeight, kHeight},
    {"bulletCycleChange", &G::bulletCycleChange, kCountChange},
    {"bulletSpeed", &G::bulletSpeed, kSpeed},
    {"bulletWarnningTime", &G::bulletWarnningTime, kSeconds},
    {"pepperUpperLimit", &G::pepperUpperLimit, kCount},
    {"pepperLowerLimit", &G::pepperLowerLimit, kCount},
    {"pepperUpperHeight", &G::pepperUpperHeight, kHeight},
    {"pepperLowerHeight", &G::pepperLowerHeight, kHeight},
    {"pepperCycleChange", &G::pepperCycleChange, kCountChange},
    {"snailSpeed", &G::snailSpeed, kSpeed},
    {"snailUpperLimit", &G::snailUpperLimit, kCount},
    {"snailLowerLimit", &G::snailLowerLimit, kCount},
    {"snailCycleChange", &G::snailCycleChange, kCountChange},
    {"flyingAnimalUpperLimit", &G::flyingAnimalUpperLimit, kCount},
    {"flyingAnimalLowerLimit", &G::flyingAnimalLowerLimit, kCount},
    {"flyingAnimalUpperHeight", &G::flyingAnimalUpperHeight, kHeight},
    {"flyingAnimalLowerHeight", &G::flyingAnimalLowerHeight, kHeight},
    {"flyingAnimalCycleChange", &G::flyingAnimalCycleChange, kCountChange},
    {"owlSpeed", &G::owlSpeed, kSpeed},
    {"owlDistance", &G::owlDistance, kWorldDistance},
    {"greenDragonSpeed", &G::greenDragonSpeed, kSpeed},
    {"greenDragonDistance", &G::greenDragonDistance, kWorldDistance},
    {"ghostSpeed", &G::ghostSpeed, kSpeed},
    {"ghostDistance", &G::ghostDistance, kWorldDistance},
    {"landAnimalUpperLimit", &G::landAnimalUpperLimit, kCount},
    {"landAnimalLowerLimit", &G::landAnimalLowerLimit, kCount},
    {"landAnimalCycleChange", &G::landAnimalCycleChange, kCountChange},
    {"mammothSpeed", &G::mammothSpeed, kSpeed},
    {"tyrannosaurusSpeed", &G::tyrannosaurusSpeed, kSpeed},
    {"brachiosaurusSpeed", &G::brachiosaurusSpeed, kSpeed},
    {"skyElementUpperLimit", &G::skyElementUpperLimit, kCount},
    {"skyElementLowerLimit", &G::skyElementLowerLimit, kCount},
    {"skyElementUpperHeight", &G::skyElementUpperHeight, kHeight},
    {"skyElementLowerHeight", &G::skyElementLowerHeight, kHeight},
    {"skyElementCycleChange", &G::skyElementCycleChange, kCountChange},
    {"blackCloudSpeed", &G::blackCloudSpeed, kSpeed},
    {"yellowCloudSpeed", &G::yellowCloudSpeed, kSpeed},
    {"sprintSpeed", &G::sprintSpeed, kSpeed},
    {"sprintDistance", &G::sprintDistance, kWorldDistance},
    {"slowForce", &G::slowForce, kFraction},
    {"slowTime", &G::slowTime, kSeconds},
    {"slowAfterRopeMotionVel", &G::slowAfterRopeMotionVel, kStepSpeed},
    {"comboVelocityLowerLimit", &G::comboVelocityLowerLimit, kStepSpeed},
    {"comboVelocityIncrease", &G::comboVelocityIncrease, kStepSpeed},
    {"comboBuffLayer", &G::comboBuffLayer, kCount},
    {"pursuerSpeed", &G::pursuerSpeed, kSpeed},
    {"pursuerInitialDistance", &G::pursuerInitialDistance, kWorldDistance},
    {"aiCount", &G::aiCount, kOpponents},
    // Not in the block, but loaded and stored with it.
    {"clickOffset", &G::clickOffset, kPercent},
};

using Value = std::variant<int, float>;

// The type of current picks the overload and with it the store's getter. Passing the field's own
// value as the fallback is what makes a missing key leave it unchanged.
int Stored(const eng::PlayerPrefs& prefs, const char* key, int current) { return prefs.GetInt(key, current); }
float Stored(const eng::PlayerPrefs& prefs, const char* key, float current) { return prefs.GetFloat(key, current); }

// Copies the current value of each row's field in table order, so that element i belongs to
// kRows[i]. It depends on kRows being initialised already, so kDefaults has to stay below the
// table in this source.
std::vector<Value> Capture() {
    std::vector<Value> values;
    for (const Row& row : kRows) {
        // The field's type also decides which alternative is stored: an int field gives an int, a
        // float field a float. RestoreDefaults relies on this.
        std::visit([&](auto* field) { values.emplace_back(*field); }, row.field);
    }
    return values;
}

// Defaults of the fields that have no row in kRows. A field added to the block without a row needs
// a member here, or RestoreDefaults will not reset it.
struct Unpersisted {
    float snailUpperHeight, snailLowerHeight, flyingAnimalEndHeight;
    std::array<float, 16> distanceSegment, distanceSegmentSpeed;
};

// Taken during static initialisation, before anything can change the block.
const std::vector<Value> kDefaults = Capture();
// The initialisers follow the member order of Unpersisted. Swapping two of the same type would
// still compile and restore the wrong values.
const Unpersisted kUnpersistedDefaults = {G::snailUpperHeight, G::snailLowerHeight, G::flyingAnimalEndHeight,
                                          G::distanceSegment, G::distanceSegmentSpeed};

}  // namespace

void GameParameter::LoadParameter(const eng::PlayerPrefs& prefs) {
    for (const Row& row : kRows) {
        std::visit(
            [&](auto* field) {
                // stored has the field's own type, int or float, so the assignment below converts
                // nothing.
                const auto stored = Stored(prefs, row.key, *field);
                // A stored cycle of 0 lies outside 10 to 10000, so it is logged and cycle stays at
                // 100 if nothing has changed it before; a stored 250 is taken over.
                if (row.range.Holds(stored)) {
                    *field = stored;
                    // Leaves only the lambda for this row; the loop goes on with the next one.
                    return;
                }
                eng::Log::Warning("tuning: stored \"" + std::string(row.key) + "\" = " + std::to_string(stored) +
                                  " is outside " + std::to_string(row.range.min) + " to " +
                                  std::to_string(row.range.max) + "; kept " + std::to_string(*field));
            },
            row.field);
    }
}

// No range is checked here: a field set outside its range is written as it stands and refused by
// the next LoadParameter.
void GameParameter::SaveParameter(eng::PlayerPrefs& prefs) {
    for (const Row& row : kRows) {
        if (auto* i = std::get_if<int*>(&row.field)) {
            // get_if returns a pointer to the int* held in the row, hence the double dereference.
            prefs.SetInt(row.key, **i);
        } else {
            prefs.SetFloat(row.key, *std::get<float*>(row.field));
        }
    }
    // One flush after the loop covers all the rows.
    prefs.Save();
}

// Only the store is emptied; the fields in memory keep their values. A SaveParameter call after
// this would write them all back, which is why the caller has to quit or restore the defaults
// first.
void GameParameter::OnResetButtonOnClick(eng::PlayerPrefs& prefs) {
    prefs.DeleteAll();
    prefs.Save();
}

void GameParameter::RestoreDefaults() {
    std::size_t i = 0;
    for (const Row& row : kRows) {
        // Relies on kDefaults having been captured in the order of kRows, so both must be walked
        // from the start without skipping a row.
        const Value& value = kDefaults[i++];
        // The pointer's target type names the alternative to read. std::get throws on a mismatch,
        // which cannot occur here because Capture stored each value from the same row's field.
        std::visit([&](auto* field) { *field = std::get<std::remove_pointer_t<decltype(field)>>(value); }, row.field);
    }
    snailUpperHeight = kUnpersistedDefaults.snailUpperHeight;
    snailLowerHeight = kUnpersistedDefaults.snailLowerHeight;
    flyingAnimalEndHeight = kUnpersistedDefaults.flyingAnimalEndHeight;
    distanceSegment = kUnpersistedDefaults.distanceSegment;
    distanceSegmentSpeed = kUnpersistedDefaults.distanceSegmentSpeed;
}

}  // namespace vs
