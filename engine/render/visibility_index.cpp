#include "engine/render/visibility_index.h"

#include <algorithm>
#include <cmath>

#include "engine/core/check.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/renderer2d.h"

namespace eng {

namespace {
// Frames without a change before a renderer joins the ordered list.
constexpr long kSettleFrames = 30;
// Wider renderers (backdrops, long ground) are checked every frame instead: one of them would
// widen every camera's scan of the ordered list.
constexpr float kWidestIndexed = 32;

bool Indexable(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height) &&
           r.width <= kWidestIndexed;
}

bool LeftOf(const auto& a, const auto& b) {
    return a.left < b.left;
}
}  // namespace

VisibilityIndex::~VisibilityIndex() {
    Clear();
}

bool VisibilityIndex::CreatedBefore(const Renderer2D* a, const Renderer2D* b) {
    return a->membership_.order < b->membership_.order;
}

bool VisibilityIndex::Owns(const Renderer2D& renderer) const {
    return renderer.membership_.owner == this && !renderer.membership_.index.expired();
}

void VisibilityIndex::Clear() {
    auto forget = [](Renderer2D* r) { r->membership_ = {}; };
    for (const Edge& e : byLeft_) forget(e.renderer);
    for (Renderer2D* r : changing_) forget(r);
    byLeft_.clear();
    changing_.clear();
    changed_.clear();
    visibleNow_.clear();
    widestSettled_ = 0;
}

void VisibilityIndex::Update(const Scene& scene, std::span<const CameraView> cameras, std::vector<Visible>& visible) {
    if (scene_ != &scene) {
        Clear();
        scene_ = &scene;
    }
    ++frame_;
    TakeInNewRenderers(scene);
    ApplyChanges();
    SettleQuietRenderers();
    CollectCandidates(cameras);

    visible.clear();
    visibleNow_.clear();
    for (Renderer2D* renderer : candidates_) {
        if (renderer->gameObject().isDestroying()) continue;
        if (!renderer->isActiveAndEnabled()) {
            renderer->SetVisible(false);
            continue;
        }
        const Membership& m = renderer->membership_;
        const Rect bounds = m.tracking == Tracking::Settled ? m.bounds : renderer->bounds();
        const int layer = renderer->gameObject().layer();
        const bool seen = std::any_of(cameras.begin(), cameras.end(), [&](const CameraView& view) {
            return view.camera->CanSee(layer) && bounds.Overlaps(view.world);
        });
        renderer->SetVisible(seen);
        if (!seen) continue;
        visible.push_back({renderer, bounds});
        visibleNow_.push_back(renderer);
    }
}

void VisibilityIndex::TakeInNewRenderers(const Scene& scene) {
    // The scene appends new renderers and removes destroyed ones without reordering, so the ones
    // not yet taken in are at the end.
    const auto renderers = scene.Tracked<Renderer2D>();
    std::size_t first = renderers.size();
    while (first > 0 && (!renderers[first - 1] || !Owns(*renderers[first - 1]))) --first;
    for (std::size_t i = first; i < renderers.size(); ++i) {
        if (renderers[i]) Register(*renderers[i]);
    }
}

void VisibilityIndex::Register(Renderer2D& renderer) {
    if (auto other = renderer.membership_.index.lock()) other->Remove(renderer);
    Membership& m = renderer.membership_;
    m = {};
    m.index = weak_from_this();
    m.owner = this;
    m.order = nextOrder_++;
    m.lastChange = frame_;
    m.tracking = renderer.boundsFollowTransform() ? Tracking::Changing : Tracking::Always;
    renderer.WatchTransform();
    changing_.push_back(&renderer);
}

void VisibilityIndex::MarkChanged(Renderer2D& renderer) {
    Membership& m = renderer.membership_;
    if (!VS_CHECK(m.owner == this) || m.queued) return;
    m.queued = true;
    changed_.push_back(&renderer);
}

void VisibilityIndex::Remove(Renderer2D& renderer) {
    Membership& m = renderer.membership_;
    if (!VS_CHECK(m.owner == this)) return;
    if (m.queued) std::erase(changed_, &renderer);
    if (m.tracking == Tracking::Settled) {
        EraseEdge(renderer);
    } else {
        std::erase(changing_, &renderer);
    }
    std::erase(visibleNow_, &renderer);
    m = {};
}

