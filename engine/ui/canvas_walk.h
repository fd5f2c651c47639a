#pragma once
// Walks of a canvas tree in hierarchy order (parents before children, earlier siblings first),
// skipping inactive objects and the subtrees of nested canvases, which are walked on their own.
#include <vector>

#include "engine/ui/canvas_element.h"

namespace eng {

class GameObject;
class LayoutController;

void CollectLayoutControllers(GameObject& root, std::vector<LayoutController*>& out);
void CollectElements(GameObject& root, std::vector<CanvasElement>& out);

}  // namespace eng
