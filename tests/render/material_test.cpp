/*
 * Checks how a material stores named parameters and how sprite renderers share or copy one. The
 * first two tests use a bare Material: setters write under a name, getters read it back or return
 * a fallback. The other two place SpriteRenderers in a scene, where sharedMaterial() reads the
 * current material and material() gives a renderer its own copy to change, so edits through one
 * renderer must not reach the asset or another renderer.
 */
#include "engine/render/material.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"

namespace eng {
namespace {

TEST(RenderMaterialTest, ParametersReadBackOrGiveTheFallback) {
    Material m("Rope");
    EXPECT_EQ(m.shader(), "Rope");
    EXPECT_FLOAT_EQ(m.GetFloat("_HeadRange", 0.5f), 0.5f);
    EXPECT_FALSE(m.HasFloat("_HeadRange"));
    m.SetFloat("_HeadRange", 0.2f);
    // Setting the same name twice overwrites, so the later 0.3 is what reads back.
    m.SetFloat("_HeadRange", 0.3f);
    EXPECT_FLOAT_EQ(m.GetFloat("_HeadRange"), 0.3f);
    m.SetColor("_Color", {1, 0, 0, 1});
    EXPECT_EQ(m.color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(m.GetColor("_Other"), Color::White());
    EXPECT_EQ(m.GetTexture("_MainTex"), nullptr);
}

TEST(RenderMaterialTest, TextureSTIsTheVectorNamedAfterTheTexture) {
    Material m;
    EXPECT_EQ(m.GetTextureST("_BodyTex"), (Vec4{1, 1, 0, 0}));
    m.SetVector("_BodyTex_ST", {4, 1, 0.5f, 0});
    EXPECT_EQ(m.GetTextureST("_BodyTex"), (Vec4{4, 1, 0.5f, 0}));
    // Scale sits in x and y, offset in z and w. Setting the offset replaces only the last two, so
    // the scale 4, 1 written above survives.
    m.SetTextureOffset("_BodyTex", {0.25f, 0});
    EXPECT_EQ(m.GetVector("_BodyTex_ST"), (Vec4{4, 1, 0.25f, 0}));
    // No vector exists for this texture yet, so the offset half starts from the default 0, 0.
    m.SetTextureScale("_HeadTex", {2, 3});
    EXPECT_EQ(m.GetVector("_HeadTex_ST"), (Vec4{2, 3, 0, 0}));
    EXPECT_EQ(m.GetTextureST("_Body"), (Vec4{1, 1, 0, 0})) << "a prefix of another texture's name is not it";
}

TEST(RenderMaterialTest, RendererCopiesTheSharedMaterialBeforeChangingIt) {
    Time time;
    Scene scene(time);
    auto shared = std::make_shared<Material>("Rope");
    shared->SetFloat("_HeadRange", 0.1f);
    auto& first = scene.CreateObject("a").AddComponent<SpriteRenderer>();
    auto& second = scene.CreateObject("b").AddComponent<SpriteRenderer>();
    first.SetSharedMaterial(shared);
    second.SetSharedMaterial(shared);

    // The first call to material() makes the copy; sharedMaterial() on this renderer then returns
    // that copy, not the asset.
    first.material().SetFloat("_HeadRange", 0.9f);
    EXPECT_FLOAT_EQ(first.sharedMaterial().GetFloat("_HeadRange"), 0.9f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_HeadRange"), 0.1f) << "the asset is untouched";
    EXPECT_FLOAT_EQ(second.sharedMaterial().GetFloat("_HeadRange"), 0.1f);
    EXPECT_EQ(&first.material(), &first.material()) << "one copy, kept";
    EXPECT_EQ(first.sharedMaterial().shader(), "Rope");

    first.SetSharedMaterial(shared);
    EXPECT_FLOAT_EQ(first.sharedMaterial().GetFloat("_HeadRange"), 0.1f) << "a new shared material drops the copy";
}

TEST(RenderMaterialTest, RenderersWithoutAMaterialUseTheSpriteShader) {
    Time time;
    Scene scene(time);
    auto& renderer = scene.CreateObject("a").AddComponent<SpriteRenderer>();
    EXPECT_EQ(renderer.sharedMaterial().shader(), "Sprite");
    renderer.material().SetShader("Glow");
    // The change to Glow went into the first renderer's own copy, so the default that a new
    // renderer starts from is still Sprite.
    EXPECT_EQ(scene.CreateObject("b").AddComponent<SpriteRenderer>().sharedMaterial().shader(), "Sprite");
}

}  // namespace
}  // namespace eng
