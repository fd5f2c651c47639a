#pragma once
// Builds scene objects from a template (see template.h for the format).
#include "engine/core/math.h"
#include "engine/core/scene.h"
#include "engine/resources/template.h"

namespace eng {

// Builds the template's tree under parent (null: a root object) with its root at the world
// position and world rotation (degrees). The whole tree is built inside a
// Scene::ConstructionScope: no component wakes (Awake, OnEnable) before every object, field and
// deferred link of the instance is in place. Returns the instance root: a Template only exists
// once it compiled, so building it cannot fail.
GameObject* Instantiate(Scene& scene, const Template& source, Transform* parent, Vec3 position, float rotation = 0);

// The same, keeping the root's local pose from the template (windows laid out under a canvas).
GameObject* Instantiate(Scene& scene, const Template& source, Transform* parent = nullptr);

}  // namespace eng
