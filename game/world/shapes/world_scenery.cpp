/*
 * Ties the names that templates use for scenery and backdrop components to their C++ classes, and
 * lists the fields a template can fill in each. The constexpr tables come first, one per class or
 * family of classes, and RegisterWorldScenery passes them to the registry together with the names.
 * No object is created or shaped here. A field that should become settable from a template has to
 * be added to its class's table, and a new component needs a Register call as well.
 */
#include "game/world/shapes/world_scenery.h"

#include "engine/render/sprite_renderer.h"
#include "engine/resources/component_registry.h"
#include "engine/resources/field_table.h"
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

// This table is also the first entry of the branched tree and poplar tables, so a field added here
// becomes settable for those trees too. The public originalScale stays out because it records the
// trunk's size before shaping and is not a setting.
constexpr eng::FieldTable kTreeFields{ENG_FIELD(TreeShape, trunk), ENG_FIELD(TreeShape, treeTops),
                                      ENG_FIELD(TreeShape, treeTopColor)};

// Nesting kTreeFields keeps trunk, treeTops and treeTopColor settable under the same names as on a
// plain tree; the entries after it add what only branched trees have.
constexpr eng::FieldTable kBranchedTreeFields{
    kTreeFields, ENG_FIELD(BranchedTreeShape, branch), ENG_FIELD(BranchedTreeShape, count),
    ENG_FIELD(BranchedTreeShape, distance), ENG_FIELD(BranchedTreeShape, trunkWidth)};

constexpr eng::FieldTable kPoplarFields{kTreeFields, ENG_FIELD(PoplarShape, branchs), ENG_FIELD(PoplarShape, treeBar),
                                        ENG_FIELD(PoplarShape, barParent)};

constexpr eng::FieldTable kGueriteFields{ENG_FIELD(GueriteShape, roof)};

// All four ranges start at 0 in StoneShape, so a template that omits one leaves that bound at 0.
// The public trans and initialVector are not listed, so they can't be set through this table.
constexpr eng::FieldTable kStoneFields{ENG_FIELD(StoneShape, xMinRange), ENG_FIELD(StoneShape, xMaxRange),
                                       ENG_FIELD(StoneShape, yMinRange), ENG_FIELD(StoneShape, yMaxRange)};

constexpr eng::FieldTable kStumpFields{ENG_FIELD(StumpShape, treeStump), ENG_FIELD(StumpShape, minScale),
                                       ENG_FIELD(StumpShape, maxScale)};

constexpr eng::FieldTable kChangerFields{ENG_FIELD(BackgroundChanger, forest), ENG_FIELD(BackgroundChanger, cavern),
                                         ENG_FIELD(BackgroundChanger, desert)};

constexpr eng::FieldTable kMovementFields{
    ENG_FIELD(BackgroundMovement, speed), ENG_FIELD(BackgroundMovement, leftBackground),
    ENG_FIELD(BackgroundMovement, middleBackground), ENG_FIELD(BackgroundMovement, rightBackground),
    ENG_FIELD(BackgroundMovement, bgWidth)};

constexpr eng::FieldTable kSeaWaveFields{
    ENG_FIELD(SeaWaveMovement, topBackground), ENG_FIELD(SeaWaveMovement, middleBackground),
    ENG_FIELD(SeaWaveMovement, bottomBackground), ENG_FIELD(SeaWaveMovement, bgHeight)};

constexpr eng::FieldTable kPreparationFields{
    ENG_FIELD(PreparationDisplay, platform), ENG_FIELD(PreparationDisplay, ropeTrans),
    ENG_FIELD(PreparationDisplay, ropeSprite), ENG_FIELD(PreparationDisplay, speed)};

constexpr eng::FieldTable kParallaxFields{ENG_FIELD(ParallaxLayer, follow), ENG_FIELD(ParallaxLayer, repeatWidth),
                                          ENG_FIELD(ParallaxLayer, referenceHeight)};

constexpr eng::FieldTable kDriftFields{ENG_FIELD(SkyDrift, speed), ENG_FIELD(SkyDrift, span)};

}  // namespace

void RegisterWorldScenery(eng::ComponentRegistry& registry) {
    registry.Register<TreeShape>("TreeShape", kTreeFields);
    // Birch and pine share one table because it names only fields reached through
    // BranchedTreeShape; a field that belongs to just one of them would need a table of its own.
    registry.Register<BirchShape>("BirchShape", kBranchedTreeFields);
    registry.Register<PineShape>("PineShape", kBranchedTreeFields);
    registry.Register<PoplarShape>("PoplarShape", kPoplarFields);
    // Registered without a table, as are the column and the pillar below: templates can add these
    // components by name, but no fields are listed for them here.
    registry.Register<CactusShape>("CactusShape");
    registry.Register<GueriteShape>("GueriteShape", kGueriteFields);
    registry.Register<ColumnShape>("ColumnShape");
    registry.Register<PillarShape>("PillarShape");
    registry.Register<StoneShape>("StoneShape", kStoneFields);
    registry.Register<StumpShape>("StumpShape", kStumpFields);
    registry.Register<BackgroundChanger>("BackgroundChanger", kChangerFields);
    registry.Register<BackgroundMovement>("BackgroundMovement", kMovementFields);
    registry.Register<SeaWaveMovement>("SeaWaveMovement", kSeaWaveFields);
    registry.Register<PreparationDisplay>("PreparationDisplay", kPreparationFields);
    registry.Register<ParallaxLayer>("ParallaxLayer", kParallaxFields);
    registry.Register<SkyDrift>("SkyDrift", kDriftFields);
}

}  // namespace vs
