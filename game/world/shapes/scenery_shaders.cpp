/*
 * Draws scenery sprites under the two shader names registered at the end. Both paths rebuild the
 * sprite's whole rectangle from its quads with FrameOf and pass it to DrawTiledOverlay, which cuts
 * and repeats a texture over it. One path lays masks over the normal picture, the other replaces
 * that picture.
 */
#include "game/world/shapes/scenery_shaders.h"

#include "engine/render/draw_context.h"
#include "engine/render/shader.h"
#include "game/world/shapes/sprite_frame.h"
#include "game/world/shapes/tiled_overlay.h"

namespace vs {

namespace {

struct MaskProperty {
    const char* texture;
    const char* color;
    const char* area;
    const char* fade;
};
constexpr MaskProperty kMasks[] = {
    {"_SpeckleMask", "_SpeckleMaskColor", "_SpeckleMaskArea", "_SpeckleMaskFade"},
    {"_CircleMask", "_CircleMaskColor", "_CircleMaskArea", "_CircleMaskFade"},
};

// The sprite goes first so that the masks lie over it in table order, and it still appears when
// the quads give no frame.
void DrawSpeckled(const eng::ShaderInput& in, eng::DrawContext& draw) {
    eng::DrawDefaultShader(in, draw);
    const auto frame = FrameOf(in.quads);
    if (!frame) return;
    const eng::Material& m = in.material;
    for (const MaskProperty& mask : kMasks) {
        const eng::Texture* texture = m.GetTexture(mask.texture);
        if (!texture) continue;
        DrawTiledOverlay(draw, *frame,
                         {.texture = texture,
                          .tile = {},
                          .st = m.GetTextureST(mask.texture),
                          .area = m.GetVector(mask.area, {0, 0, 1, 1}),
                          .fade = m.GetFloat(mask.fade),
                          .color = m.GetColor(mask.color) * in.color});
    }
}

// One repeat spans the sprite's own texture rectangle, so a vertical scale of 3 with no offset
// stacks three copies, cut at 1/3 and 2/3.
void DrawTiledSprite(const eng::ShaderInput& in, eng::DrawContext& draw) {
    const auto frame = FrameOf(in.quads);
    if (!frame || !in.texture) return;
    DrawTiledOverlay(draw, *frame,
                     {.texture = in.texture,
                      .tile = frame->uv,
                      .st = in.material.GetTextureST("_MainTex"),
                      .color = in.color * in.material.color()});
}

}  // namespace

void RegisterSceneryShaders(eng::ShaderRegistry& shaders) {
    shaders.Register("Speckle", DrawSpeckled);
    shaders.Register("Tiled", DrawTiledSprite);
}

}  // namespace vs
