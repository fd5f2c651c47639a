/*
 * Switches a backdrop panel between themes and checks that its content is swapped on a change and
 * left alone when the theme stays the same.
 */
#include "game/world/backgrounds/background_changer.h"

#include <gtest/gtest.h>

#include "tests/game/world/backgrounds/backdrop_rig.h"

namespace vs {
namespace {

using BackgroundChangerTest = testing::BackdropTest;

TEST_F(BackgroundChangerTest, EachThemeBringsItsOwnBackdropIntoThePanel) {
    struct Case {
        MapType type;
        const char* content;
    };
    // Forest comes last because a new panel already reports Forest. In this order every Set is a
    // real change.
    const Case cases[] = {{MapType::Cavern, "Cavern"}, {MapType::Desert, "Desert"}, {MapType::Forest, "Forest"}};
    BackgroundChanger& panel = Panel(30);
    for (const Case& c : cases) {
        panel.Set(c.type);
        EXPECT_EQ(panel.currentType(), c.type);
        EXPECT_EQ(Shown(panel), c.content);
        const eng::Transform* shown = panel.transform().Find(c.content);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->localPosition(), BackgroundChanger::ContentPosition);
        game.Frame();
        // Shown skips content that is being destroyed, but childCount includes it, so the count is
        // taken after a frame has removed the old backdrop.
        EXPECT_EQ(panel.transform().childCount(), 1u) << "the previous backdrop is gone";
    }
}

TEST_F(BackgroundChangerTest, SettingTheThemeItShowsDoesNotRebuildIt) {
    BackgroundChanger& panel = Panel(0);
    EXPECT_EQ(panel.currentType(), MapType::Forest);
    panel.Set(MapType::Desert);
    game.Frame();
    const eng::Transform* shown = panel.transform().GetChild(0);
    panel.Set(MapType::Desert);
    game.Frame();
    ASSERT_EQ(panel.transform().childCount(), 1u);
    // The same pointer means that the content was kept, not replaced by an equal copy.
    EXPECT_EQ(panel.transform().GetChild(0), shown);
    EXPECT_FALSE(shown->gameObject().isDestroying());
}

}  // namespace
}  // namespace vs
