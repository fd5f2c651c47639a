/*
 * Loads sprites, textures and materials from a test data folder, and builds render components from
 * JSON templates. SetUp registers the asset loaders and component types, which has to happen
 * before a test calls Load or Compile. Asset tests read the loaded fields or draw a frame and
 * sample its pixels; template tests compile a tree, instantiate it into the scene and read the
 * components back. Captured log lines show which problems are reported, and how often.
 */
#include <gtest/gtest.h>

#include "engine/core/layers.h"
#include "engine/render/line_renderer.h"
#include "engine/render/registration.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "tests/render/render_test_support.h"

namespace eng {
namespace {

using render_test::DataFolder;
using render_test::HeadlessRenderTest;
using render_test::LogCapture;
using render_test::Rgb;

class RenderLoaderTest : public HeadlessRenderTest {
protected:
    void SetUp() override {
        // The base fixture goes first, since the registration below uses its renderer.
        HeadlessRenderTest::SetUp();
        RegisterRenderLoaders(resources, renderer);
        RegisterRenderComponents(resources.components());
    }
    Resources resources{{DataFolder()}};
};

TEST_F(RenderLoaderTest, SvgIsRasterisedAtTwoHundredPixelsPerUnitWithItsSidecar) {
    auto sprite = resources.Load<Sprite>("two_tone");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture()->size(), (Vec2{200, 100})) << "a 100 x 50 viewBox";
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 200);
    // 200 x 100 pixels at 200 per unit. Each user unit of the viewBox therefore covers two pixels,
    // and the border below is scaled by the same factor.
    EXPECT_EQ(sprite->worldSize(), (Vec2{1, 0.5f}));
    EXPECT_EQ(sprite->pivot(), (Vec2{0.25f, 0}));
    EXPECT_EQ(sprite->border(), (Vec4{20, 10, 40, 30})) << "user units become pixels";
    EXPECT_EQ(resources.Load<Sprite>("two_tone"), sprite) << "cached";
    EXPECT_EQ(resources.Load<Texture>("two_tone").get(), sprite->texture()) << "one texture per file";
}

TEST_F(RenderLoaderTest, LoadedSpriteDrawsUprightAtItsPivot) {
    auto& renderer2d = scene.CreateObject("s").AddComponent<SpriteRenderer>();
    renderer2d.SetSprite(resources.Load<Sprite>("two_tone"));
    // Doubles the sprite from 1 x 0.5 to 2 x 1 units, which puts its middle at x = 0.5 and the two
    // colour samples on either side of it.
    renderer2d.transform().SetLocalScale({2, 2, 1});
    Frame();
    // Pivot a quarter in from the left, at the bottom: the sprite spans x -0.5..1.5, y 0..1.
    EXPECT_EQ(PixelAtWorld({-0.3f, 0.5f}), (Rgb{224, 48, 32}));
    EXPECT_EQ(PixelAtWorld({1.3f, 0.5f}), (Rgb{32, 80, 224}));
    // Just below the bottom edge: a sprite hung from its centre or its top would cover this point.
    EXPECT_EQ(PixelAtWorld({0.5f, -0.2f}), render_test::ToRgb(kBackground));
}

TEST_F(RenderLoaderTest, PngUsesItsPixelsAtOneHundredPerUnit) {
    auto sprite = resources.Load<Sprite>("two_tone_png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture()->size(), (Vec2{4, 2}));
    // 4 / 100 and 2 / 100; an image made of pixels gets half the density of an SVG.
    EXPECT_EQ(sprite->worldSize(), (Vec2{0.04f, 0.02f}));
    EXPECT_EQ(sprite->pivot(), (Vec2{0.5f, 0.5f}));
}

TEST_F(RenderLoaderTest, MissingSpriteIsNullWithOneLogLine) {
    LogCapture log;
    EXPECT_EQ(resources.Load<Sprite>("Sprites/nowhere/tree"), nullptr);
    // The failure has to be remembered along with its report, or this second load would add
    // another line.
    EXPECT_EQ(resources.Load<Sprite>("Sprites/nowhere/tree"), nullptr);
    ASSERT_EQ(log.lines().size(), 1u) << log.Text();
    EXPECT_NE(log.lines()[0].find("Sprites/nowhere/tree"), std::string::npos);
}

TEST_F(RenderLoaderTest, BrokenSidecarKeepsDefaultsWithOneLogLine) {
    LogCapture log;
    auto sprite = resources.Load<Sprite>("broken");
    // A bad sidecar does not cost the sprite: the image still loads, with its pivot at the centre.
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->pivot(), (Vec2{0.5f, 0.5f}));
    ASSERT_EQ(log.lines().size(), 1u) << log.Text();
    EXPECT_NE(log.lines()[0].find("broken.sprite.json"), std::string::npos);
}

TEST_F(RenderLoaderTest, MaterialAssetReadsShaderParametersAndTextures) {
    auto material = resources.Load<Material>("rope");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->shader(), "TestRope");
    EXPECT_FLOAT_EQ(material->GetFloat("_HeadRange"), 0.25f);
    // x is the number of repeats along the line and z the offset where they start.
    EXPECT_EQ(material->GetTextureST("_BodyTex"), (Vec4{3, 1, 0, 0}));
    ASSERT_NE(material->GetTexture("_BodyTex"), nullptr);
    EXPECT_EQ(material->GetTexture("_BodyTex")->size(), (Vec2{200, 100}));
    EXPECT_NE(material->GetTexture("_HeadTex"), nullptr);
}

