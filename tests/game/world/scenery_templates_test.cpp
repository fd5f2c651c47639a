// Every scenery template builds from the game's resources without a problem, and the hookable
// pieces are shaped as they are created: their size is known at once, their colliders are
// triggers on the "Linkable" layer reaching up into their crowns, and cavern pieces fit under
// the ceiling.
#include <algorithm>
#include <string>

#include "engine/core/layers.h"
#include "engine/physics/box_collider2d.h"
#include "game/flow/game_parameter.h"
#include "game/world/shapes/building_random.h"
#include "tests/game/world/scenery_engine.h"
#include "tests/resources/test_support.h"

namespace vs {
namespace {

using SceneryTemplatesTest = testing::SceneryEngine;

// The highest point any collider of the piece reaches, in the piece's parent space.
float ColliderTop(const eng::GameObject& piece) {
    std::vector<eng::BoxCollider2D*> boxes;
    piece.GetComponentsInChildren(boxes, true);
    float top = 0;
    for (const eng::BoxCollider2D* box : boxes) {
        const eng::Vec2 local = box->offset() + eng::Vec2{0, box->size().y / 2};
        top = std::max(top, box->transform().TransformPoint(local).y);
    }
    return top;
}

struct Hookable {
    const char* path;
    float maxHeight;
};
const Hookable kHookable[] = {
    {"Forest/Tree", 15},
    {"Forest/Birch", 18},
    {"Forest/Pine", 18},
    {"Forest/Poplar", 21},
    {"Desert/Cactus", 8.5f * 1.25f},
    {"Desert/Cactus2", 8.5f * 1.25f},
    {"Desert/Guerite", (3.78f + 6 * 1.5f) * 1.25f},
    {"Desert/Column", 11.7f},
    {"Cavern/Pillar", GameParameter::CavernHeight},
    {"Cavern/Column", GameParameter::CavernHeight},
};

TEST_F(SceneryTemplatesTest, HookablePiecesAreShapedAsTheyAreCreated) {
    const int linkable = eng::Layers::NameToLayer("Linkable");
    for (const Hookable& c : kHookable) {
        for (int i = 0; i < 5; ++i) {
            eng::GameObject* piece = Spawn(c.path, {10.0f * static_cast<float>(i), 0, 0});
            ASSERT_NE(piece, nullptr);
            const auto* shape = piece->GetComponentInChildren<BuildingRandom>(true);
            ASSERT_NE(shape, nullptr) << c.path;
            EXPECT_GT(shape->width(), 0.3f) << c.path;
            EXPECT_GT(shape->height(), 5) << c.path;
            EXPECT_LE(shape->height(), c.maxHeight + 1e-3f) << c.path;
            std::vector<eng::BoxCollider2D*> boxes;
            piece->GetComponentsInChildren(boxes, true);
            ASSERT_FALSE(boxes.empty()) << c.path;
            for (const eng::BoxCollider2D* box : boxes) {
                EXPECT_TRUE(box->isTrigger()) << c.path;
                EXPECT_EQ(box->gameObject().layer(), linkable) << c.path << " " << box->gameObject().name();
            }
            // Taps on a crown or a roof hook too.
            EXPECT_GE(ColliderTop(*piece), shape->height() - 1e-3f) << c.path;
        }
    }
}

TEST_F(SceneryTemplatesTest, EveryTemplateBuildsWithoutProblems) {
    std::vector<std::string> paths = {
        "Forest/Decor/Stone",    "Forest/Decor/Stump",       "Forest/Decor/Bush1",       "Forest/Decor/Bush2",
        "Forest/Decor/Bush3",    "Forest/Decor/Flowers1",    "Forest/Decor/Flowers2",    "Forest/Decor/Flowers3",
        "Desert/Decor/Rock1",    "Desert/Decor/Rock2",       "Desert/Decor/DryShrub",    "Desert/Decor/Tuft1",
        "Desert/Decor/Tuft2",    "Cavern/Decor/Stalagmite1", "Cavern/Decor/Stalagmite2", "Cavern/Decor/Crystal1",
        "Cavern/Decor/Crystal2", "Cavern/Decor/Crystal3",    "Cavern/Decor/Mushroom1",   "Cavern/Decor/Mushroom2",
        "Cavern/Decor/Lantern",  "Backgrounds/Forest",       "Backgrounds/Desert",       "Backgrounds/Cavern",
        "Backgrounds/Backdrop",  "Other/ForestBg",           "Other/DesertBg",           "Other/CavernBg",
        "Other/SeaWave",         "Other/Preparation",
    };
    for (const Hookable& c : kHookable) paths.emplace_back(c.path);
    for (const std::string& path : paths) {
        eng::resources_test::LogCapture log;
        EXPECT_NE(Spawn(path, {0, 0, 0}), nullptr) << path;
        EXPECT_TRUE(log.lines().empty()) << path << ":\n" << log.Text();
    }
}

}  // namespace
}  // namespace vs
