#pragma once
// Hooks the world into templates: the map's builder, the hookable pieces, the pickups and hazards,
// the pursuer, the scenery and the backdrop.
namespace eng {
class ComponentRegistry;
}

namespace vs {

// "MapCreater", "TiledStrip", "BuildingLinkable", "LandAnimalLinkable", "FlyingAnimalLinkable",
// "SkyElementLinkable", "Coin", "Pepper", "Bullet", "Snail", "Pursuer", "DistanceFlag",
// "CavernPassages" and the scenery's components (world_scenery.h).
void RegisterWorldComponents(eng::ComponentRegistry& registry);

}  // namespace vs
