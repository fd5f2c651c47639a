#pragma once
// The opponents of match mode as the game controller seeks, clears and follows them: it spawns
// each from its role's opponent template, one every two or three seconds, behind the player's
// plane, gives it a level and announces it (the HUD gives it a name tag).
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/flow/ports.h"

namespace eng {
class Scene;
}

namespace vs {

class AIControl;
class GameManager;

// The opponents of the scene's match; none without one.
const std::vector<eng::Ref<AIControl>>& MatchOpponents(const eng::Scene& scene);

class AIMatch : public eng::Behaviour, public MatchPort {
public:
    static constexpr const char* AIPath = "AI/";
    // Each opponent stands this much further back in depth than the one before.
    static constexpr float DepthStep = 5;

    // The template of the opponent of a role.
    static std::string TemplatePath(const std::string& roleTemplateName) { return AIPath + roleTemplateName + "AI"; }

    // The opponents of the current match, in the order they came; empty outside a match.
    const std::vector<eng::Ref<AIControl>>& opponents() const { return opponents_; }
    // Raised as each opponent joins.
    eng::Event<const eng::Ref<AIControl>&> onOpponentJoined;
    // An opponent joins the match, last in its list.
    void Join(AIControl& opponent);

    eng::Routine CreateAI() override;
    std::size_t opponentCount() const override { return opponents_.size(); }
    void DestroyOpponents() override;
    void FollowWithCamera(std::size_t index) override;
    std::vector<OpponentStanding> Standings() const override;

    void Awake() override;

private:
    // Runs under the controller, which may outlive this part: it holds it only by reference.
    static eng::Routine SeekOpponents(eng::Ref<AIMatch> match);
    // Creates opponent `index` from a random role; null when its template is missing.
    AIControl* Spawn(GameManager& gm, int index);

    std::vector<eng::Ref<AIControl>> opponents_;
};

}  // namespace vs
