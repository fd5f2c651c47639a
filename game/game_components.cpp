#include "game/game_components.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/resources/component_registry.h"
#include "engine/resources/json_fields.h"
#include "game/ai/ai_animation.h"
#include "game/ai/ai_control.h"
#include "game/ai/ai_joint.h"
#include "game/ai/ai_match.h"
#include "game/ai/ai_physx.h"
#include "game/ai/ai_player_state_machine.h"
#include "game/ai/ai_rope.h"
#include "game/flow/automatic_destroy.h"
#include "game/flow/follow_object.h"
#include "game/flow/game_manager.h"
#include "game/flow/initialization.h"
#include "game/flow/rotation.h"
#include "game/flow/template_fields.h"
#include "game/hud/hud_components.h"
#include "game/progress/game_save.h"
#include "game/progress/progress_components.h"
#include "game/swing/body/body_components.h"
#include "game/swing/camera_control.h"
#include "game/swing/player_control.h"
#include "game/swing/player_physx.h"
#include "game/swing/rope.h"
#include "game/swing/rope_point.h"
#include "game/ui/localization_widgets.h"
#include "game/ui/ui_components.h"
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

using eng::TemplateContext;
using Json = nlohmann::json;

void LoadPoint(PhysxPoint& p, const Json& f, TemplateContext& c) {
    eng::ReadBool(f, "isKinematic", p.isKinematic, c);
    eng::ReadComponentRef<PhysxBase>(f, "parent", p.parent, c);
}

void LoadPlayerPhysx(PlayerPhysx& p, const Json& f, TemplateContext& c) {
    LoadPoint(p, f, c);
    eng::ReadFloat(f, "sprintAngle", p.sprintAngle, c);
    eng::ReadFloat(f, "sprintWaitTime", p.sprintWaitTime, c);
    eng::ReadFloat(f, "spriteHeigth", p.spriteHeigth, c);
    eng::ReadFloat(f, "rotationSpeed", p.rotationSpeed, c);
    eng::ReadObjectRef(f, "headTrans", p.headTrans, c);
}

void LoadPlayerControl(PlayerControl& p, const Json& f, TemplateContext& c) {
    ReadTemplate(f, "dust", p.dust, c);
    p.soundConfig = ReadRoleSoundConfig(f, {c.resources(), c.templateName()});
}

void LoadRope(Rope& r, const Json& f, TemplateContext& c) {
    eng::ReadFloat(f, "launchSpeed", r.launchSpeed, c);
    ReadTemplate(f, "effect", r.effect, c);
}

void LoadAIControl(AIControl& a, const Json& f, TemplateContext& c) {
    LoadPlayerControl(a, f, c);
    ReadTemplate(f, "rope", a.ropeTemplate, c);
}

void LoadCameraControl(CameraControl& cam, const Json& f, TemplateContext& c) {
    eng::ReadComponentRef<eng::Camera>(f, "effectCamera", cam.effectCamera, c);
    eng::ReadFloat(f, "xOffset", cam.xOffset, c);
    eng::ReadFloat(f, "yOffset", cam.yOffset, c);
    eng::ReadFloat(f, "z", cam.z, c);
    eng::ReadVec3(f, "menuPos", cam.menuPos, c);
    eng::ReadVec3(f, "shopPos", cam.shopPos, c);
    eng::ReadFloat(f, "shopSize", cam.shopSize, c);
    eng::ReadFloat(f, "shakeAmount", cam.shakeAmount, c);
    eng::ReadFloat(f, "lerpAmount", cam.lerpAmount, c);
}

void LoadBuilding(BuildingLinkable& b, const Json& f, TemplateContext& c) { ReadTemplate(f, "effect", b.effect, c); }

template <class T>
void LoadCollision(T& e, const Json& f, TemplateContext& c) {
    ReadTemplate(f, "effect", e.effect, c);
}

void LoadInitialization(Initialization& i, const Json& f, TemplateContext& c) {
    eng::ReadComponentRef<eng::SpriteRenderer>(f, "logo", i.logo, c);
    eng::DeferObjectLink(f, "sdkBinding", c, [&i](eng::Transform& object) {
        i.sdkBinding = &object.gameObject();
        return true;
    });
}

