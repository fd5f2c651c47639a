#pragma once
// Which renderers the cameras see, kept from one frame to the next. A renderer's bounds are read
// again only when they may have changed: its transform or one of its own fields said so, or its
// bounds do not follow its transform at all (lines, text). Renderers that stopped changing sit in
// a list ordered by their left edge, so a frame looks only at those inside a camera's x-range,
// those that were visible and those still changing, not at every renderer of the scene.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace eng {

class Camera;
class Renderer2D;
class Scene;

struct CameraView {
    const Camera* camera;
    Rect world;
    std::size_t sequence;
};

class VisibilityIndex : public std::enable_shared_from_this<VisibilityIndex> {
public:
    struct Visible {
        Renderer2D* renderer;
        Rect bounds;
    };
    // What the index keeps in each renderer.
    struct Membership {
        enum class Tracking : std::uint8_t { Changing, Settled, Always };
        std::weak_ptr<VisibilityIndex> index;
        VisibilityIndex* owner = nullptr;  // usable only while index says it lives
        std::uint64_t order = 0;                 // creation order
        long lastChange = 0;
        long candidateFrame = -1;
        Rect bounds;  // while settled
        Tracking tracking = Tracking::Changing;
        bool queued = false;
    };

    VisibilityIndex() = default;
    VisibilityIndex(const VisibilityIndex&) = delete;
    VisibilityIndex& operator=(const VisibilityIndex&) = delete;
    ~VisibilityIndex();

    // Takes in the scene's new renderers, sends the visibility hooks where the state changed and
    // fills `visible` with the visible renderers in creation order.
    void Update(const Scene& scene, std::span<const CameraView> cameras, std::vector<Visible>& visible);

    // Called by renderers: their bounds may have changed; they are going away.
    void MarkChanged(Renderer2D& renderer);
    void Remove(Renderer2D& renderer);

    std::size_t settledCount() const { return byLeft_.size(); }

private:
    // Settled renderers by left edge: the part of a frame that touches every one is this array.
    struct Edge {
        float left;
        float right;
        Renderer2D* renderer;
    };
    using Tracking = Membership::Tracking;

    void Clear();
    void TakeInNewRenderers(const Scene& scene);
    void Register(Renderer2D& renderer);
    void ApplyChanges();
    void SettleQuietRenderers();
    void CollectCandidates(std::span<const CameraView> cameras);
    void AddCandidate(Renderer2D& renderer);
    // Merges the ordered runs candidates_[from, middle) and candidates_[middle, end).
    void MergeCandidates(std::ptrdiff_t from, std::ptrdiff_t middle);
    void EraseEdge(Renderer2D& renderer);
    bool Owns(const Renderer2D& renderer) const;
    static bool CreatedBefore(const Renderer2D* a, const Renderer2D* b);

    const Scene* scene_ = nullptr;
    long frame_ = 0;
    std::uint64_t nextOrder_ = 0;
    float widestSettled_ = 0;
    std::vector<Edge> byLeft_;
    std::vector<Renderer2D*> changing_;  // changing and always-checked renderers, in creation order
    std::vector<Renderer2D*> changed_;   // told since the last update
    std::vector<Renderer2D*> visibleNow_;
    // Scratch buffers, kept to avoid allocating every frame.
    std::vector<Renderer2D*> candidates_;
    std::vector<Renderer2D*> mergedCandidates_;
    std::vector<Edge> settling_;
    std::vector<Edge> merged_;
};

}  // namespace eng
