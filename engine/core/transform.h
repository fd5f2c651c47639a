#pragma once
// Position, rotation about z (degrees) and scale of a scene object, relative to its parent.
// z of a position is depth: it orders drawing and does not enter the 2D conversions.
#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {

class GameObject;

// Told when a transform's world pose goes stale: once, until something reads the pose again, so
// a listener that reads the pose after each call hears of every change.
class TransformObserver {
public:
    virtual void OnWorldPoseChanged() = 0;

protected:
    ~TransformObserver() = default;

private:
    friend class Transform;
    TransformObserver* nextObserver_ = nullptr;
};

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform();

    GameObject& gameObject() const { return owner_; }
    const LifeToken& Life() const;

    Transform* parent() const { return parent_; }
    // Keeps the world pose when worldPositionStays, else keeps the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    Transform* GetChild(std::size_t i) const { return children_[i]; }
    // Finds a descendant by name or by a slash-separated path of names ("Body/Head").
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    void SetSiblingIndex(std::size_t index);

    Vec3 localPosition() const { return localPosition_; }
    // Setting the value it already has (an animation's flat track, say) changes nothing downstream.
    void SetLocalPosition(Vec3 p) {
        if (SameBits(localPosition_, p)) return;
        localPosition_ = p;
        MarkDirty();
    }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) {
        if (SameBits(localRotation_, degrees)) return;
        localRotation_ = degrees;
        MarkDirty();
    }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        if (SameBits(localScale_, s)) return;
        localScale_ = s;
        MarkDirty();
    }

    Vec3 position() const;
    void SetPosition(Vec3 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    Vec2 lossyScale() const;

    void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }
    void Rotate(float degrees) { SetLocalRotation(localRotation_ + degrees); }

    const Affine2& LocalToWorld() const;
    // Changes whenever the world pose does: lets a renderer keep what it derived from the pose.
    std::uint32_t worldVersion() const {
        Refresh();
        return worldVersion_;
    }
    const Affine2& WorldToLocal() const;
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocal().Apply(world); }
    // Unit vectors of the local axes in world space.
    Vec2 right() const;
    Vec2 up() const;

    // The observer must be removed before it dies; the transform does not own it.
    void AddObserver(TransformObserver& observer);
    void RemoveObserver(TransformObserver& observer);

private:
    friend class Scene;
    void DetachFromParent();
    // Bit for bit, so that -0 and 0 (which can turn a pose differently) still count as a change.
    static bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
    static bool SameBits(Vec3 a, Vec3 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z); }
    // World values are cached; a change marks this transform and its descendants stale.
    void MarkDirty() {
        if (dirty_) return;
        dirty_ = true;
        for (TransformObserver* o = observers_; o; o = o->nextObserver_) o->OnWorldPoseChanged();
        for (Transform* child : children_) child->MarkDirty();
    }
    void Refresh() const;

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    TransformObserver* observers_ = nullptr;
    Vec3 localPosition_;
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};

    mutable bool dirty_ = true;
    mutable std::uint32_t worldVersion_ = 0;
    // cos and sin of the local rotation, recomputed only when it changes.
    mutable float trigFor_ = 0, cos_ = 1, sin_ = 0;
    mutable bool inverseDirty_ = true;
    mutable Affine2 localToWorld_;
    mutable Affine2 worldToLocal_;
    mutable float worldZ_ = 0;
    mutable float worldRotation_ = 0;
    mutable Vec2 worldScale_{1, 1};
};

}  // namespace eng
