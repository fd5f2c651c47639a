/*
 * Connects scenery and backdrop classes to the template files. RegisterWorldScenery pairs each
 * component name with a loader, and a loader copies JSON fields into a new component's public
 * members. The tree loaders build on one another, with LoadTree reading the part they share.
 * Problems in the data are reported through the TemplateContext, so one bad entry does not stop
 * the rest of a list.
 */
#include "game/world/shapes/world_scenery.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/resources/component_registry.h"
#include "engine/resources/json_fields.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "game/flow/template_fields.h"
#include "game/world/backgrounds/background_changer.h"
#include "game/world/backgrounds/background_movement.h"
#include "game/world/backgrounds/parallax_layer.h"
#include "game/world/backgrounds/preparation_display.h"
#include "game/world/backgrounds/sea_wave_movement.h"
#include "game/world/backgrounds/sky_drift.h"
#include "game/world/shapes/branched_tree_shape.h"
#include "game/world/shapes/cactus_shape.h"
#include "game/world/shapes/column_shape.h"
#include "game/world/shapes/guerite_shape.h"
#include "game/world/shapes/pillar_shape.h"
#include "game/world/shapes/poplar_shape.h"
#include "game/world/shapes/stone_shape.h"
#include "game/world/shapes/stump_shape.h"