void VisibilityIndex::EraseEdge(Renderer2D& renderer) {
    const Edge key{renderer.membership_.bounds.x, 0, nullptr};
    auto it = std::lower_bound(byLeft_.begin(), byLeft_.end(), key, LeftOf<Edge, Edge>);
    while (it != byLeft_.end() && it->renderer != &renderer) ++it;
    // A settled renderer is always listed.
    if (VS_CHECK(it != byLeft_.end())) byLeft_.erase(it);
}

void VisibilityIndex::ApplyChanges() {
    for (Renderer2D* renderer : changed_) {
        Membership& m = renderer->membership_;
        m.queued = false;
        m.lastChange = frame_;
        if (m.tracking != Tracking::Settled) continue;
        EraseEdge(*renderer);
        m.tracking = Tracking::Changing;
        // Kept in creation order, so that collecting a frame's candidates needs no full sort.
        changing_.insert(std::upper_bound(changing_.begin(), changing_.end(), renderer, CreatedBefore), renderer);
    }
    changed_.clear();
}

void VisibilityIndex::SettleQuietRenderers() {
    settling_.clear();
    std::erase_if(changing_, [this](Renderer2D* renderer) {
        Membership& m = renderer->membership_;
        if (m.tracking != Tracking::Changing || frame_ - m.lastChange < kSettleFrames) return false;
        // Reading the bounds also reads the pose, so the transform reports its next change.
        const Rect bounds = renderer->bounds();
        if (!Indexable(bounds)) {
            m.tracking = Tracking::Always;
            return false;
        }
        m.bounds = bounds;
        m.tracking = Tracking::Settled;
        settling_.push_back({bounds.x, bounds.xMax(), renderer});
        return true;
    });
    if (settling_.empty()) return;
    std::sort(settling_.begin(), settling_.end(), LeftOf<Edge, Edge>);
    merged_.clear();
    std::merge(byLeft_.begin(), byLeft_.end(), settling_.begin(), settling_.end(), std::back_inserter(merged_),
               LeftOf<Edge, Edge>);
    byLeft_.swap(merged_);
    for (const Edge& e : settling_) widestSettled_ = std::max(widestSettled_, e.right - e.left);
}

void VisibilityIndex::AddCandidate(Renderer2D& renderer) {
    if (renderer.membership_.candidateFrame == frame_) return;
    renderer.membership_.candidateFrame = frame_;
    candidates_.push_back(&renderer);
}

void VisibilityIndex::CollectCandidates(std::span<const CameraView> cameras) {
    // Hooks run, and visible renderers are listed, in creation order, as if every one was visited.
    // The last visible ones and the changing ones are each in that order already; only the few
    // settled ones coming into view need sorting, then the three runs are merged.
    candidates_.clear();
    for (Renderer2D* r : visibleNow_) AddCandidate(*r);
    const auto changingFrom = static_cast<std::ptrdiff_t>(candidates_.size());
    for (Renderer2D* r : changing_) AddCandidate(*r);
    const auto enteringFrom = static_cast<std::ptrdiff_t>(candidates_.size());
    for (const CameraView& view : cameras) {
        // A settled renderer overlapping the view starts at most widestSettled_ left of it.
        const Edge from{view.world.x - widestSettled_ - 1, 0, nullptr};
        for (auto it = std::lower_bound(byLeft_.begin(), byLeft_.end(), from, LeftOf<Edge, Edge>);
             it != byLeft_.end() && it->left <= view.world.xMax(); ++it) {
            if (it->right >= view.world.x) AddCandidate(*it->renderer);
        }
    }
    std::sort(candidates_.begin() + enteringFrom, candidates_.end(), CreatedBefore);
    MergeCandidates(changingFrom, enteringFrom);
    MergeCandidates(0, changingFrom);
}

void VisibilityIndex::MergeCandidates(std::ptrdiff_t from, std::ptrdiff_t middle) {
    const auto first = candidates_.begin() + from, second = candidates_.begin() + middle;
    if (second == first || second == candidates_.end() || CreatedBefore(*(second - 1), *second)) return;
    // Through a kept buffer: std::inplace_merge would allocate one every frame.
    mergedCandidates_.clear();
    std::merge(first, second, second, candidates_.end(), std::back_inserter(mergedCandidates_), CreatedBefore);
    std::copy(mergedCandidates_.begin(), mergedCandidates_.end(), first);
}

}  // namespace eng