void ReadTemplates(const Json& f, const char* key, MapCreater::Templates& out, TemplateContext& c) {
    const Json* list = eng::FindField(f, key);
    if (!list) return;
    if (!list->is_array()) {
        eng::ReportBadField(c, key, "a list of template paths");
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        std::shared_ptr<eng::Template> loaded;
        if (ReadTemplate(*list, i, loaded, c)) out.push_back(std::move(loaded));
    }
}

void LoadMapCreater(MapCreater& m, const Json& f, TemplateContext& c) {
    ReadTemplates(f, "forestBuildings", m.forestBuildings, c);
    ReadTemplates(f, "cavernBuildings", m.cavernBuildings, c);
    ReadTemplates(f, "desertBuildings", m.desertBuildings, c);
    ReadTemplates(f, "skyElements", m.skyElements, c);
    ReadTemplates(f, "flyingAnimals", m.flyingAnimals, c);
    ReadTemplates(f, "landAnimals", m.landAnimals, c);
    ReadTemplate(f, "pepper", m.pepper, c);
    ReadTemplate(f, "bullet", m.bullet, c);
    ReadTemplate(f, "snail", m.snail, c);
    ReadTemplate(f, "distanceFlag", m.distanceFlag, c);
    ReadTemplate(f, "exit", m.exit, c);
    ReadTemplate(f, "entry", m.entry, c);
    ReadTemplate(f, "guidepost", m.guidepost, c);
    ReadTemplate(f, "tombstone", m.tombstone, c);
    eng::ReadObjectRef(f, "cavernElementContainer", m.cavernElementContainer, c);
    eng::ReadObjectRef(f, "tombstoneContainer", m.tombstoneContainer, c);
}

constexpr std::pair<std::string_view, LandAnimal> kLandAnimals[] = {
    {"Mammoth", LandAnimal::Mammoth}, {"Tyrannosaurus", LandAnimal::Tyrannosaurus}, {"Brachiosaurus", LandAnimal::Brachiosaurus}};
constexpr std::pair<std::string_view, FlyingAnimal> kFlyingAnimals[] = {
    {"Owl", FlyingAnimal::Owl}, {"GreenDragon", FlyingAnimal::GreenDragon}, {"Ghost", FlyingAnimal::Ghost}};
constexpr std::pair<std::string_view, SkyElement> kSkyElements[] = {
    {"BlackCloud", SkyElement::BlackCloud}, {"YellowCloud", SkyElement::YellowCloud}};

void LoadLandAnimal(LandAnimalLinkable& a, const Json& f, TemplateContext& c) {
    LandAnimal type = a.animalType();
    if (eng::ReadEnum(f, "animalType", type, kLandAnimals, c)) a.SetAnimalType(type);
    eng::ReadComponentRef<eng::Animator>(f, "animator", a.animator, c);
}

void LoadFlyingAnimal(FlyingAnimalLinkable& a, const Json& f, TemplateContext& c) {
    FlyingAnimal type = a.animalType();
    if (eng::ReadEnum(f, "animalType", type, kFlyingAnimals, c)) a.SetAnimalType(type);
}

void LoadSkyElement(SkyElementLinkable& e, const Json& f, TemplateContext& c) {
    SkyElement type = e.skyElementType();
    if (eng::ReadEnum(f, "skyElementType", type, kSkyElements, c)) e.SetSkyElementType(type);
    eng::DeferObjectLink(f, "animationGO", c, [&e](eng::Transform& object) {
        e.animationGO = &object.gameObject();
        return true;
    });
}

void LoadSnail(Snail& s, const Json& f, TemplateContext& c) {
    ReadTemplate(f, "effect", s.effect, c);
    eng::DeferObjectLink(f, "animationGO", c, [&s](eng::Transform& object) {
        s.animationGO = &object.gameObject();
        return true;
    });
}

void LoadBullet(Bullet& b, const Json& f, TemplateContext& c) {
    ReadTemplate(f, "effect", b.effect, c);
    SoundItemReader{c.resources(), c.templateName()}.Read(f, "sound", b.sound);
}

void LoadPursuer(Pursuer& p, const Json& f, TemplateContext& c) {
    ReadTemplate(f, "effect", p.effect, c);
    SoundItemReader{c.resources(), c.templateName()}.Read(f, "sound", p.sound);
}

