#pragma once
// The game's managers use the engine's single-instance helper under their own name.
#include "engine/core/scene_instance.h"

namespace vs {

template <class T>
using SceneInstance = eng::SceneInstance<T>;

}  // namespace vs
