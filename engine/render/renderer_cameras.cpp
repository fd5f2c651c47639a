// The world pass: cameras in depth order, visibility, and each camera's sorted renderers.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/renderer2d.h"
#include "engine/render/sdl_convert.h"

namespace eng {

void Renderer::CollectCameras(const Scene& scene) {
    cameras_.clear();
    for (const Camera* camera : scene.Tracked<Camera>()) {
        // The size before the push serves as the camera's sequence number, which breaks ties in
        // the sort below.
        if (camera && camera->isActiveAndEnabled()) cameras_.push_back({camera, camera->WorldRect(), cameras_.size()});
    }
    // Equal depths keep creation order (std::stable_sort would allocate every frame).
    std::sort(cameras_.begin(), cameras_.end(), [](const CameraView& a, const CameraView& b) {
        return a.camera->depth != b.camera->depth ? a.camera->depth < b.camera->depth : a.sequence < b.sequence;
    });
}

// With equal layer and order, z 5 is drawn before z 2. The sequence makes the order of equal
// entries repeatable, since std::sort is not stable.
bool Renderer::DrawsBefore(const SortEntry& a, const SortEntry& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    return a.sequence < b.sequence;
}

void Renderer::DrawCamera(const Camera& camera, const Rect& worldRect) {
    const Rect target = ScreenRectToTarget(camera.pixelRect());
    // Flushes earlier geometry, which must happen before the fill below because that goes to SDL
    // directly, bypassing draw_.
    SetClip(&target);
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        const SDL_Color c = ToSdlColor(camera.backgroundColor);
        const SDL_Rect fill = ToSdlRect(target);
        // Without blending the background replaces the old pixels even if its alpha is below 1.
        SDL_SetRenderDrawBlendMode(sdl_.get(), SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl_.get(), c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(sdl_.get(), &fill);
    }
    // The camera matrix applies first, then the flip: at height 1080, screen y 100 becomes target
    // y 980.
    draw_.SetTransform(ScreenToTarget() * camera.WorldToScreenMatrix());

    sorted_.clear();
    for (std::size_t i = 0; i < visible_.size(); ++i) {
        Renderer2D* renderer = visible_[i].renderer;
        // visible_ is shared by the cameras, so each entry is tested again against this camera's
        // layers and world rectangle.
        if (!renderer->isActiveAndEnabled() || !camera.CanSee(renderer->gameObject().layer()) ||
            !visible_[i].bounds.Overlaps(worldRect)) {
            continue;
        }
        sorted_.push_back(
            {renderer->sortingLayerIndex(), renderer->sortingOrder, renderer->transform().position().z, i, renderer});
    }
    std::sort(sorted_.begin(), sorted_.end(), DrawsBefore);
    for (const SortEntry& entry : sorted_) entry.renderer->Render(draw_);
    draw_.Flush();
    // Adds up over cameras: a renderer drawn by two of them counts twice.
    draw_.stats().renderers += static_cast<int>(sorted_.size());
}

void Renderer::UseScreenSpace() {
    draw_.SetTransform(ScreenToTarget());
    SetClip(nullptr);
}

}  // namespace eng
