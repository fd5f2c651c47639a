// The ad stand-ins' video card in the real game, headless: drawn over everything in both languages
// and closed by a tap on its close button, through the game's own input path.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <optional>

#include "ZTSDKPackage/Scripts/SDKFramework/Platform/VideoCard.h"
#include "engine/render/image_file.h"
#include "game/progress/localization.h"
#include "tests/support/game_harness.h"
#include "tests/support/test_output.h"

namespace zt {
namespace {

// The harness has run 2 frames when the test starts.
constexpr long kFirstCardFrame = 3;
// Frame 93, well before the close button is waited for.
constexpr long kChineseShot = kFirstCardFrame + 90;
constexpr long kSecondCardFrame = 400;
constexpr long kEnglishShot = kSecondCardFrame + 320;  // the close button shows

// Reads one pixel whatever the surface's pixel size: that many bytes are copied into a zeroed
// value, which SDL then splits by the surface's format. The pitch is used for the row offset
// because rows may be padded. Alpha stays 0, as SDL_GetRGB does not set it.
SDL_Color PixelAt(SDL_Surface& surface, int x, int y) {
    SDL_Color c{};
    SDL_LockSurface(&surface);
    const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
    Uint32 value = 0;
    SDL_memcpy(&value, row + x * surface.format->BytesPerPixel, surface.format->BytesPerPixel);
    SDL_GetRGB(value, surface.format, &c.r, &c.g, &c.b);
    SDL_UnlockSurface(&surface);
    return c;
}

// Steps until the card's close button shows, then taps it like a finger.
std::optional<bool> WatchAndTapClose(vs::testing::GameHarness& game, VideoCard& card, std::optional<bool>& result) {
    // The limit of 600 steps keeps a card that does not become closable from hanging the test. In
    // that case the empty answer fails the caller's comparison.
    for (int i = 0; i < 600 && !card.CloseButtonScreenPoint(); ++i) game.Step();
    const std::optional<eng::Vec2> close = card.CloseButtonScreenPoint();
    if (!close) return std::nullopt;
    game.TapScreen(*close);
    // Gives the tap a few frames to pass through input to the button and on to the callback that
    // sets result.
    game.Step(3);
    return result;
}

TEST(VideoCardGameTest, ShowsOverTheGameInBothLanguagesAndClosesByATapOnItsButton) {
    const std::filesystem::path chinese = vs::testing::TestOutputFile("video_card_zh.png");
    const std::filesystem::path english = vs::testing::TestOutputFile("video_card_en.png");
    // The screenshots are tied to frame numbers handed over here, so the steps below must bring
    // the game to those frames while the right card is up.
    vs::testing::GameHarness game({}, {{chinese, kChineseShot}, {english, kEnglishShot}});
    ASSERT_TRUE(game.ok()) << game.error();
    ASSERT_NE(vs::Localization::existing(), nullptr);
    vs::Localization::existing()->SetLanguage(vs::Language::Chinese);

    std::optional<bool> result;
    VideoCard* card = VideoCard::Show(game.scene(), {5, 3, false}, [&result](bool completed) { result = completed; });
    ASSERT_NE(card, nullptr);
    // With 2 frames already run, 93 - 3 + 1 = 91 steps end on frame 93, the one that is captured.
    game.Step(kChineseShot - kFirstCardFrame + 1);
    EXPECT_EQ(WatchAndTapClose(game, *card, result), std::optional<bool>(false)) << "skipped after 3 of 5 seconds";
    EXPECT_EQ(VideoCard::Showing(), nullptr);

    // How long the first card took depends on when its button appeared, so the step count is
    // worked out from the current frame to reach frame 400 exactly.
    game.Step(static_cast<int>(kSecondCardFrame - game.engine().time().frameCount()));
    vs::Localization::existing()->SetLanguage(vs::Language::English);
    // Without this the first card's answer could be mistaken for the second's.
    result.reset();
    card = VideoCard::Show(game.scene(), {5, 5, true}, [&result](bool completed) { result = completed; });
    ASSERT_NE(card, nullptr);
    // 720 - 400 + 1 = 321 steps, which takes the run past the second captured frame.
    game.Step(kEnglishShot - kSecondCardFrame + 1);
    EXPECT_EQ(WatchAndTapClose(game, *card, result), std::optional<bool>(true)) << "watched to the end";

    for (const std::filesystem::path& shot : {chinese, english}) {
        eng::SurfacePtr picture = eng::LoadImageFile(shot);
        ASSERT_NE(picture, nullptr) << shot;
        // The same point must have the same colour in both pictures, so the check does not depend
        // on the language of the texts.
        const SDL_Color screen = PixelAt(*picture, 420, 570);
        EXPECT_EQ(screen.r, 0x3B) << shot;
        EXPECT_EQ(screen.g, 0x2A) << shot;
        EXPECT_EQ(screen.b, 0x4A) << shot;
    }
    std::cout << "screenshots: " << chinese << ", " << english << "\n";
}

}  // namespace
}  // namespace zt
