#pragma once
// The gameplay tuning block: global values with built-in defaults, overwritten at start-up from the
// preferences store (one key per value) and editable by the developer parameter editor.
#include <array>

namespace eng {
class PlayerPrefs;
}

namespace vs {

struct GameParameter {
    static constexpr float CavernHeight = 10;

    static inline float cycle = 100;
    static inline float enterCavernDistance = 400;
    static inline float enterDesertDistance = 500;
    static inline float buildingMaxDistance = 10;
    static inline float buildingMinDistance = 5;
    static inline float maxDistanceIncrease = 0.25f;
    static inline float minDistanceIncrease = 0.25f;
    static inline float maxDistanceUpperLimit = 15;
    static inline float minDistanceUpperLimit = 10;
    static inline float treeMinWidth = 1;
    static inline float treeMaxWidth = 1.3f;
    static inline float treeMinHeight = 0.95f;
    static inline float treeMaxHeight = 1.5f;
    static inline int gueriteMinStorey = 3;
    static inline int gueriteMaxStorey = 7;
    static inline float gueriteMinScale = 0.85f;
    static inline float gueriteMaxScale = 1.25f;
    static inline float cactusMinHeight = 5.5f;
    static inline float cactusMaxHeight = 8.5f;
    static inline float cactusMinScale = 1;
    static inline float cactusMaxScale = 1.25f;
    static inline int coinUpperLimit = 10;
    static inline int coinLowerLimit = 5;
    static inline float coinUpperHeight = 12;
    static inline float coinLowerHeight = 2.5f;
    static inline float coinConversionRate = 0.1f;
    static inline int bulletUpperLimit = 10;
    static inline int bulletLowerLimit = 3;
    static inline float bulletUpperHeight = 12;
    static inline float bulletLowerHeight = 2.5f;
    static inline int bulletCycleChange = 1;
    static inline float bulletSpeed = 15;
    static inline float bulletWarnningTime = 3;
    static inline int pepperUpperLimit = 10;
    static inline int pepperLowerLimit = 5;
    static inline float pepperUpperHeight = 20;
    static inline float pepperLowerHeight = 2.5f;
    static inline int pepperCycleChange = -1;
    static inline float snailSpeed = 1;
    static inline int snailUpperLimit = 3;
    static inline int snailLowerLimit = 1;
    static inline int snailCycleChange = 0;
    static inline float snailUpperHeight = 1;
    static inline float snailLowerHeight = 1;
    static inline int flyingAnimalUpperLimit = 3;
    static inline int flyingAnimalLowerLimit = 1;
    static inline float flyingAnimalUpperHeight = 12;
    static inline float flyingAnimalLowerHeight = 2.5f;
    static inline int flyingAnimalCycleChange = 0;
    static inline float flyingAnimalEndHeight = 7.5f;
    static inline float owlSpeed = 10;
    static inline float owlDistance = 50;
    static inline float greenDragonSpeed = 10;
    static inline float greenDragonDistance = 50;
    static inline float ghostSpeed = 10;
    static inline float ghostDistance = 50;
    static inline int landAnimalUpperLimit = 3;
    static inline int landAnimalLowerLimit = 1;
    static inline int landAnimalCycleChange = 0;
    static inline float mammothSpeed = 4.2f;
    static inline float tyrannosaurusSpeed = 7.1f;
    static inline float brachiosaurusSpeed = 4.2f;
    static inline int skyElementUpperLimit = 7;
    static inline int skyElementLowerLimit = 5;
    static inline float skyElementUpperHeight = 23;
    static inline float skyElementLowerHeight = 18;
    static inline int skyElementCycleChange = 0;
    static inline float blackCloudSpeed = 2.5f;
    static inline float yellowCloudSpeed = 3.5f;
    static inline float sprintSpeed = 15;
    static inline float sprintDistance = 50;
    static inline float slowForce = 0.25f;
    static inline float slowTime = 2;
    static inline float slowAfterRopeMotionVel = 0.2f;
    static inline float comboVelocityLowerLimit = 0.15f;
    static inline float comboVelocityIncrease = 0.02f;
    static inline int comboBuffLayer = 10;
    static inline float pursuerSpeed = 2.55f;
    static inline float pursuerInitialDistance = 50;
    static inline std::array<float, 16> distanceSegment = {0,    100,  250,  400,  600,  800,  1000, 1250,
                                                           1500, 1750, 2000, 2500, 3000, 3500, 4000, 5000};
    static inline std::array<float, 16> distanceSegmentSpeed = {1, 1, 1.2f, 1.4f, 1.6f, 1.8f, 2, 2,
                                                                2, 2, 2,    2,    2,    2,    2, 2};
    static inline int aiCount = 3;
    // Tap tolerance in hundredths of the screen width.
    static inline float clickOffset = 5;

    // Reads every persisted value (and the tap tolerance) from the store; a missing key, or a value
    // outside the key's range (logged), keeps the current value.
    static void LoadParameter(const eng::PlayerPrefs& prefs);
    // Writes every persisted value and the tap tolerance, then flushes the store to disk.
    static void SaveParameter(eng::PlayerPrefs& prefs);
    // Deletes every key of the store (other systems' keys too) and flushes it; the caller quits.
    static void OnResetButtonOnClick(eng::PlayerPrefs& prefs);
    // Puts every value back to its built-in default (what the next launch after a reset sees).
    static void RestoreDefaults();
};

}  // namespace vs
