/*
 * Follows windows through opening, covering and closing by reading the journal that
 * RecordingWindow fills. An entry ends in "on top" only if its window was the manager's top at
 * that moment, so the strings check stack timing as well as hook order.
 */
#include "game/ui/ui_base.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/game/ui/window_stack_fixture.h"

namespace vs::testing {
namespace {

using ::testing::ElementsAre;

TEST_F(WindowStackTest, AWindowsHooksRunInItsLifecycleOrder) {
    manager->ShowUI("Menu");
    EXPECT_THAT(journal, ElementsAre("Awake", "OnEnable")) << "built, and handed to the caller before its first frame";
    Frame();
    EXPECT_THAT(journal, ElementsAre("Awake", "OnEnable", "Start on top"));

    journal.clear();
    manager->CloseUI();
    EXPECT_THAT(journal, ElementsAre("OnClose")) << "off the stack at once, still on screen";
    FadeOut();
    EXPECT_THAT(journal, ElementsAre("OnClose", "OnDisable", "OnDestroy")) << "gone once it has faded";
}

TEST_F(WindowStackTest, CoveringAWindowRunsNoneOfItsHooks) {
    manager->ShowUI("Menu");
    Frame();
    journal.clear();
    manager->ShowUI("Pause");
    Frame();
    EXPECT_THAT(journal, ElementsAre("Awake", "OnEnable", "Start on top")) << "only the new window's hooks";

    journal.clear();
    manager->CloseAll();
    EXPECT_THAT(journal, ElementsAre("OnClose", "OnClose"));
    FadeOut();
    // Two OnClose entries, then OnDisable and OnDestroy from each of the two windows, make six.
    EXPECT_EQ(journal.size(), 6u);
}

}  // namespace
}  // namespace vs::testing