void LoadDistanceFlag(DistanceFlag& d, const Json& f, TemplateContext& c) {
    eng::ReadComponentRef<eng::SpriteRenderer>(f, "sr", d.sr, c);
    eng::ReadComponentRef<eng::TextMesh>(f, "label", d.label, c);
}

}  // namespace

void RegisterGameComponents(eng::ComponentRegistry& registry) {
    registry.Register<GameManager>("GameManager");
    registry.Register<GameSave>("GameSave");
    registry.Register<Initialization>("Initialization", LoadInitialization);
    registry.Register<AutomaticDestroy>("AutomaticDestroy", [](AutomaticDestroy& a, const Json& f, TemplateContext& c) {
        eng::ReadFloat(f, "time", a.time, c);
    });
    registry.Register<FollowObject>("FollowObject", [](FollowObject& o, const Json& f, TemplateContext& c) {
        eng::ReadObjectRef(f, "target", o.target, c);
    });
    registry.Register<Rotation>("Rotation", [](Rotation& r, const Json& f, TemplateContext& c) {
        eng::ReadFloat(f, "speed", r.speed, c);
    });
    registry.Register<TiledStrip>("TiledStrip", [](TiledStrip& t, const Json& f, TemplateContext& c) {
        eng::ReadFloat(f, "tileWidth", t.tileWidth, c);
        eng::ReadFloat(f, "parallax", t.parallax, c);
    });
    registry.Register<PlayerPhysx>("PlayerPhysx", LoadPlayerPhysx);
    registry.Register<PlayerControl>("PlayerControl", LoadPlayerControl);
    registry.Register<Rope>("Rope", LoadRope);
    registry.Register<AIControl>("AIControl", LoadAIControl);
    registry.Register<AIPhysx>("AIPhysx", [](AIPhysx& p, const Json& f, TemplateContext& c) { LoadPlayerPhysx(p, f, c); });
    registry.Register<AIRope>("AIRope", [](AIRope& r, const Json& f, TemplateContext& c) { LoadRope(r, f, c); });
    registry.Register<AIPlayerStateMachine>("AIPlayerStateMachine",
                                            [](AIPlayerStateMachine& m, const Json& f, TemplateContext& c) {
                                                eng::ReadBool(f, "diagnosticLog", m.diagnosticLog, c);
                                            });
    registry.Register<AIMatch>("AIMatch");
    registry.Register<AIJoint>("AIJoint", [](AIJoint& j, const Json& f, TemplateContext& c) { LoadPlayerJoint(j, f, c); });
    registry.Register<AIAnimation>("AIAnimation", [](AIAnimation& a, const Json& f, TemplateContext& c) {
        LoadPlayerAnimation(a, f, c);
    });
    registry.Register<RopePoint>("RopePoint", [](RopePoint& p, const Json& f, TemplateContext& c) { LoadPoint(p, f, c); });
    registry.Register<CameraControl>("CameraControl", LoadCameraControl);
    registry.Register<BuildingLinkable>("BuildingLinkable", LoadBuilding);
    registry.Register<Coin>("Coin", LoadCollision<Coin>);
    registry.Register<Pepper>("Pepper", LoadCollision<Pepper>);
    registry.Register<Bullet>("Bullet", LoadBullet);
    registry.Register<Snail>("Snail", LoadSnail);
    registry.Register<Pursuer>("Pursuer", LoadPursuer);
    registry.Register<DistanceFlag>("DistanceFlag", LoadDistanceFlag);
    registry.Register<CavernPassages>("CavernPassages", [](CavernPassages& p, const Json& f, TemplateContext& c) {
        eng::ReadComponentRef<eng::SpriteRenderer>(f, "sr", p.sr, c);
    });
    registry.Register<LandAnimalLinkable>("LandAnimalLinkable", LoadLandAnimal);
    registry.Register<FlyingAnimalLinkable>("FlyingAnimalLinkable", LoadFlyingAnimal);
    registry.Register<SkyElementLinkable>("SkyElementLinkable", LoadSkyElement);
    registry.Register<MapCreater>("MapCreater", LoadMapCreater);
    RegisterWorldScenery(registry);
    RegisterProgressComponents(registry);
    RegisterLocalizationWidgets(registry);
    RegisterUIWindows(registry);
    RegisterHudComponents(registry);
    RegisterBodyComponents(registry);
}

}  // namespace vs
