/*
 * Fills cameras and renderers from the JSON fields of a template. Each loader hands the
 * component's current values to readers keyed by field name, so the component's own defaults stand
 * where the template says nothing. The helpers here report a value of the wrong shape through the
 * template context, and loading goes on with the next field. The sprite, line and text loaders
 * first run one shared reader for sorting and material.
 */
#include <string>
#include <utility>

#include "engine/core/layers.h"
#include "engine/render/camera.h"
#include "engine/render/json_numbers.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/registration.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/resources/json_fields.h"
#include "engine/resources/resources.h"

namespace eng {

namespace {
// This table and the three after it pair the spellings accepted in templates with their
// enumerators; ReadEnum does the lookup.
constexpr std::pair<std::string_view, CameraClearFlags> kClearFlags[] = {{"SolidColor", CameraClearFlags::SolidColor},
                                                                         {"DepthOnly", CameraClearFlags::DepthOnly}};
constexpr std::pair<std::string_view, SpriteDrawMode> kDrawModes[] = {{"Simple", SpriteDrawMode::Simple},
                                                                      {"Sliced", SpriteDrawMode::Sliced}};
constexpr std::pair<std::string_view, LineTextureMode> kTextureModes[] = {{"Stretch", LineTextureMode::Stretch},
                                                                          {"Tile", LineTextureMode::Tile}};
constexpr std::pair<std::string_view, TextAlignment> kAlignments[] = {
    {"Left", TextAlignment::Left}, {"Center", TextAlignment::Center}, {"Right", TextAlignment::Right}};

// An asset named by resource path; a missing one has been logged by its loader.
template <class T>
std::shared_ptr<T> ReadAsset(const nlohmann::json& fields, std::string_view key, TemplateContext& context) {
    // Null stands both for a path that was not read and for a load that failed. Callers in this
    // file treat the two alike and keep the asset the component already has.
    std::string path;
    if (!ReadString(fields, key, path, context)) return nullptr;
    return context.resources().Load<T>(path);
}

// [x, y, width, height].
void ReadRect(const nlohmann::json& fields, std::string_view key, Rect& out, const TemplateContext& context) {
    const nlohmann::json* value = FindField(fields, key);
    if (!value) return;
    // The numbers land in a local array first, so a bad list cannot leave out half written.
    float v[4];
    if (ConvertNumbers(*value, v)) {
        out = {v[0], v[1], v[2], v[3]};
    } else {
        ReportBadField(context, key, "[x, y, width, height]");
    }
}

// A bit mask as a number, or a list of layer names.
void ReadLayerMask(const nlohmann::json& fields, std::string_view key, int& out, const TemplateContext& context) {
    const nlohmann::json* value = FindField(fields, key);
    if (!value) return;
    // The numeric form is tried first and taken as the finished mask; names are looked at only
    // when that conversion fails.
    if (ConvertJson(*value, out)) return;
    if (value->is_array()) {
        int mask = 0;
        for (const nlohmann::json& name : *value) {
            // An entry that is not a string becomes -1 and so takes the same path as an unknown
            // name.
            const int layer = name.is_string() ? Layers::NameToLayer(name.get<std::string>()) : -1;
            // One bad entry rejects the whole list, so a mask built from only some of the names is
            // never applied.
            if (layer < 0) {
                ReportBadField(context, key, "a mask, or a list of known layer names");
                return;
            }
            // Each name sets the bit of its layer: layers 0 and 5 give 1 + 32 = 33. Repeating a
            // name changes nothing, and an empty list gives 0, with which a camera sees no layer.
            mask |= 1 << layer;
        }
        out = mask;
        return;
    }
    ReportBadField(context, key, "a mask, or a list of layer names");
}

// Replaces the points as a whole: they are collected aside and moved in only if every entry
// converts. An empty array is valid and clears the list.
void ReadPositions(const nlohmann::json& fields, std::vector<Vec3>& out, const TemplateContext& context) {
    const nlohmann::json* value = FindField(fields, "positions");
    if (!value) return;
    std::vector<Vec3> positions;
    bool ok = value->is_array();
    // emplace_back appends a point for ConvertJson to fill. Because ok is part of the loop
    // condition, the first entry that fails ends the loop.
    for (std::size_t i = 0; ok && i < value->size(); ++i) ok = ConvertJson((*value)[i], positions.emplace_back());
    if (ok) {
        out = std::move(positions);
    } else {
        ReportBadField(context, "positions", "a list of [x, y] or [x, y, z]");
    }
}

// Reads what the three renderer kinds have in common. The layer name and the material go through
// setters, and only when a value was obtained; sortingOrder is a plain field that is read in
// place.
void ReadRendererFields(Renderer2D& renderer, const nlohmann::json& fields, TemplateContext& context) {
    std::string layer;
    if (ReadString(fields, "sortingLayerName", layer, context)) renderer.SetSortingLayerName(std::move(layer));
    ReadInt(fields, "sortingOrder", renderer.sortingOrder, context);
    if (auto material = ReadAsset<Material>(fields, "material", context)) renderer.SetSharedMaterial(material);
}

// The camera's settings are public fields, so the readers write straight into them and no setter
// has to run afterwards.
void LoadCamera(Camera& camera, const nlohmann::json& fields, TemplateContext& context) {
    ReadFloat(fields, "orthographicSize", camera.orthographicSize, context);
    ReadColor(fields, "backgroundColor", camera.backgroundColor, context);
    ReadEnum(fields, "clearFlags", camera.clearFlags, kClearFlags, context);
    ReadFloat(fields, "depth", camera.depth, context);
    ReadLayerMask(fields, "cullingMask", camera.cullingMask, context);
    ReadRect(fields, "rect", camera.rect, context);
}

void LoadSpriteRenderer(SpriteRenderer& renderer, const nlohmann::json& fields, TemplateContext& context) {
    ReadRendererFields(renderer, fields, context);
    if (auto sprite = ReadAsset<Sprite>(fields, "sprite", context)) renderer.SetSprite(sprite);
    ReadColor(fields, "color", renderer.color, context);
    // These four properties sit behind setters, so their current values are copied out, offered to
    // the readers and handed back below. Starting from the current values matters: the setters run
    // whether or not the template names the field, and other starting values would overwrite the
    // defaults.
    bool flipX = renderer.flipX();
    bool flipY = renderer.flipY();
    SpriteDrawMode drawMode = renderer.drawMode();
    Vec2 size = renderer.size();
    ReadBool(fields, "flipX", flipX, context);
    ReadBool(fields, "flipY", flipY, context);
    ReadEnum(fields, "drawMode", drawMode, kDrawModes, context);
    ReadVec2(fields, "size", size, context);
    renderer.SetFlipX(flipX);
    renderer.SetFlipY(flipY);
    renderer.SetDrawMode(drawMode);
    renderer.SetSize(size);
}

void LoadLineRenderer(LineRenderer& renderer, const nlohmann::json& fields, TemplateContext& context) {
    ReadRendererFields(renderer, fields, context);
    ReadPositions(fields, renderer.positions, context);
    ReadBool(fields, "useWorldSpace", renderer.useWorldSpace, context);
    ReadFloat(fields, "startWidth", renderer.startWidth, context);
    ReadFloat(fields, "endWidth", renderer.endWidth, context);
    ReadColor(fields, "color", renderer.color, context);
    ReadEnum(fields, "textureMode", renderer.textureMode, kTextureModes, context);
}

// Apart from the shared renderer fields, these are public members read in place, as for the line
// renderer.
void LoadTextMesh(TextMesh& mesh, const nlohmann::json& fields, TemplateContext& context) {
    ReadRendererFields(mesh, fields, context);
    ReadString(fields, "text", mesh.text, context);
    ReadInt(fields, "fontSize", mesh.fontSize, context);
    ReadFloat(fields, "pixelsPerUnit", mesh.pixelsPerUnit, context);
    ReadColor(fields, "color", mesh.color, context);
    ReadEnum(fields, "alignment", mesh.alignment, kAlignments, context);
    ReadVec2(fields, "anchor", mesh.anchor, context);
    ReadBool(fields, "bold", mesh.bold, context);
    ReadInt(fields, "outlineWidth", mesh.outlineWidth, context);
    ReadColor(fields, "outlineColor", mesh.outlineColor, context);
}
}  // namespace

// Binds each component type to its template name and to the loader that fills it. A further render
// component needs a loader above and a line here.
void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Register<Camera>("Camera", LoadCamera);
    registry.Register<SpriteRenderer>("SpriteRenderer", LoadSpriteRenderer);
    registry.Register<LineRenderer>("LineRenderer", LoadLineRenderer);
    registry.Register<TextMesh>("TextMesh", LoadTextMesh);
}

}  // namespace eng
