#pragma once
// Draws every live canvas over the cameras' picture: canvases by sortingOrder, each tree in
// hierarchy order, honouring masks' clip rectangles and canvas-group fades (alpha 0 draws nothing).
// The runtime calls it after Renderer::RenderCameras; it does nothing on frames that do not draw.
namespace eng {

class Scene;
class Renderer;

void RenderCanvases(Scene& scene, Renderer& renderer);

}  // namespace eng
