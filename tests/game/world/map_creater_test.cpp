/*
 * Checks what the map creator puts into the world: object counts per cycle, building spacing,
 * theme differences, tombstones and the distance flag. Most tests change a setting, call Rebuild
 * and then look at the children of the nodes under ParentNode. Things not yet placed wait in
 * position lists on the map, so some counts come from those lists. The limits in GameParameter are
 * shared by the whole process, which is why they are restored after each test.
 */
#include "game/world/map/map_creater.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_parameter.h"
#include "game/progress/game_save.h"
#include "game/ui/ui_manager.h"
#include "game/world/collision/distance_flag.h"
#include "tests/game/world/map_fixture.h"
#include "tests/support/run_flags_access.h"

namespace vs {
namespace {

class MapCreaterTest : public testing::MapFixture {
protected:
    void TearDown() override { GameParameter::RestoreDefaults(); }
    // A missing node counts as 0, just like an empty one, so an expected 0 can't tell a mistyped
    // node name from a node without children.
    std::size_t Count(const char* node) const {
        const eng::Transform* n = map->transform().Find(std::string("ParentNode/") + node);
        return n ? n->childCount() : 0;
    }
    // Sorted by x, so that neighbours in the list are neighbours in the world whatever the order
    // of the children. BuildingNode has to exist, as it is not checked here.
    std::vector<float> BuildingXs() const {
        std::vector<float> xs;
        for (const eng::Transform* t : map->transform().Find("ParentNode/BuildingNode")->children()) {
            xs.push_back(t->position().x);
        }
        std::sort(xs.begin(), xs.end());
        return xs;
    }
    void Rebuild() {
        map->Recreate();
        game.Step();  // the old map goes at the end of the frame
    }
};

TEST_F(MapCreaterTest, FirstAndSixthCycleCounts) {
    Rebuild();
    EXPECT_EQ(Count("PepperNode"), 10u);
    EXPECT_EQ(Count("SkyElementNode"), 7u);
    EXPECT_EQ(map->bulletPos.size(), 3u);
    EXPECT_EQ(map->landAnimalPos.size(), 3u);
    EXPECT_EQ(map->flyingAnimalPos.size(), 3u);
    // The frame in Rebuild may already have turned waiting positions into snails, so placed and
    // waiting ones are added up.
    EXPECT_EQ(Count("SnailNode") + map->snailPos.size(), 3u);
    // The index counts from 0, so 5 is the sixth cycle. CreateCycle adds to what is already there,
    // hence the differences: 5 more peppers against 10 in the first cycle, and 8 more bullets
    // against 3.
    map->currentDistance = 500;  // cycle index 5
    const std::size_t peppers = Count("PepperNode"), bullets = map->bulletPos.size();
    map->CreateCycle();
    EXPECT_EQ(Count("PepperNode") - peppers, 5u);
    EXPECT_EQ(map->bulletPos.size() - bullets, 8u);
}

// A window stack that shows nothing: only with one that has the tutorial window can the tutorial run.
class SilentWindows : public eng::Behaviour, public WindowPort {
public:
    // One answer for every window name. The "No Tutorial" instance keeps the default of false.
    bool hasTemplates = false;
    eng::GameObject* ShowUI(std::string_view) override { return nullptr; }
    eng::GameObject* CloseAllAndShow(std::string_view) override { return nullptr; }
    bool HasWindow(std::string_view) const override { return hasTemplates; }
};

struct SpacingCase {
    const char* name;
    // Null means that no window port is registered at all, unlike a port that has no windows.
    SilentWindows* windows;
    bool tutorialFinished;
    bool tutorialSpacing;
};

TEST_F(MapCreaterTest, BuildingsStandAtTheTutorialSpacingOnlyWhileTheTutorialRuns) {
    SilentWindows& windows = game.scene().CreateObject("Windows").AddComponent<SilentWindows>();
    SilentWindows& withoutTutorialWindow = game.scene().CreateObject("No Tutorial").AddComponent<SilentWindows>();
    windows.hasTemplates = true;
    const SpacingCase cases[] = {
        {"tutorial running", &windows, false, true},
        {"tutorial finished", &windows, true, false},
        {"no window stack to show the tutorial", nullptr, false, false},
        {"no tutorial window to show", &withoutTutorialWindow, false, false},
    };
    UIManager* const stack = UIManager::existing();
    ASSERT_NE(stack, nullptr);
    for (const SpacingCase& c : cases) {
        // Clears whatever the scene or the previous case registered, so that only c.windows can
        // fill the port, or nothing when it is null.
        game.scene().Release<WindowPort>(*stack);
        game.scene().Release<WindowPort>(windows);
        game.scene().Release<WindowPort>(withoutTutorialWindow);
        if (c.windows) game.scene().Register<WindowPort>(*c.windows);
        GameManager::save()->SetFinishGuide(c.tutorialFinished);
        Rebuild();
        const std::vector<float> xs = BuildingXs();
        // Gaps of at most 10 need ten steps from 0 to get beyond 95, so even the widest spacing
        // gives 11 buildings. The assertion also keeps front(), back() and size() - 2 in range.
        ASSERT_GT(xs.size(), 9u) << c.name;
        EXPECT_EQ(xs.front(), 0) << c.name;
        float widest = 0;
        for (std::size_t i = 1; i < xs.size(); ++i) {
            const float gap = xs[i] - xs[i - 1];
            widest = std::max(widest, gap);
            EXPECT_GE(gap, 5 - 1e-3f) << c.name;
            EXPECT_LE(gap, 10 + 1e-3f) << c.name;
        }
        // Since no gap is below 5, a widest gap of 5 means that all of them are 5. With drawn
        // gaps, one above 6 is enough.
        if (c.tutorialSpacing) {
            EXPECT_NEAR(widest, 5, 1e-3f) << c.name << ": every gap is the smallest";
        } else {
            EXPECT_GT(widest, 6) << c.name << ": gaps are drawn up to the largest";
        }
        EXPECT_GT(xs.back(), 95) << c.name;
        // At the tutorial spacing the buildings stand at 0, 5, ... 95, 100: 95 is not yet beyond
        // the bound, so one more follows and ends the cycle.
        EXPECT_LE(xs[xs.size() - 2], 95) << c.name << ": the cycle ends with the first building beyond the stop bound";
    }
    // Puts the scene's own window stack back, which the loop had released.
    game.scene().Register<WindowPort>(*stack);
}

TEST_F(MapCreaterTest, CavernHasNoCloudsAndLowPickups) {
    // The theme has to be set before the rebuild, as only newly created objects follow it.
    gm->SetMapType(MapType::Cavern);
    Rebuild();
    EXPECT_EQ(Count("SkyElementNode"), 0u);
    for (const eng::Transform* pepper : map->transform().Find("ParentNode/PepperNode")->children()) {
        EXPECT_LE(pepper->position().y, GameParameter::CavernHeight);
    }
}

TEST_F(MapCreaterTest, CountsTunedToZeroMakeNothingAndNeverCrash) {
    // Lower and upper limit both go to 0, so no draw between them can give anything else.
    GameParameter::pepperUpperLimit = GameParameter::pepperLowerLimit = 0;
    GameParameter::snailUpperLimit = GameParameter::snailLowerLimit = 0;
    GameParameter::bulletLowerLimit = GameParameter::bulletUpperLimit = 0;
    GameParameter::skyElementUpperLimit = GameParameter::skyElementLowerLimit = 0;
    Rebuild();
    EXPECT_EQ(Count("PepperNode"), 0u);
    EXPECT_TRUE(map->bulletPos.empty());
    // A running game works through the position lists each frame; 60 frames show that it copes
    // with empty ones.
    testing::RunFlagsAccess::SetGaming(*gm, true);
    game.Step(60);
}

TEST_F(MapCreaterTest, TombstonePoolKeepsTheThreeLatest) {
    // The fourth tombstone pushes out the oldest, at 10, and leaves 20, 30 and 40.
    for (float x : {10.0f, 20.0f, 30.0f, 40.0f}) map->CreateTombstone(x);
    const eng::Transform* container = map->tombstoneContainer.get();
    ASSERT_NE(container, nullptr);
    ASSERT_EQ(container->childCount(), 3u);
    std::vector<float> xs;
    for (const eng::Transform* t : container->children()) xs.push_back(t->position().x);
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<float>{20, 30, 40}));
    Rebuild();
    // The container pointer from before the rebuild is used again, so the container must live
    // outside the part of the map that Recreate replaces.
    EXPECT_EQ(container->childCount(), 3u) << "tombstones outlive map rebuilds";
}

TEST_F(MapCreaterTest, DistanceFlagWalksTheMilestones) {
    DistanceFlag* flag = map->flag();
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->transform().position().x, 100);
    flag->SetPosition(2);
    EXPECT_EQ(flag->transform().position().x, 250);
    flag->SetPosition(15);
    EXPECT_EQ(flag->transform().position().x, 5000);
    // Index 15 is the last milestone; a higher one leaves the flag where it stands.
    flag->SetPosition(16);
    EXPECT_EQ(flag->transform().position().x, 5000) << "no milestone past the table";
    Rebuild();
    // The flag is not fetched again: the same object has to survive the rebuild and return to the
    // first milestone.
    EXPECT_EQ(flag->transform().position().x, 100);
}

}  // namespace
}  // namespace vs
