#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "game/swing/body/player_joint.h"
#include "tests/support/game_harness.h"
#include "tests/support/log_capture.h"

namespace vs {
namespace {

// The generated figures, the player's and the opponents', build whole: every path they name is
// found and every component is known.
TEST(BodyTemplatesTest, EveryRoleAndOpponentBuildsWithoutATemplateProblem) {
    eng::test::LogCapture log;  // from the start: a template reports its problems once
    testing::GameHarness game;
    ASSERT_TRUE(game.ok()) << game.error();
    for (const char* role : {"Ranger", "Ninja", "Pirate", "Robot", "Panda", "Princess"}) {
        for (const std::string& path : {std::string("Role/") + role, std::string("AI/") + role + "AI"}) {
            SCOPED_TRACE(path);
            auto loaded = game.engine().resources().Load<eng::Template>(path);
            ASSERT_NE(loaded, nullptr);
            eng::GameObject* built = eng::Instantiate(game.scene(), *loaded, nullptr, {0, 0, 0});
            ASSERT_NE(built, nullptr);
            const PlayerJoint* body = built->GetComponentInChildren<PlayerJoint>();
            ASSERT_NE(body, nullptr);
            EXPECT_EQ(body->joints.size(), 10u) << "torso, head, four arm and four leg parts";
            EXPECT_EQ(body->armConnector.size(), 2u);
            EXPECT_EQ(body->legConnector.size(), 2u);
            game.scene().Destroy(built);
            game.Step();
        }
    }
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("Template 'Role/"), std::string::npos) << line;
        EXPECT_EQ(line.find("Template 'AI/"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace vs
