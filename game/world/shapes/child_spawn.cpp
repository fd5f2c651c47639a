/*
 * Helpers that pick a part's template, build it under a parent and adjust its named children.
 */
#include "game/world/shapes/child_spawn.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/resources/instantiate.h"

namespace vs {

const eng::Template* PickTemplate(const std::vector<std::shared_ptr<eng::Template>>& templates, eng::Random& random) {
    // An empty list has no valid index to draw, so it leaves before Range.
    if (templates.empty()) return nullptr;
    return templates[static_cast<std::size_t>(random.Range(0, static_cast<int>(templates.size())))].get();
}

eng::GameObject& SpawnChild(eng::Transform& parent, const eng::Template& part, eng::Vec3 localPosition) {
    eng::GameObject& spawned = *eng::Instantiate(parent.gameObject().scene(), part, &parent);
    // Set after parenting, so the position counts from the parent's origin and not the world's.
    spawned.transform().SetLocalPosition(localPosition);
    return spawned;
}

void PlaceChild(eng::GameObject& part, std::string_view child, eng::Vec3 localPosition) {
    if (eng::Transform* found = part.transform().Find(child)) found->SetLocalPosition(localPosition);
}

}  // namespace vs
