/*
 * Holds the state shared by drawable components: sorting layer, material, visibility and the link
 * to the visibility index. Pose changes arrive through the transform observer and go to the index
 * as marks.
 */
#include "engine/render/renderer2d.h"

#include "engine/core/game_object.h"
#include "engine/render/sorting_layers.h"

namespace eng {

namespace {
const Material& DefaultMaterial() {
    // Built on first use and shared by the renderers that have no material set.
    static const Material material("Sprite");
    return material;
}
}  // namespace

// The index may already be gone, hence the lock; the transform must still exist if it is being
// watched.
Renderer2D::~Renderer2D() {
    if (auto index = membership_.index.lock()) index->Remove(*this);
    if (watchingTransform_) transform().RemoveObserver(*this);
}

void Renderer2D::WatchTransform() {
    if (watchingTransform_) return;
    watchingTransform_ = true;
    transform().AddObserver(*this);
}

void Renderer2D::BoundsChanged() {
    // Every pose change lands here: a liveness check is cheaper than locking the index.
    if (membership_.queued || !membership_.owner || membership_.index.expired()) return;
    membership_.owner->MarkChanged(*this);
}

void Renderer2D::SetSortingLayerName(std::string name) {
    sortingLayerName_ = std::move(name);
    // Revisions start at 0 and grow, so -1 never matches and forces a new lookup.
    sortingRevision_ = -1;
}

int Renderer2D::sortingLayerIndex() const {
    if (sortingRevision_ != SortingLayers::Revision()) {
        sortingLayerIndex_ = SortingLayers::IndexOf(sortingLayerName_);
        sortingRevision_ = SortingLayers::Revision();
    }
    return sortingLayerIndex_;
}

const Material& Renderer2D::sharedMaterial() const {
    if (ownMaterial_) return *ownMaterial_;
    return sharedMaterial_ ? *sharedMaterial_ : DefaultMaterial();
}

void Renderer2D::SetSharedMaterial(std::shared_ptr<const Material> material) {
    sharedMaterial_ = std::move(material);
    // Drops the private copy with its parameter changes; references obtained from material()
    // earlier must not be used afterwards.
    ownMaterial_.reset();
}

Material& Renderer2D::material() {
    if (!ownMaterial_) ownMaterial_ = std::make_shared<Material>(sharedMaterial());
    return *ownMaterial_;
}

// visible_ is updated before the hooks run, so they read the new state from isVisible().
// Behaviours that are inactive or disabled at that moment miss the change.
void Renderer2D::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    const auto& components = gameObject().components();
    // Indexed, with the size read again each time, because a hook may add components and
    // invalidate iterators.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Behaviour& c = *components[i];
        if (!c.isActiveAndEnabled()) continue;
        if (visible) {
            c.OnBecameVisible();
        } else {
            c.OnBecameInvisible();
        }
    }
}

}  // namespace eng
