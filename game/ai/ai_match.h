#pragma once
// The opponents of match mode as the game controller seeks, clears and follows them: it spawns
// each from its role's opponent template, one every two or three seconds, behind the player's
// plane, and gives it a name tag and a level.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/flow/ports.h"

namespace vs {

class AIControl;
class GameManager;

class AIMatch : public eng::Behaviour, public MatchPort {
public:
    static constexpr const char* AIPath = "AI/";
    // Each opponent stands this much further back in depth than the one before.
    static constexpr float DepthStep = 5;

    // The template of the opponent of a role.
    static std::string TemplatePath(const std::string& roleTemplateName) { return AIPath + roleTemplateName + "AI"; }

    eng::Routine CreateAI() override;
    void DestroyOpponents() override;
    void FollowWithCamera(std::size_t index) override;
    std::vector<OpponentStanding> Standings() const override;

    void Awake() override;
    void OnDestroy() override;

private:
    // Runs under the controller, which may outlive this part: it holds it only by reference.
    static eng::Routine SeekOpponents(eng::Ref<AIMatch> match);
    // Creates opponent `index` from a random role; null when its template is missing.
    AIControl* Spawn(GameManager& gm, int index);
};

}  // namespace vs
