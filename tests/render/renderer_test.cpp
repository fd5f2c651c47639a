/*
 * Draws small scenes on a 64 x 32 headless screen and reads single pixels back to check sorting,
 * culling, viewports and clipping, while the renderer's counters check batching. The scene tests
 * add sprites and run whole frames; the clipping test makes the render calls itself, between
 * BeginFrame and EndFrame. Visibility is followed through frames that are not drawn, and two tests
 * cover a screenshot and a window that must fail.
 */
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "tests/render/render_test_support.h"

namespace eng {
namespace {

using render_test::HeadlessRenderTest;
using render_test::LogCapture;
using render_test::Rgb;
using render_test::SolidTexture;
using render_test::ToRgb;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

class RendererTest : public HeadlessRenderTest {
protected:
    // A one-unit square of a solid colour.
    SpriteRenderer& AddSquare(Color color, Vec3 position = {}) {
        // An 8-pixel texture at 8 pixels per unit is one unit wide. The view is 4 units over 64
        // pixels, so the square covers 16 screen pixels and reaches half a unit either side of its
        // position.
        GameObject& object = scene.CreateObject("square");
        object.transform().SetPosition(position);
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.SetSprite(std::make_shared<Sprite>(SolidTexture(renderer, color), 8.0f));
        return sprite;
    }
};

TEST_F(RendererTest, SortingLayerThenOrderThenDepthThenCreation) {
    struct Case {
        const char* what;
        std::string redLayer;
        int redOrder;
        float redZ, greenZ;
        Color onTop;
    };
    // Green is created second in each case, so it wins a full tie. Order counts only within a
    // layer, as order 9 in Background still loses; depth comes next, with the smaller z nearer.
    const Case cases[] = {
        {"equal: the later one", "Default", 0, 0, 0, kGreen},
        {"higher order", "Default", 1, 0, 0, kRed},
        {"later layer beats order", "Foreground", 0, 0, 0, kRed},
        {"earlier layer loses to order", "Background", 9, 0, 0, kGreen},
        {"the other is further away", "Default", 0, 0, 1, kRed},
        {"nearer", "Default", 0, -1, 0, kRed},
    };
    for (const Case& c : cases) {
        SpriteRenderer& red = AddSquare(kRed, {0, 0, c.redZ});
        SpriteRenderer& green = AddSquare(kGreen, {0, 0, c.greenZ});
        red.SetSortingLayerName(c.redLayer);
        red.sortingOrder = c.redOrder;
        Frame();
        EXPECT_EQ(PixelAtWorld({0, 0}), ToRgb(c.onTop)) << c.what;
        scene.Destroy(&red.gameObject());
        scene.Destroy(&green.gameObject());
    }
}

TEST_F(RendererTest, OnlyLayersInTheCullingMaskAreDrawn) {
    SpriteRenderer& square = AddSquare(kRed);
    square.gameObject().SetLayer(8);
    camera->cullingMask = ~(1 << 8);
    Frame();
    EXPECT_EQ(PixelAtWorld({0, 0}), ToRgb(kBackground));
    EXPECT_FALSE(square.isVisible());

    // A second camera that sees only layer 8 draws it over the first without clearing.
    GameObject& overlay = scene.CreateObject("overlay");
    Camera& effects = overlay.AddComponent<Camera>();
    effects.orthographicSize = 1;
    effects.depth = 1;
    // Keeps the first camera's colours. The pixel at x 1.5 shows it, as the square ends at 0.5 and
    // the background there came from the first camera.
    effects.clearFlags = CameraClearFlags::DepthOnly;
    effects.cullingMask = 1 << 8;
    Frame();
    EXPECT_EQ(PixelAtWorld({0, 0}), ToRgb(kRed));
    EXPECT_EQ(PixelAtWorld({1.5f, 0}), ToRgb(kBackground));
    EXPECT_TRUE(square.isVisible());
}

TEST_F(RendererTest, CameraClearsOnlyItsViewport) {
    // The rect is in fractions of the screen: half of 64 pixels ends at x 32, so x 10 is inside
    // and x 50 outside.
    camera->rect = {0, 0, 0.5f, 1};
    Frame();
    EXPECT_EQ(PixelAt(10, 10), ToRgb(kBackground));
    EXPECT_EQ(PixelAt(50, 10), (Rgb{0, 0, 0})) << "outside every viewport stays black";
}

TEST_F(RendererTest, SpritesOfOneTextureAreOneDrawCall) {
    auto sprite = std::make_shared<Sprite>(SolidTexture(renderer, kRed), 32.0f);
    for (int i = 0; i < 50; ++i) {
        auto& r = scene.CreateObject("s").AddComponent<SpriteRenderer>();
        r.SetSprite(sprite);
        // Centres run from -1.5 to 1.44 and each sprite is a quarter unit wide, so all 50 stay
        // inside the view from -2 to 2 and count. The mixed orders must not split the batch, which
        // holds two triangles per sprite.
        r.transform().SetPosition({-1.5f + 0.06f * i, 0, 0});
        r.sortingOrder = i % 3;
    }
    Frame();
    EXPECT_EQ(renderer.stats().drawCalls, 1);
    EXPECT_EQ(renderer.stats().triangles, 100);
    EXPECT_EQ(renderer.stats().renderers, 50);
}

class VisibilityRecorder : public Behaviour {
public:
    void OnBecameVisible() override { events += "+"; }
    void OnBecameInvisible() override { events += "-"; }
    std::string events;
};

TEST_F(RendererTest, VisibilityHooksRunWithoutDrawing) {
    SpriteRenderer& square = AddSquare(kRed, {0, 0, 0});
    auto& recorder = square.gameObject().AddComponent<VisibilityRecorder>();
    Frame(false);
    // The second frame shows that the hook runs on a change, not once per frame.
    Frame(false);
    EXPECT_EQ(recorder.events, "+");
    square.transform().SetPosition({2.4f, 0, 0});  // still overlapping the 4-unit-wide view
    Frame(false);
    EXPECT_EQ(recorder.events, "+");
    // The square's left edge is now at 2.1, past the view's edge at 2; at 2.4 it was 1.9.
    square.transform().SetPosition({2.6f, 0, 0});
    Frame(false);
    Frame(false);
    EXPECT_EQ(recorder.events, "+-");
    square.transform().SetPosition({0, 0, 0});
    Frame(false);
    square.SetEnabled(false);
    Frame(false);
    EXPECT_EQ(recorder.events, "+-+-") << "a disabled renderer is not visible";
    EXPECT_EQ(renderer.stats().drawCalls, 0);
    EXPECT_EQ(PixelAt(32, 16), (Rgb{0, 0, 0})) << "nothing was rasterised";
}

TEST_F(RendererTest, ScreenshotToAMissingFolderFailsWithALogLine) {
    Frame();
    LogCapture log;
    EXPECT_FALSE(renderer.SaveScreenshot("/nonexistent-folder/shot.png"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("/nonexistent-folder/shot.png"), std::string::npos);
}

TEST_F(RendererTest, ScreenSpaceQuadsUseBottomLeftPixels) {
    Frame();
    // The render phase by hand: the quads under test are drawn where canvases would be.
    renderer.BeginFrame();
    renderer.RenderCameras(scene, true);
    renderer.DrawQuad(nullptr, {}, QuadFromRect({0, 0, 8, 4}), kGreen);
    const Rect clip{0, 0, 4, 32};
    renderer.SetClipRect(&clip);
    // The quad spans the whole width, but the clip keeps only x 0 to 3: pixel 1 turns red, pixel
    // 10 does not.
    renderer.DrawQuad(nullptr, {}, QuadFromRect({0, 28, 64, 4}), kRed);
    renderer.SetClipRect(nullptr);
    renderer.EndFrame(true);
    EXPECT_EQ(PixelAt(1, 1), ToRgb(kGreen));
    EXPECT_EQ(PixelAt(12, 1), ToRgb(kBackground));
    EXPECT_EQ(PixelAt(1, 30), ToRgb(kRed));
    EXPECT_EQ(PixelAt(10, 30), ToRgb(kBackground)) << "clipped";
}

TEST(RendererWindowTest, NoDisplayGivesAReadableError) {
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    // The text is copied because setenv may invalidate the pointer from getenv; afterwards the
    // pointer only tells unset from empty. The variable belongs to the whole process, so it must
    // be put back for later tests.
    const std::string saved = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    Renderer renderer;
    std::string error;
    EXPECT_FALSE(renderer.Initialize({.headless = false}, error));
    EXPECT_NE(error.find("cannot open a window"), std::string::npos) << error;
    EXPECT_NE(error.find("--headless"), std::string::npos) << error;
    EXPECT_FALSE(renderer.initialized());
    if (previous) {
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
}

}  // namespace
}  // namespace eng
