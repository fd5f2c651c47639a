/*
 * Connects the component names used in templates with the world's classes and with the fields that
 * templates may fill. Small name tables translate enum values written as text, field tables
 * combine these with ordinary members, and RegisterWorldComponents hands everything to the
 * registry. It finishes by calling RegisterWorldScenery, so one call covers the scenery and
 * backdrop too.
 */
#include "game/world/world_components.h"

#include <string_view>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/resources/component_registry.h"
#include "engine/resources/field_table.h"
#include "game/flow/template_fields.h"
#include "game/world/building_linkable.h"
#include "game/world/collision/bullet.h"
#include "game/world/collision/cavern_passages.h"
#include "game/world/collision/coin.h"
#include "game/world/collision/distance_flag.h"
#include "game/world/collision/pepper.h"
#include "game/world/collision/pursuer.h"
#include "game/world/collision/snail.h"
#include "game/world/flying_animal_linkable.h"
#include "game/world/land_animal_linkable.h"
#include "game/world/map/map_creater.h"
#include "game/world/shapes/world_scenery.h"
#include "game/world/sky_element_linkable.h"
#include "game/world/tiled_strip.h"

namespace vs {
namespace {

// The name tables are passed to EnumField as template arguments, which requires constexpr arrays
// with static storage; they can't be moved into a function as ordinary locals. The strings are the
// spellings templates use, so renaming one breaks the templates that contain it.
constexpr std::pair<std::string_view, LandAnimal> kLandAnimals[] = {{"Mammoth", LandAnimal::Mammoth},
                                                                    {"Tyrannosaurus", LandAnimal::Tyrannosaurus},
                                                                    {"Brachiosaurus", LandAnimal::Brachiosaurus}};
constexpr std::pair<std::string_view, FlyingAnimal> kFlyingAnimals[] = {
    {"Owl", FlyingAnimal::Owl}, {"GreenDragon", FlyingAnimal::GreenDragon}, {"Ghost", FlyingAnimal::Ghost}};
constexpr std::pair<std::string_view, SkyElement> kSkyElements[] = {{"BlackCloud", SkyElement::BlackCloud},
                                                                    {"YellowCloud", SkyElement::YellowCloud}};

constexpr eng::FieldTable kTiledStripFields{ENG_FIELD(TiledStrip, tileWidth), ENG_FIELD(TiledStrip, parallax)};
constexpr eng::FieldTable kBuildingFields{ENG_FIELD(BuildingLinkable, effect)};

// EnumField goes through a setter instead of a member: the text given for animalType is looked up
// in kLandAnimals and the matching value is passed to SetAnimalType.
constexpr eng::FieldTable kLandAnimalFields{
    eng::EnumField<&LandAnimalLinkable::SetAnimalType, kLandAnimals>{"animalType"},
    ENG_FIELD(LandAnimalLinkable, animator)};
constexpr eng::FieldTable kFlyingAnimalFields{
    eng::EnumField<&FlyingAnimalLinkable::SetAnimalType, kFlyingAnimals>{"animalType"}};
// The type is private in SkyElementLinkable, so the setter is the way in. The text "YellowCloud"
// becomes SkyElement::YellowCloud, which later makes GetValueByType choose yellowCloudSpeed.
// Without this field the cloud keeps its default, BlackCloud.
constexpr eng::FieldTable kSkyElementFields{
    eng::EnumField<&SkyElementLinkable::SetSkyElementType, kSkyElements>{"skyElementType"},
    ENG_FIELD(SkyElementLinkable, animationGO)};

// Coin and Pepper use this table as it is, while Bullet, Snail and Pursuer nest it and add one
// field each. An entry added here therefore reaches all five.
constexpr eng::FieldTable kCollisionFields{ENG_FIELD(CollisionElement, effect)};
constexpr eng::FieldTable kBulletFields{kCollisionFields, ENG_FIELD(Bullet, sound)};
constexpr eng::FieldTable kSnailFields{kCollisionFields, ENG_FIELD(Snail, animationGO)};
constexpr eng::FieldTable kPursuerFields{kCollisionFields, ENG_FIELD(Pursuer, sound)};
constexpr eng::FieldTable kDistanceFlagFields{ENG_FIELD(DistanceFlag, sr), ENG_FIELD(DistanceFlag, label)};
constexpr eng::FieldTable kCavernPassagesFields{ENG_FIELD(CavernPassages, sr)};

// Each name must match a MapCreater member, since ENG_FIELD refers to the member itself: renaming
// one there means changing it here and in the templates that set it.
constexpr eng::FieldTable kMapCreaterFields{
    ENG_FIELD(MapCreater, forestBuildings),
    ENG_FIELD(MapCreater, cavernBuildings),
    ENG_FIELD(MapCreater, desertBuildings),
    ENG_FIELD(MapCreater, skyElements),
    ENG_FIELD(MapCreater, flyingAnimals),
    ENG_FIELD(MapCreater, landAnimals),
    ENG_FIELD(MapCreater, pepper),
    ENG_FIELD(MapCreater, bullet),
    ENG_FIELD(MapCreater, snail),
    ENG_FIELD(MapCreater, distanceFlag),
    ENG_FIELD(MapCreater, exit),
    ENG_FIELD(MapCreater, entry),
    ENG_FIELD(MapCreater, guidepost),
    ENG_FIELD(MapCreater, tombstone),
    ENG_FIELD(MapCreater, cavernElementContainer),
    ENG_FIELD(MapCreater, tombstoneContainer),
};

}  // namespace

// The registered names are what templates refer to, so they must stay stable even if a class is
// renamed. Each table has to suit the class it is registered with.
void RegisterWorldComponents(eng::ComponentRegistry& registry) {
    registry.Register<MapCreater>("MapCreater", kMapCreaterFields);
    registry.Register<TiledStrip>("TiledStrip", kTiledStripFields);
    registry.Register<BuildingLinkable>("BuildingLinkable", kBuildingFields);
    registry.Register<LandAnimalLinkable>("LandAnimalLinkable", kLandAnimalFields);
    registry.Register<FlyingAnimalLinkable>("FlyingAnimalLinkable", kFlyingAnimalFields);
    registry.Register<SkyElementLinkable>("SkyElementLinkable", kSkyElementFields);
    registry.Register<Coin>("Coin", kCollisionFields);
    registry.Register<Pepper>("Pepper", kCollisionFields);
    registry.Register<Bullet>("Bullet", kBulletFields);
    registry.Register<Snail>("Snail", kSnailFields);
    registry.Register<Pursuer>("Pursuer", kPursuerFields);
    registry.Register<DistanceFlag>("DistanceFlag", kDistanceFlagFields);
    registry.Register<CavernPassages>("CavernPassages", kCavernPassagesFields);
    // Keeps the scenery's tables in their own source file while callers still need only this one
    // function.
    RegisterWorldScenery(registry);
}

}  // namespace vs
