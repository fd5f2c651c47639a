/*
 * Swaps the scenery under one panel by destroying its children and instantiating the template of
 * the new theme.
 */
#include "game/world/backgrounds/background_changer.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/resources/instantiate.h"

namespace vs {

void BackgroundChanger::Awake() {
    trans = &transform();
}

void BackgroundChanger::Set(MapType mapType) {
    // currentType_ starts as Forest, so Set(Forest) on a fresh panel keeps whatever it was built
    // with. Before Awake the call is dropped and the type is not recorded.
    if (mapType == currentType_ || !trans) return;
    for (eng::Transform* child : trans->children()) scene().Destroy(&child->gameObject());
    // A theme without a template leaves the panel empty.
    if (const eng::Template* content = TemplateOf(mapType)) {
        eng::GameObject& spawned = *eng::Instantiate(scene(), *content, trans);
        spawned.transform().SetLocalPosition(ContentPosition);
        spawned.transform().SetLocalRotation(0);
    }
    currentType_ = mapType;
}

const eng::Template* BackgroundChanger::TemplateOf(MapType mapType) const {
    switch (mapType) {
        case MapType::Cavern:
            return cavern.get();
        case MapType::Desert:
            return desert.get();
        case MapType::Forest:
            return forest.get();
        case MapType::None:
            break;
    }
    return nullptr;
}

}  // namespace vs
