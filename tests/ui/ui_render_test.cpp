/*
 * Builds small UI scenes, draws them on a headless renderer and checks the outcome. The fixture
 * joins renderer, resources, clock and scene under one canvas, and its helpers add elements in
 * canvas units. A test sets up widgets, steps a frame, then either reads pixels back from a saved
 * screenshot or asks the renderer's counters and the text components for their results. Widget
 * changes are checked only after another frame has been drawn, so the order is change, draw,
 * inspect.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/registration.h"
#include "engine/render/renderer.h"
#include "engine/render/text_rasterizer.h"
#include "engine/render/sdl_handles.h"
#include "engine/resources/resources.h"
#include "engine/runtime/frame_phases.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/mask.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tests/support/test_output.h"

namespace eng {
namespace {

// Found from the path the compiler was given for this source, so the source tree must still be in
// place when the tests run.
std::filesystem::path DataFolder() {
    return std::filesystem::path(__FILE__).parent_path() / "data";
}

struct Pixels {
    SurfacePtr surface;
    // Takes y counted upwards from the bottom, as canvas coordinates are, while surface rows run
    // downwards: with a height of 540, yUp 0 reads row 539. Coordinates are not range-checked, so
    // callers must stay inside the picture and must have a non-null surface.
    Color At(int x, int yUp) const {
        const int y = surface->h - 1 - yUp;
        // Rows are stepped by pitch, in bytes, because a surface may pad its rows beyond width
        // times pixel size.
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        Uint32 value = 0;
        std::memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
        Uint8 r, g, b, a;
        SDL_GetRGBA(value, surface->format, &r, &g, &b, &a);
        return Color::FromBytes(r, g, b, a);
    }
};

// Alpha is ignored. The default tolerance of 0.06 lets each channel differ by about 15 of 255
// levels, which absorbs rounding and slight blending.
bool Near(Color a, Color b, float tolerance = 0.06f) {
    return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance && std::fabs(a.b - b.b) < tolerance;
}

// A headless 960 x 540 screen unless told: canvases scale the 1920 x 1080 reference by one half.
class UIRenderTest : public ::testing::Test {
protected:
    explicit UIRenderTest(int width = 960, int height = 540) : width_(width), height_(height) {}

    // A failed assertion or a skip returns from here early and leaves canvas null; GoogleTest then
    // does not run the test body, so tests may use canvas unchecked.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(renderer.Initialize({.headless = true, .width = width_, .height = height_}, error)) << error;
        if (!renderer.font()) GTEST_SKIP() << "no font with Chinese glyphs installed";
        RegisterRenderLoaders(resources, renderer);
        scene.Provide(&renderer);
        canvas = &scene.CreateObject("Canvas").AddComponent<Canvas>();
        // 1 fits the reference by height alone: 540 / 1080 gives the scale of 0.5 that the pixel
        // checks count on.
        canvas->matchWidthOrHeight = 1;
    }

    // Each call moves the clock on by a sixtieth of a second, so tests can reach a moment in time
    // by counting frames.
    void DrawFrame() { RunFrame(scene, time, 1.0f / 60, {.renderer = &renderer}, true); }
    // Goes through the saved file, so the picture checked is the one a person can open. Converting
    // to ARGB8888 gives At one known layout whatever the image loader returned. The expectations
    // here do not stop the test, so callers assert that the surface is non-null before sampling.
    Pixels Shoot(const std::string& name) {
        const std::filesystem::path file = vs::testing::TestOutputFile(name);
        EXPECT_TRUE(renderer.SaveScreenshot(file.string()));
        std::cout << "[ picture  ] " << file.string() << "\n";
        SurfacePtr loaded(IMG_Load(file.string().c_str()));
        EXPECT_NE(loaded, nullptr);
        return {SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0))};
    }

    // Position and size are in canvas units relative to the parent. The scene owns the object; the
    // reference is only borrowed. Callers that go on to call Stretch pass a zero size, so the
    // element matches its parent exactly.
    RectTransform& Element(const std::string& name, Transform& parent, Vec2 position, Vec2 size) {
        RectTransform& rt = scene.CreateObject(name, &parent).AddComponent<RectTransform>();
        rt.SetAnchoredPosition(position);
        rt.SetSizeDelta(size);
        return rt;
    }
    // With sliced false no sprite is set and the image is a plain rectangle of its colour.
    Image& Panel(const std::string& name, Transform& parent, Vec2 position, Vec2 size, Color color,
                 bool sliced = true) {
        Image& image = Element(name, parent, position, size).gameObject().AddComponent<Image>();
        image.color = color;
        if (sliced) {
            image.sprite = resources.Load<Sprite>("panel");
            image.type = ImageType::Sliced;
        }
        return image;
    }
    Text& Label(const std::string& name, Transform& parent, Vec2 position, Vec2 size, std::string text, int fontSize,
                TextAnchor alignment = TextAnchor::MiddleCenter) {
        Text& label = Element(name, parent, position, size).gameObject().AddComponent<Text>();
        label.SetText(std::move(text));
        label.fontSize = fontSize;
        label.alignment = alignment;
        label.color = Color::FromBytes(43, 33, 64);
        return label;
    }

    int width_, height_;
    // Members are destroyed in reverse order, so the renderer outlives the resources whose loaders
    // were given it and the scene that holds its address. Keep it declared ahead of both; time
    // likewise has to precede scene.
    Renderer renderer;
    Resources resources{{DataFolder()}};
    Time time;
    Scene scene{time};
    Canvas* canvas = nullptr;
};

// Any two of these colours differ by more than Near's tolerance in at least one channel, so a
// sample cannot match the wrong one. kFill and kTrack, for instance, are 90 levels of green apart.
constexpr Color kBackdrop = Color::FromBytes(167, 236, 255);
constexpr Color kPanel = Color::FromBytes(255, 244, 214);
constexpr Color kButton = Color::FromBytes(255, 170, 60);
constexpr Color kFill = Color::FromBytes(90, 200, 110);
constexpr Color kTrack = Color::FromBytes(120, 110, 140);
constexpr Color kRow = Color::FromBytes(230, 90, 90);

TEST_F(UIRenderTest, SettingsPanelDrawsWidgetsTextAndClipping) {
    Transform& root = canvas->transform();
    Image& backdrop = Panel("Backdrop", root, {}, {0, 0}, kBackdrop, false);
    backdrop.rectTransform().Stretch();
    // Centred on the canvas, so positions given to its direct children are also canvas positions,
    // and the samples below can use them unchanged. It spans x -700 to 700 and y -450 to 450,
    // which leaves (-850, 500) on the backdrop.
    Image& panel = Panel("Panel", root, {0, 0}, {1400, 900}, kPanel);
    Transform& p = panel.transform();

    Text& title = Label("Title", p, {0, 360}, {1200, 120}, "设置 Settings", 72);
    title.outline = true;
    title.outlineColor = Color::White();
    title.outlineWidth = 4;
    title.shadow = true;

    Image& buttonImage = Panel("Start", p, {-380, -330}, {420, 140}, kButton);
    buttonImage.gameObject().AddComponent<Button>();
    Label("Label", buttonImage.transform(), {}, {400, 120}, "开始 Start", 56);

    Image& track = Panel("Volume", p, {-250, 180}, {700, 40}, kTrack, false);
    Slider& slider = track.gameObject().AddComponent<Slider>();
    RectTransform& fill = Panel("Fill", track.transform(), {}, {0, 0}, kFill, false).rectTransform();
    fill.Stretch();
    RectTransform& handleArea = Element("Handle Area", track.transform(), {}, {0, 0});
    handleArea.Stretch();
    Image& handle = Panel("Handle", handleArea.transform(), {}, {90, 90}, Color::White());
    slider.fillRect = &fill;
    slider.handleRect = &handle.rectTransform();
    // The track runs from x -600 to 100, so 0.6 puts the boundary at -600 + 0.6 × 700 = -180. The
    // samples at -500 and -50 lie on either side, clear of the 90-unit handle.
    slider.SetValue(0.6f);
    Label("Volume Label", p, {400, 180}, {400, 100}, "音量 Volume", 48, TextAnchor::MiddleLeft);

    Image& box = Panel("Music", p, {-550, 40}, {110, 110}, Color::White());
    Toggle& toggle = box.gameObject().AddComponent<Toggle>();
    Image& check = Element("Check", box.transform(), {0, 5}, {90, 90}).gameObject().AddComponent<Image>();
    check.sprite = resources.Load<Sprite>("check");
    toggle.graphic = &check;
    toggle.SetIsOn(true);
    Label("Music Label", p, {-180, 40}, {600, 100}, "音乐 Music", 48, TextAnchor::MiddleLeft);

    Image& ring = Panel("Countdown", p, {480, -20}, {200, 200}, kFill, false);
    ring.type = ImageType::Filled;
    ring.fillMethod = FillMethod::Radial360;
    ring.fillOrigin = 2;
    // The fill starts at the top and runs clockwise for 0.7 × 360 = 252 degrees. The sample at
    // (420, 20) is 60 left of and 40 above the centre, at about 304 degrees, and so falls in the
    // gap.
    ring.fillAmount = 0.7f;

    Image& viewport = Panel("Viewport", p, {250, -330}, {500, 140}, kTrack, false);
    viewport.gameObject().AddComponent<Mask>();
    // The viewport covers y -400 to -260 and this row, centred at -330 + 60 = -270, covers -330 to
    // -210. Its upper part therefore sticks out: y -300 must show the row, while y -230 must show
    // the panel because the mask cut the row off.
    Panel("Row", viewport.transform(), {0, 60}, {460, 120}, kRow, false);
    Label("Tip", viewport.transform(), {0, -40}, {480, 100}, "长长的说明文字会自动换行 and long English words wrap too",
          30, TextAnchor::UpperLeft);

    DrawFrame();
    const Pixels shot = Shoot("vineswing_ui_panel.png");
    ASSERT_NE(shot.surface, nullptr);
    // Canvas units are half pixels here; the screen centre is (480, 270).
    auto at = [&](Vec2 canvasUnits) {
        // For example (-500, -300) becomes pixel (230, 120).
        return shot.At(static_cast<int>(480 + canvasUnits.x / 2), static_cast<int>(270 + canvasUnits.y / 2));
    };
    EXPECT_TRUE(Near(at({-850, 500}), kBackdrop));
    EXPECT_TRUE(Near(at({-500, -300}), kButton)) << "button body";
    EXPECT_TRUE(Near(at({-500, 180}), kFill)) << "slider fill below the value";
    EXPECT_TRUE(Near(at({-50, 180}), kTrack)) << "slider track past the value";
    EXPECT_TRUE(Near(at({480, 60}), kFill)) << "ring filled part";
    EXPECT_FALSE(Near(at({420, 20}), kFill)) << "ring empty part (the last 30% before the top)";
    // The row is clipped to the viewport: red inside it, panel colour above it.
    EXPECT_TRUE(Near(at({250, -300}), kRow));
    EXPECT_TRUE(Near(at({250, -230}), kPanel));

    // Counts distinct colours along the title's middle row, at 150 points. Flat panel would add a
    // single entry; dark glyphs, white outline and their blended edges add several. This avoids
    // depending on the glyph shapes of whichever font is installed.
    std::set<std::uint32_t> titleColours;
    for (int x = 330; x < 630; x += 2) {
        const Color c = at({static_cast<float>((x - 480) * 2), 360});
        titleColours.insert(static_cast<std::uint32_t>(c.r * 255) << 16 | static_cast<std::uint32_t>(c.g * 255) << 8 |
                            static_cast<std::uint32_t>(c.b * 255));
    }
    EXPECT_GT(titleColours.size(), 4u) << "the title's glyphs reach the picture";
}

TEST_F(UIRenderTest, FadedOutGroupsDrawNothing) {
    Image& panel = Panel("Panel", canvas->transform(), {}, {400, 400}, kButton, false);
    CanvasGroup& group = panel.gameObject().AddComponent<CanvasGroup>();
    group.alpha = 0;
    DrawFrame();
    // The panel is the only thing to draw, so zero shows that a fully faded group is left out, not
    // drawn transparently. The second half proves the same scene does draw once alpha is back at
    // 1.
    EXPECT_EQ(renderer.stats().triangles, 0);
    group.alpha = 1;
    DrawFrame();
    EXPECT_GT(renderer.stats().triangles, 0);
}

TEST_F(UIRenderTest, ImageMaterialDrawsThroughItsShader) {
    int calls = 0;
    std::size_t quads = 0;
    // The handler only records what it is given and draws nothing. It refers to this test's
    // locals, so no frame may be drawn after they are gone.
    renderer.shaders().Register("Probe", [&](const ShaderInput& input, DrawContext&) {
        ++calls;
        quads = input.quads.size();
    });
    Image& plain = Panel("Plain", canvas->transform(), {-300, 0}, {300, 200}, kButton);
    Image& special = Panel("Special", canvas->transform(), {300, 0}, {300, 200}, kButton);
    // Asking for material() gives this image a material of its own. The plain image shares sprite
    // and colour but must not reach the probe, hence one call and a still-null shared material.
    special.material().SetShader("Probe");
    DrawFrame();
    EXPECT_EQ(calls, 1);
    // Slicing cuts the sprite into three columns by three rows: four corners, four edges and the
    // centre.
    EXPECT_EQ(quads, 9u) << "the sliced pieces";
    EXPECT_EQ(plain.sharedMaterial(), nullptr) << "the copy belongs to one image";
}

class UITextTest : public UIRenderTest {};

TEST_F(UITextTest, RasterisesOnlyWhenSomethingChanged) {
    Text& label = Label("Label", canvas->transform(), {}, {800, 200}, "第 3 名 Third", 40);
    DrawFrame();
    DrawFrame();
    const std::string first = label.laidOutText();
    EXPECT_EQ(first, "第 3 名 Third");
    // Measured before any change, as the baseline for both checks: one more character must widen
    // the text, and half the font size must lower it.
    const Vec2 size = label.PreferredSize();
    label.SetText("第 3 名 Third!");
    DrawFrame();
    EXPECT_GT(label.PreferredSize().x, size.x);
    label.fontSize = 20;
    DrawFrame();
    EXPECT_LT(label.PreferredSize().y, size.y);
}

TEST_F(UITextTest, WrapsAtTheRectangleWidth) {
    Text& english = Label("English", canvas->transform(), {}, {260, 400}, "the quick brown fox jumps", 40);
    Text& chinese = Label("Chinese", canvas->transform(), {}, {170, 400}, "风度翩翩的少年", 40);
    DrawFrame();
    EXPECT_NE(english.laidOutText().find('\n'), std::string::npos);
    EXPECT_EQ(english.laidOutText().find(" \n"), std::string::npos) << "no trailing spaces";
    std::string joined = chinese.laidOutText();
    // The Chinese text has no spaces, so lines may break between any two characters. With the
    // breaks removed the source must come back whole, which shows that wrapping neither drops nor
    // repeats a character.
    std::erase(joined, '\n');
    EXPECT_EQ(joined, "风度翩翩的少年");
    EXPECT_NE(chinese.laidOutText().find('\n'), std::string::npos);
    english.wrap = false;
    DrawFrame();
    EXPECT_EQ(english.laidOutText(), "the quick brown fox jumps");
}

TEST_F(UITextTest, BestFitShrinksLongTextIntoItsBox) {
    Text& label = Label("Label", canvas->transform(), {}, {300, 100}, "A much longer caption 很长", 60);
    label.bestFit = true;
    label.wrap = false;
    label.minSize = 10;
    label.maxSize = 60;
    DrawFrame();
    EXPECT_LT(label.resolvedFontSize(), 60);
    EXPECT_GE(label.resolvedFontSize(), 10);
    // The extra half unit allows for rounding in the measured width.
    EXPECT_LE(label.PreferredSize().x, 300.5f);
    // Short text must return to maxSize, so the fit has to be worked out afresh and not carried on
    // from the smaller size found before.
    label.SetText("Hi");
    DrawFrame();
    EXPECT_EQ(label.resolvedFontSize(), 60);
}

// A name field on the full reference screen, its Chinese text with the caret moved into it.
class UINameFieldTest : public UIRenderTest {
protected:
    // At the full reference size the scale is 1, so canvas units equal pixels and the label's font
    // size of 56 can be passed straight to MeasureText.
    UINameFieldTest() : UIRenderTest(1920, 1080) {}
};

TEST_F(UINameFieldTest, TheCaretBlinksAfterTheCharactersBeforeIt) {
    Image& backdrop = Panel("Backdrop", canvas->transform(), {}, {0, 0}, kBackdrop, false);
    backdrop.rectTransform().Stretch();
    Image& box = Panel("Name", canvas->transform(), {0, 0}, {900, 130}, Color::White());
    InputField& field = box.gameObject().AddComponent<InputField>();
    Text& label = Label("Text", box.transform(), {0, 0}, {840, 110}, "", 56, TextAnchor::MiddleLeft);
    label.wrap = false;
    field.textComponent = &label;
    // Seven characters: with the caret at the end, three presses of the left key leave it after
    // the fourth.
    field.SetText("风度翩翩荡秋千");
    field.ActivateInputField();
    SDL_Event left{};
    left.type = SDL_KEYDOWN;
    left.key.keysym.sym = SDLK_LEFT;
    for (int i = 0; i < 3; ++i) field.OnSdlEvent(left);

    DrawFrame();
    const Pixels on = Shoot("input_field/name_field_zh.png");
    // Past half a second the caret is off.
    for (int i = 0; i < 35; ++i) DrawFrame();
    // The first picture is taken after 1 frame and this one after 36, at 36 / 60 = 0.6 seconds.
    // Nothing else in the scene changes, so the pixels that differ between the two are the caret.
    const Pixels off = Shoot("input_field/name_field_zh_caret_off.png");
    ASSERT_NE(on.surface, nullptr);
    ASSERT_NE(off.surface, nullptr);

    const Rect line = label.rectTransform().ScreenBounds();
    // The box starts inside out, so the first differing pixel sets all four sides. If right0 is
    // still -1 after the scan, the pictures were alike.
    int left0 = width_, right0 = -1, bottom = height_, top = -1;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (Near(on.At(x, y), off.At(x, y))) continue;
            left0 = std::min(left0, x);
            right0 = std::max(right0, x);
            bottom = std::min(bottom, y);
            top = std::max(top, y);
        }
    }
    ASSERT_GE(right0, 0) << "the caret blinks";
    // Both ends are inclusive, so a difference of 4 allows up to five pixel columns.
    EXPECT_LE(right0 - left0, 4) << "one thin bar";
    // The label is left-aligned, so its text starts at line.x and the caret belongs one measured
    // prefix further right.
    const float after = line.x + MeasureText(*renderer.font(), "风度翩翩", {.pixelSize = 56}).x;
    EXPECT_NEAR((left0 + right0) / 2.0f, after, 2.0f) << "after the fourth character";
    EXPECT_GE(top - bottom, 48) << "as tall as the line";
    // The bounds use the same upward y as At, so line.y is the lower edge and the caret must stay
    // between it and line.y + line.height.
    EXPECT_GE(bottom, line.y);
    EXPECT_LE(top, line.y + line.height);
}

}  // namespace
}  // namespace eng
