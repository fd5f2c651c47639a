/*
 * Rebuilds each canvas just before walking its element list, so drawing uses fresh fades and
 * clips. The current clip carries over from one element and canvas to the next, and the renderer
 * is told only when it changes.
 */
#include "engine/ui/render_canvases.h"

#include "engine/render/renderer.h"
#include "engine/ui/canvas_order.h"
#include "engine/ui/graphic.h"

namespace eng {

void RenderCanvases(Scene& scene, Renderer& renderer) {
    if (!renderer.drawing()) return;
    bool clipping = false;
    Rect clip;
    ForEachCanvasInOrder(scene, [&](Canvas& canvas) {
        canvas.Rebuild();
        for (const CanvasElement& e : canvas.elements()) {
            if (!e.drawn || e.alpha <= 0 || !e.graphic->isActiveAndEnabled()) continue;
            if (e.clipped && (e.clip.width <= 0 || e.clip.height <= 0)) continue;
            if (e.clipped != clipping || (e.clipped && !(e.clip == clip))) {
                clipping = e.clipped;
                clip = e.clip;
                renderer.SetClipRect(clipping ? &clip : nullptr);
            }
            e.graphic->Draw(renderer, e.alpha);
        }
    });
    // Leaves the renderer unclipped for whatever draws next.
    if (clipping) renderer.SetClipRect(nullptr);
}

}  // namespace eng
