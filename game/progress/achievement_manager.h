#pragma once
// Achievements: their progress, measured from the save's lifetime statistics, and the one rule
// that pays a collected reward. Windows show and ask; they pay nothing themselves.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "game/progress/achievement_config.h"

namespace vs {

class GameSave;

// What the statistics say of an achievement now. A collected streak achievement stays complete
// whatever the streak has become since.
float AchievementProgress(const AchievementItem& item, const GameSave& save);
inline bool IsComplete(const AchievementItem& item) { return item.curNumber >= item.achievementTarget; }
// Complete and not collected yet (curNumber measured).
bool IsClaimable(const AchievementItem& item, const GameSave& save);

// Ascending id.
struct AchievementSoreByID {
    int Compare(const AchievementItem& x, const AchievementItem& y) const;
};

// Collected first, then the complete ones, then by how far along they are, ties by id: each
// scores its progress share (0 to 1) plus 1 once collected. Compare gives -1 when x goes first;
// the call operator is the strict ordering std::sort needs.
struct AchievementSoreByProgress {
    const GameSave& save;
    int Compare(const AchievementItem& x, const AchievementItem& y) const;
    bool operator()(const AchievementItem& x, const AchievementItem& y) const { return Compare(x, y) < 0; }
};

class AchievementManager : public eng::Behaviour {
public:
    static constexpr const char* ConfigPath = "Config/AchievementConfig";

    // The achievement manager of the active scene, if it has one; never creates it.
    static AchievementManager* existing();

    // The catalogue's resource, loaded on creation into config.
    std::string configPath = ConfigPath;
    AchievementConfig config;
    // Raised after a reward has been paid.
    eng::Event<> onAchievementReceive;

    // Measures item.curNumber from the scene's save (0 without one).
    void SetProgress(AchievementItem& item) const;
    // How many achievements can be collected now.
    int GetNotReceivedNumber();
    // Pays a claimable achievement: coins or diamonds times multiple (1, or 2 after a doubling
    // video); a role or rope is unlocked as it is. False, paying nothing, when the achievement
    // cannot be collected (not complete, or collected already).
    bool Receive(const AchievementItem& item, int multiple);

    void Awake() override;
};

}  // namespace vs
