#pragma once
// Spawning the parts a shape adds to its piece (tree tops, branches, bars).
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace eng {
class GameObject;
class Random;
class Template;
class Transform;
}  // namespace eng

namespace vs {

// A random entry of the list (index drawn below its size); null when the list is empty or the
// entry did not load.
const eng::Template* PickTemplate(const std::vector<std::shared_ptr<eng::Template>>& templates, eng::Random& random);
// The template built under parent at a local position, keeping its own rotation and scale.
eng::GameObject& SpawnChild(eng::Transform& parent, const eng::Template& part, eng::Vec3 localPosition);
// Sets the local position of the named child of part, when it has one.
void PlaceChild(eng::GameObject& part, std::string_view child, eng::Vec3 localPosition);

}  // namespace vs
