#pragma once
// Template components of the world's scenery: the shapes of the scenery pieces (TreeShape,
// BirchShape, PineShape, PoplarShape, CactusShape, GueriteShape, ColumnShape, PillarShape,
// StoneShape, StumpShape) and the backdrop (BackgroundChanger, BackgroundMovement,
// SeaWaveMovement, PreparationDisplay, ParallaxLayer, SkyDrift). Fields are the C++ field names;
// templates and lists of templates by resource path, objects and components by path in the
// instance.
namespace eng {
class ComponentRegistry;
}

namespace vs {

void RegisterWorldScenery(eng::ComponentRegistry& registry);

}  // namespace vs
