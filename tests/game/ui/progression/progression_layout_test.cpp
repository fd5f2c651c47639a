// Both windows on every screen shape in both languages: the widgets of each stay on the screen and
// clear of each other, every text fits its box (every card of the catalogue's in the strip), and a
// card keeps its icon and words inside itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/ui/progression/achievement_display.h"
#include "game/ui/progression/everyday_mission_item_ui.h"
#include "game/ui/progression/progress_reward.h"
#include "game/ui/progression/progress_reward_item.h"
#include "tests/game/ui/progression/progression_fixture.h"
#include "tests/support/layout_boxes.h"

namespace vs::testing {
namespace {

// Screen rectangle of the widget's RectTransform. An object without one gives a default rect
// instead of a crash, so the caller's checks then work on that rect.
eng::Rect Box(const eng::Behaviour& widget) {
    const auto* rect = widget.gameObject().GetComponent<eng::RectTransform>();
    return rect ? WidgetScreenBox(*rect) : eng::Rect{};
}

// For objects found by path rather than held as components. The RectTransform is dereferenced
// unchecked, so the transform must belong to a UI object.
eng::Rect Box(const eng::Transform& widget) {
    return Box(*widget.gameObject().GetComponent<eng::RectTransform>());
}

bool Inside(const eng::Rect& inner, const eng::Rect& outer) {
    // One unit of slack on each side absorbs rounding: against an outer span of 100 to 200, an
    // inner one of 99 to 201 still passes and one starting at 98.5 fails.
    constexpr float kSliver = 1;
    return inner.x >= outer.x - kSliver && inner.y >= outer.y - kSliver && inner.xMax() <= outer.xMax() + kSliver &&
           inner.yMax() <= outer.yMax() + kSliver;
}

// Everything that draws under the object, wherever the strip has scrolled it.
eng::Rect DrawnBounds(const eng::GameObject& object) {
    eng::Rect bounds;
    std::vector<eng::Graphic*> graphics;
    object.GetComponentsInChildren(graphics);
    for (const eng::Graphic* graphic : graphics) {
        // A switched-off graphic draws nothing, so its rect must not widen the result.
        if (!graphic->gameObject().activeInHierarchy()) continue;
        bounds = Union(bounds, graphic->gameObject().GetComponent<eng::RectTransform>()->ScreenBounds());
    }
    return bounds;
}

// Runs each test once per display. The parameter that sets up the base fixture also supplies the
// size and the label used in the checks, so the two cannot drift apart.
class ProgressionLayoutTest : public ProgressionTest, public ::testing::WithParamInterface<HarnessDisplay> {
protected:
    // GetParam is static and its value is set before the fixture is constructed, so it can be read
    // here although the WithParamInterface base is initialised after ProgressionTest.
    ProgressionLayoutTest() : ProgressionTest(GetParam()) {}
    eng::Vec2 screen() const { return {static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)}; }
    std::string where(const char* window) const { return DisplayName(GetParam()) + " " + window; }
};

TEST_P(ProgressionLayoutTest, TheAchievementStripAndItsCards) {
    AchievementUI* window = OpenAchievements();
    ASSERT_NE(window, nullptr);
    // The title has no field on the window and is looked up by its path, so renaming any object
    // along that path fails the assertion below.
    const eng::Transform* ribbon = window->transform().Find("Background/Panel/Ribbon");
    ASSERT_NE(ribbon, nullptr);
    const std::vector<NamedBox> boxes = {
        {"title", Box(*ribbon)},
        {"close", Box(*window->closeButton)},
        {"left arrow", Box(*window->leftButton)},
        {"right arrow", Box(*window->rightButton)},
        {"strip", Box(*window->scrollRect)},
        {"double switch", Box(*window->doubleButton)},
    };
    ExpectOnScreenAndApart(boxes, screen(), where("achievements"));
    ExpectTextsFit(window->gameObject(), where("achievements"));
    // Index 4 is the "strip" entry of the list above; a box inserted before it would shift this to
    // another widget.
    const eng::Rect strip = boxes[4].rect;
    const std::vector<AchievementItemUI*> cards = Cards(*window);
    // One card per catalogue entry, so the loop below cannot pass by skipping a missing card.
    ASSERT_EQ(cards.size(), achievements->config.achievements.size());
    for (const AchievementItemUI* card : cards) {
        const std::string what = where("achievements") + " card " + std::to_string(card->data.id);
        const eng::Rect face = card->gameObject().GetComponent<eng::RectTransform>()->ScreenBounds();
        // Only the height is compared: cards further along the strip lie outside its left and
        // right edges until they are scrolled in.
        EXPECT_TRUE(face.y >= strip.y - 1 && face.yMax() <= strip.yMax() + 1) << what << " fits the strip's height";
        ASSERT_NE(card->icon, nullptr) << what;
        // The icon is measured by what its whole subtree draws, not by its own rect, so a child
        // graphic sticking out of the card is caught.
        EXPECT_TRUE(Inside(DrawnBounds(card->icon->gameObject()), face)) << what << ": its icon";
        // All four are dereferenced in the list below, so a missing one has to end the test here.
        ASSERT_TRUE(card->describeText && card->reawrdText && card->receiveButton && card->progress) << what;
        // The first three are components and stand for the objects they sit on; progress already
        // refers to an object, hence the plain get().
        for (const eng::GameObject* part : {&card->describeText->gameObject(), &card->reawrdText->gameObject(),
                                            &card->receiveButton->gameObject(), card->progress.get()}) {
            EXPECT_TRUE(Inside(part->GetComponent<eng::RectTransform>()->ScreenBounds(), face))
                << what << ": " << part->name();
        }
    }
}

TEST_P(ProgressionLayoutTest, TheMissionRowsAndTheChestBar) {
    // Every chest glowing, as far as a day goes.
    for (bool& finished : missions->isFinish) finished = true;
    // Opened only after the flags are set, so the window is built for a day with its missions
    // finished.
    EverydayMissionUI* window = OpenMissions();
    ASSERT_TRUE(window && window->progress);
    const eng::Transform* ribbon = window->transform().Find("Panel/Ribbon");
    ASSERT_NE(ribbon, nullptr);
    std::vector<NamedBox> boxes = {
        {"title", Box(*ribbon)}, {"double switch", Box(*window->doubleButton)}, {"ok", Box(*window->okButton)}};
    // The chests and, further down, the rows join the same list as the title and the buttons, so a
    // chest running into a row fails just as two chests touching would.
    for (int k = 0; k < EverydayMissionManager::kChests; ++k) {
        boxes.push_back({"chest " + std::to_string(k), Box(*window->progress->progressRewardItems[k])});
    }
    for (int slot = 0; slot < EverydayMissionManager::kSlots; ++slot) {
        boxes.push_back({"row " + std::to_string(slot), Box(*window->missionItems[slot])});
    }
    ExpectOnScreenAndApart(boxes, screen(), where("missions"));
    ExpectTextsFit(window->gameObject(), where("missions"));
}

// Test names come from DisplayName; gtest accepts only letters, digits and underscores there and
// needs each name to be unique in the suite.
INSTANTIATE_TEST_SUITE_P(Shapes, ProgressionLayoutTest, ::testing::ValuesIn(EveryShape(true)),
                         [](const ::testing::TestParamInfo<HarnessDisplay>& info) { return DisplayName(info.param); });

}  // namespace
}  // namespace vs::testing