TEST_F(RenderLoaderTest, TemplatesFillRenderComponents) {
    // The tree mixes the notations a template may use: colours as a hex string or as numbers,
    // layers and enum values by name, sprite and material by resource name, and positions with two
    // or three numbers.
    const nlohmann::json tree = nlohmann::json::parse(R"({
        "name": "Thing",
        "components": [
            {"type": "Camera", "orthographicSize": 2.85, "backgroundColor": "#a7ecff", "clearFlags": "DepthOnly",
             "depth": 2, "cullingMask": ["Default", "UI"], "rect": [0, 0, 0.5, 1]},
            {"type": "SpriteRenderer", "sprite": "two_tone", "color": [1, 0, 0, 0.5], "flipX": true,
             "drawMode": "Sliced", "size": [3, 1], "sortingLayerName": "Foreground", "sortingOrder": 4,
             "material": "rope"},
            {"type": "LineRenderer", "positions": [[0, 0], [1, 2, 3]], "startWidth": 0.2, "endWidth": 0.4,
             "textureMode": "Tile", "useWorldSpace": false},
            {"type": "TextMesh", "text": "忍者", "fontSize": 40, "alignment": "Right", "anchor": [0.5, 0],
             "outlineWidth": 2, "outlineColor": "#000000"}
        ]})");
    LogCapture log;
    // Compile gets the resources and turns the tree into a template; Instantiate then makes the
    // object from that template in the scene.
    auto compiled = Template::Compile(tree, "render-test", resources);
    ASSERT_NE(compiled, nullptr);
    GameObject* object = Instantiate(scene, *compiled, nullptr, {});
    ASSERT_NE(object, nullptr);
    // Also the only check here on depth, startWidth, anchor and outlineColor, which are not
    // compared below.
    EXPECT_TRUE(log.lines().empty()) << log.Text();

    const auto* cam = object->GetComponent<Camera>();
    ASSERT_NE(cam, nullptr);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 2.85f);
    // Pairs of hex digits: a7 = 167, ec = 236, ff = 255.
    EXPECT_EQ(render_test::ToRgb(cam->backgroundColor), (Rgb{167, 236, 255}));
    EXPECT_EQ(cam->clearFlags, CameraClearFlags::DepthOnly);
    // Default is layer 0 and UI layer 5, so the mask is 1 + 32 = 33.
    EXPECT_EQ(cam->cullingMask, (1 << 0) | (1 << 5));
    EXPECT_EQ(cam->rect, (Rect{0, 0, 0.5f, 1}));

    const auto* sprite = object->GetComponent<SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    // Compares pointers: the name in the template leads to the same cached sprite as a direct
    // load.
    EXPECT_EQ(sprite->sprite(), resources.Load<Sprite>("two_tone"));
    EXPECT_EQ(sprite->color, (Color{1, 0, 0, 0.5f}));
    EXPECT_TRUE(sprite->flipX());
    EXPECT_EQ(sprite->drawMode(), SpriteDrawMode::Sliced);
    EXPECT_EQ(sprite->size(), (Vec2{3, 1}));
    EXPECT_EQ(sprite->sortingLayerName(), "Foreground");
    EXPECT_EQ(sprite->sortingOrder, 4);
    EXPECT_EQ(sprite->sharedMaterial().shader(), "TestRope");

    const auto* line = object->GetComponent<LineRenderer>();
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->positions.size(), 2u);
    EXPECT_EQ(line->positions[1], (Vec3{1, 2, 3}));
    EXPECT_FLOAT_EQ(line->endWidth, 0.4f);
    EXPECT_EQ(line->textureMode, LineTextureMode::Tile);
    EXPECT_FALSE(line->useWorldSpace);

    const auto* text = object->GetComponent<TextMesh>();
    ASSERT_NE(text, nullptr);
    // Characters outside ASCII must come through the JSON unchanged.
    EXPECT_EQ(text->text, "忍者");
    EXPECT_EQ(text->fontSize, 40);
    EXPECT_EQ(text->alignment, TextAlignment::Right);
    EXPECT_EQ(text->outlineWidth, 2);
}

TEST_F(RenderLoaderTest, BadTemplateFieldsKeepDefaultsAndAreReported) {
    // Three fields are bad, each in its own way: Tiled is not accepted as a sprite draw mode,
    // sortingOrder gets text instead of a number, and the layer name is unknown. The components
    // are created all the same.
    const nlohmann::json tree = nlohmann::json::parse(R"({"components": [
        {"type": "SpriteRenderer", "drawMode": "Tiled", "sortingOrder": "front"},
        {"type": "Camera", "cullingMask": ["NoSuchLayer"]}]})");
    LogCapture log;
    auto compiled = Template::Compile(tree, "bad-fields", resources);
    GameObject* object = Instantiate(scene, *compiled, nullptr, {});
    EXPECT_EQ(object->GetComponent<SpriteRenderer>()->drawMode(), SpriteDrawMode::Simple);
    EXPECT_EQ(object->GetComponent<SpriteRenderer>()->sortingOrder, 0);
    // The unknown name leaves the full mask, not an empty one, so the camera does not go blind
    // over a typing error.
    EXPECT_EQ(object->GetComponent<Camera>()->cullingMask, Layers::kAllLayers);
    // One line for each bad field.
    EXPECT_EQ(log.lines().size(), 3u) << log.Text();
}

}  // namespace
}  // namespace eng
