#pragma once
// Base of everything a camera draws (sprites, lines, world text). The Renderer keeps them in one
// list, sorts them per camera (sorting layer, then sortingOrder, then z with larger z further away
// and drawn first, then creation order), and tells the object's behaviours when the renderer comes
// into or goes out of every camera's view (OnBecameVisible / OnBecameInvisible). Visibility is
// kept by a VisibilityIndex, which a renderer tells when its bounds may have changed.
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/visibility_index.h"

namespace eng {

class DrawContext;

class Renderer2D : public Behaviour, private TransformObserver {
public:
    Renderer2D() = default;
    ~Renderer2D() override;

    std::type_index TrackType() const override { return typeid(Renderer2D); }

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name);
    // Position of the sorting layer in SortingLayers::Order().
    int sortingLayerIndex() const;
    int sortingOrder = 0;

    // The shared material (the built-in "Sprite" one unless set).
    const Material& sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<const Material> material);
    // This renderer's own material, copied from the shared one the first time it is asked for, so
    // that setting its parameters changes only this renderer.
    Material& material();

    // World-space bounds of what it draws.
    virtual Rect bounds() const = 0;
    // Whether any camera saw it in the last rendered or culled frame.
    bool isVisible() const { return visible_; }

    // Emits its geometry; called by cameras, in world units.
    virtual void Render(DrawContext& draw) = 0;

protected:
    // True when bounds() changes only with the transform and with fields whose setters call
    // BoundsChanged(); otherwise the bounds are read every frame.
    virtual bool boundsFollowTransform() const { return false; }
    void BoundsChanged();

private:
    friend class VisibilityIndex;
    void OnWorldPoseChanged() override { BoundsChanged(); }
    void WatchTransform();
    // Sends the visibility hooks to the object's behaviours when the state changes.
    void SetVisible(bool visible);

    std::string sortingLayerName_ = "Default";
    mutable int sortingLayerIndex_ = 0;
    mutable int sortingRevision_ = -1;
    std::shared_ptr<const Material> sharedMaterial_;
    std::shared_ptr<Material> ownMaterial_;
    bool visible_ = false;
    bool watchingTransform_ = false;
    VisibilityIndex::Membership membership_;
};

}  // namespace eng