namespace vs {

namespace {

using eng::TemplateContext;
using Json = nlohmann::json;

// fields[key]: a list of template paths; entries that do not load are reported and kept as null.
void ReadTemplates(const Json& fields, std::string_view key, std::vector<std::shared_ptr<eng::Template>>& out,
                   TemplateContext& context) {
    const Json* list = eng::FindField(fields, key);
    // An absent key is no error and leaves the list as it was.
    if (!list) return;
    if (!list->is_array()) {
        eng::ReportBadField(context, key, "a list of template paths");
        return;
    }
    // Cleared only once the field is known to be an array, so a field of the wrong type leaves the
    // earlier contents in place.
    out.clear();
    for (const Json& entry : *list) {
        std::string path;
        if (!eng::ConvertJson(entry, path)) {
            eng::ReportBadField(context, key, "a list of template paths");
            // An entry that is not a path gets no slot, unlike a path that fails to load. From
            // ["A", 5, "Missing"] the list becomes A and a null, two entries with two reports.
            continue;
        }
        auto loaded = context.resources().Load<eng::Template>(path);
        if (!loaded) context.Report("template \"" + path + "\" of field \"" + std::string(key) + "\" did not load");
        // Code that walks or picks from the list has to expect null entries.
        out.push_back(std::move(loaded));
    }
}

// Serves plain trees directly and is also called first by the loaders of the richer trees, so a
// field added here reaches all of them.
void LoadTree(TreeShape& s, const Json& f, TemplateContext& c) {
    eng::ReadObjectRef(f, "trunk", s.trunk, c);
    ReadTemplates(f, "treeTops", s.treeTops, c);
    eng::ReadColor(f, "treeTopColor", s.treeTopColor, c);
}

// A template because the birch and the pine share these field names; T must convert to TreeShape&
// for LoadTree and have the members branch, count, distance and trunkWidth.
template <class T>
void LoadBranchedTree(T& s, const Json& f, TemplateContext& c) {
    LoadTree(s, f, c);
    ReadTemplate(f, "branch", s.branch, c);
    eng::ReadInt(f, "count", s.count, c);
    eng::ReadFloat(f, "distance", s.distance, c);
    eng::ReadFloat(f, "trunkWidth", s.trunkWidth, c);
}

// The key "branchs" is spelled as the data files must spell it; correcting it only here would make
// existing lists go unread.
void LoadPoplar(PoplarShape& s, const Json& f, TemplateContext& c) {
    LoadTree(s, f, c);
    ReadTemplates(f, "branchs", s.branchs, c);
    ReadTemplate(f, "treeBar", s.treeBar, c);
    eng::ReadObjectRef(f, "barParent", s.barParent, c);
}

// The ranges are offsets from the original size, not factors: -0.2 and 0.3 let the stone become
// 0.8 to 1.3 times as wide.
void LoadStone(StoneShape& s, const Json& f, TemplateContext& c) {
    eng::ReadFloat(f, "xMinRange", s.xMinRange, c);
    eng::ReadFloat(f, "xMaxRange", s.xMaxRange, c);
    eng::ReadFloat(f, "yMinRange", s.yMinRange, c);
    eng::ReadFloat(f, "yMaxRange", s.yMaxRange, c);
}

// The scales are offsets too: CreateShape adds the draw to 1, so 0 means unchanged and 1 means
// double size.
void LoadStump(StumpShape& s, const Json& f, TemplateContext& c) {
    eng::ReadComponentRef<eng::SpriteRenderer>(f, "treeStump", s.treeStump, c);
    eng::ReadFloat(f, "minScale", s.minScale, c);
    eng::ReadFloat(f, "maxScale", s.maxScale, c);
}

// These are resource paths of templates, whereas the movement's backgrounds are references to
// components inside the same instance.
void LoadChanger(BackgroundChanger& b, const Json& f, TemplateContext& c) {
    ReadTemplate(f, "forest", b.forest, c);
    ReadTemplate(f, "cavern", b.cavern, c);
    ReadTemplate(f, "desert", b.desert, c);
}

// The three backgrounds are read as BackgroundChanger components, so each path has to lead to an
// object that carries one.
void LoadMovement(BackgroundMovement& m, const Json& f, TemplateContext& c) {
    eng::ReadFloat(f, "speed", m.speed, c);
    eng::ReadComponentRef<BackgroundChanger>(f, "leftBackground", m.leftBackground, c);
    eng::ReadComponentRef<BackgroundChanger>(f, "middleBackground", m.middleBackground, c);
    eng::ReadComponentRef<BackgroundChanger>(f, "rightBackground", m.rightBackground, c);
    eng::ReadFloat(f, "bgWidth", m.bgWidth, c);
}

// Only the objects are referenced here, so the three layers need no particular component.
void LoadSeaWave(SeaWaveMovement& s, const Json& f, TemplateContext& c) {
    eng::ReadObjectRef(f, "topBackground", s.topBackground, c);
    eng::ReadObjectRef(f, "middleBackground", s.middleBackground, c);
    eng::ReadObjectRef(f, "bottomBackground", s.bottomBackground, c);
    eng::ReadFloat(f, "bgHeight", s.bgHeight, c);
}

void LoadPreparation(PreparationDisplay& p, const Json& f, TemplateContext& c) {
    eng::ReadObjectRef(f, "platform", p.platform, c);
    eng::ReadObjectRef(f, "ropeTrans", p.ropeTrans, c);
    eng::ReadComponentRef<eng::SpriteRenderer>(f, "ropeSprite", p.ropeSprite, c);
    eng::ReadFloat(f, "speed", p.speed, c);
}

void LoadParallax(ParallaxLayer& p, const Json& f, TemplateContext& c) {
    eng::ReadVec2(f, "follow", p.follow, c);
    eng::ReadFloat(f, "repeatWidth", p.repeatWidth, c);
    eng::ReadFloat(f, "referenceHeight", p.referenceHeight, c);
}

void LoadDrift(SkyDrift& d, const Json& f, TemplateContext& c) {
    eng::ReadFloat(f, "speed", d.speed, c);
    eng::ReadFloat(f, "span", d.span, c);
}

}  // namespace

// The strings are the names that template files use. Renaming a class is harmless while its string
// stays; changing the string breaks the templates that mention it.
void RegisterWorldScenery(eng::ComponentRegistry& registry) {
    registry.Register<TreeShape>("TreeShape", LoadTree);
    registry.Register<BirchShape>("BirchShape", LoadBranchedTree<BirchShape>);
    registry.Register<PineShape>("PineShape", LoadBranchedTree<PineShape>);
    registry.Register<PoplarShape>("PoplarShape", LoadPoplar);
    // Registered without a loader, so no fields are read from the template for it.
    registry.Register<CactusShape>("CactusShape");
    // A single field does not need a named loader.
    registry.Register<GueriteShape>("GueriteShape", [](GueriteShape& g, const Json& f, TemplateContext& c) {
        eng::ReadObjectRef(f, "roof", g.roof, c);
    });
    registry.Register<ColumnShape>("ColumnShape");
    registry.Register<PillarShape>("PillarShape");
    registry.Register<StoneShape>("StoneShape", LoadStone);
    registry.Register<StumpShape>("StumpShape", LoadStump);
    registry.Register<BackgroundChanger>("BackgroundChanger", LoadChanger);
    registry.Register<BackgroundMovement>("BackgroundMovement", LoadMovement);
    registry.Register<SeaWaveMovement>("SeaWaveMovement", LoadSeaWave);
    registry.Register<PreparationDisplay>("PreparationDisplay", LoadPreparation);
    registry.Register<ParallaxLayer>("ParallaxLayer", LoadParallax);
    registry.Register<SkyDrift>("SkyDrift", LoadDrift);
}

}  // namespace vs
