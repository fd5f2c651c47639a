// A list scrolled so that its first card stands half past the list's left edge draws nothing of
// it beyond that edge: the panel's margin left of the strip looks the same as before the scroll.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/image_file.h"
#include "engine/ui/scroll_rect.h"
#include "tests/game/ui/shop/shop_fixture.h"
#include "tests/support/scripted_shots.h"

namespace vs::testing {
namespace {

constexpr long kOpen = 10;
// Frames 55 and 65: the first is when the window has settled, the second leaves ten frames for the
// scroll to show. The test uses the entries by index, 0 before the scroll and 1 after it.
const Moment kMoments[] = {{"unscrolled", kOpen + kShopSettleFrames}, {"scrolled", kOpen + kShopSettleFrames + 10}};
constexpr const char* kFolder = "shop/clip";

class ShopClipTest : public ShopTest {
protected:
    // The screenshots are requested when the harness is built, so their frames have to be fixed
    // before the test runs.
    ShopClipTest() : ShopTest({.language = "en", .mainMenu = true}, MomentRequests(kFolder, kMoments)) {}
};

// Reads one pixel of a surface in whatever format it was loaded. The surface must be locked and x
// and y must lie inside it, as neither is checked. Alpha stays 0, because SDL_GetRGB fills in
// colour only.
SDL_Color PixelAt(const SDL_Surface& surface, int x, int y) {
    Uint32 value = 0;
    // Rows are pitch bytes apart, which can be more than width times bytes per pixel because of
    // padding.
    const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
    SDL_memcpy(&value, row + x * surface.format->BytesPerPixel, surface.format->BytesPerPixel);
    SDL_Color c{};
    SDL_GetRGB(value, surface.format, &c.r, &c.g, &c.b);
    return c;
}

TEST_F(ShopClipTest, APreviewScrolledPastTheListsLeftEdgeDrawsNothingBeyondIt) {
    FrameCursor cursor(game);
    cursor.StepTo(kOpen);
    // Build and not OpenShop, which would step 45 frames by itself; here the cursor alone moves
    // the game, to the exact frames of the pictures.
    ShopUI* shop = Build();
    ASSERT_NE(shop, nullptr);
    cursor.StepTo(kMoments[0].frame);
    // The scroll view sits on the parent of the container that holds the cards, and moving that
    // container is what scrolls the list.
    auto* strip = shop->roleItemContainer->parent()->gameObject().GetComponent<eng::ScrollRect>();
    auto* content = shop->roleItemContainer->gameObject().GetComponent<eng::RectTransform>();
    ASSERT_TRUE(strip && content);
    const ShopRoleItem* first = Role(*shop, 0);
    ASSERT_NE(first, nullptr);
    const float halfCard = first->gameObject().GetComponent<eng::RectTransform>()->rect().width / 2;
    // Moves the content left by half a card and 14 more: a card 200 wide gives -114.
    content->SetAnchoredPosition({-halfCard - 14, 0});
    cursor.StepTo(kMoments[1].frame);

    const eng::Rect view = strip->gameObject().GetComponent<eng::RectTransform>()->ScreenBounds();
    const eng::Rect card = first->gameObject().GetComponent<eng::RectTransform>()->ScreenBounds();
    // Together with the next check this makes sure the card straddles the edge by more than 20 on
    // each side; otherwise an unchanged margin would prove nothing.
    ASSERT_LT(card.x, view.x - 20) << "the card reaches past the list's edge";
    ASSERT_GT(card.xMax(), view.x + 20);
    const eng::Rect panel =
        shop->transform().Find("Lists")->gameObject().GetComponent<eng::RectTransform>()->ScreenBounds();

    // Loaded only now, since the second picture exists once its frame has been stepped past.
    eng::SurfacePtr before = eng::LoadImageFile(MomentShot(kFolder, kMoments[0]));
    eng::SurfacePtr after = eng::LoadImageFile(MomentShot(kFolder, kMoments[1]));
    ASSERT_TRUE(before && after);
    // SDL requires a surface that needs locking to be locked while its pixels are read directly.
    SDL_LockSurface(before.get());
    SDL_LockSurface(after.get());
    // The panel's margin between its outline and the strip, over the card's height.
    int changed = 0;
    const int height = after->h;
    // Stays 10 inside the panel's left edge and stops short of the strip, so neither the outline
    // nor the strip's own edge is compared.
    for (int x = static_cast<int>(panel.x) + 10; x < static_cast<int>(view.x) - 1; ++x) {
        for (int y = static_cast<int>(card.y) + 2; y < static_cast<int>(card.yMax()) - 2; ++y) {
            // Screen y grows upwards while image rows run downwards: in a picture 1080 high, y 0
            // is row 1079.
            const SDL_Color a = PixelAt(*before, x, height - 1 - y), b = PixelAt(*after, x, height - 1 - y);
            // Adds 1 when the three channel differences sum to more than 6: (2, 2, 2) is let
            // through as noise, (3, 2, 2) counts as a change.
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 6;
        }
    }
    SDL_UnlockSurface(before.get());
    SDL_UnlockSurface(after.get());
    EXPECT_EQ(changed, 0) << "pixels of the scrolled card outside the list";
}

}  // namespace
}  // namespace vs::testing
