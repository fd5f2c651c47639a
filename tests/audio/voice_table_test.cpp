/*
 * Sounds share a fixed number of channels, and a handle stops matching once its channel goes to
 * another sound. The caller passes the time into the calls that need it, so the tests move the
 * clock by choosing numbers. No sound data is needed either, only a length.
 */
#include "engine/audio/voice_table.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(VoiceTable, FinishedSoundsFreeTheirChannel) {
    VoiceTable table(1);
    const Voice first = table.Acquire(0, nullptr, 1.0f, false);
    EXPECT_TRUE(table.IsPlaying(first, 0.9f));
    const Voice second = table.Acquire(1.0f, nullptr, 1.0f, false);
    EXPECT_EQ(second.channel, first.channel);
    EXPECT_FALSE(table.IsPlaying(first, 1.0f)) << "the old handle is stale once its channel is reused";
    EXPECT_EQ(table.Position(first, 1.0f), 0.0f);
}

TEST(VoiceTable, StealsTheOldestOneShotButNeverALoopOrAPausedSound) {
    VoiceTable table(3);
    const Voice loop = table.Acquire(0.0f, nullptr, 1.0f, true);
    const Voice paused = table.Acquire(0.1f, nullptr, 5.0f, false);
    table.Pause(paused, 0.2f);
    const Voice oldest = table.Acquire(0.3f, nullptr, 5.0f, false);

    const Voice newcomer = table.Acquire(0.4f, nullptr, 5.0f, false);
    EXPECT_EQ(newcomer.channel, oldest.channel);
    EXPECT_TRUE(table.IsPlaying(loop, 0.4f));
    // It was paused at 0.2 after starting at 0.1, so its position is still 0.1 at time 3.0.
    EXPECT_NEAR(table.Position(paused, 3.0f), 0.1f, 1e-6) << "a paused sound keeps its place";
}

TEST(VoiceTable, DropsASoundWhenEveryChannelHoldsALoop) {
    VoiceTable table(2);
    table.Acquire(0.0f, nullptr, 1.0f, true);
    table.Acquire(0.0f, nullptr, 1.0f, true);
    EXPECT_EQ(table.Acquire(5.0f, nullptr, 1.0f, false).channel, -1);
}

}  // namespace
}  // namespace eng
