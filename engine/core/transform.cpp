/*
 * Keeps a tree of 2D poses and works out world values from local ones on demand. Local setters
 * store a value and mark the subtree stale; the first read that needs the cache runs Refresh,
 * which updates the ancestors before this node. World setters convert through the parent's pose
 * and end in the local setters. An up-to-date node therefore has up-to-date ancestors, which lets
 * MarkDirty stop at a node that is already stale.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace eng {

Transform::~Transform() {
    DetachFromParent();
    // Surviving children become roots, so none keeps a pointer to this dead parent.
    for (Transform* child : children_) child->parent_ = nullptr;
}

const LifeToken& Transform::Life() const { return owner_.Life(); }

void Transform::DetachFromParent() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Refusing itself and its own descendants keeps the tree free of cycles, on which Refresh and
    // IsChildOf would never end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
    // The world pose and active state must be read before the links change, since both depend on
    // the old parent.
    const Vec3 worldPos = position();
    const float worldRot = rotation();
    const Vec2 worldScale = lossyScale();
    const bool wasActive = owner_.activeInHierarchy();
    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    MarkDirty();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec2 parentScale = parent_ ? parent_->lossyScale() : Vec2{1, 1};
        // World scale 6 under a parent of scale 2 gives local 3. A zero parent scale can't be
        // divided by, so the world value is stored as it is.
        SetLocalScale({parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                       parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y, localScale_.z});
    }
    owner_.OnHierarchyActiveChanged(wasActive);
}

Transform* Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->owner_.name() != head) continue;
        if (slash == std::string_view::npos) return child;
        // Siblings may share a name: if the first "Body" has no "Head", the search goes on to the
        // next "Body".
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

void Transform::AddObserver(TransformObserver& observer) {
    // The link lives in the observer, so it can be in one transform's list at a time, and once.
    observer.nextObserver_ = observers_;
    observers_ = &observer;
}

void Transform::RemoveObserver(TransformObserver& observer) {
    // Walking the links rather than the nodes lets the head be removed like any other entry. An
    // unlisted observer changes nothing.
    for (TransformObserver** link = &observers_; *link; link = &(*link)->nextObserver_) {
        if (*link == &observer) {
            *link = observer.nextObserver_;
            observer.nextObserver_ = nullptr;
            return;
        }
    }
}

void Transform::SetSiblingIndex(std::size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // The index is clamped after removal: moving A to 5 in A, B, C leaves two siblings and gives
    // B, C, A.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

void Transform::Refresh() const {
    if (!dirty_) return;
    if (trigFor_ != localRotation_) {
        const float r = localRotation_ * kDeg2Rad;
        cos_ = std::cos(r);
        sin_ = std::sin(r);
        trigFor_ = localRotation_;
    }
    const Affine2 local{cos_ * localScale_.x, sin_ * localScale_.x, -sin_ * localScale_.y, cos_ * localScale_.y,
                        localPosition_.x, localPosition_.y};
    if (parent_) {
        parent_->Refresh();
        localToWorld_ = parent_->localToWorld_ * local;
        worldZ_ = parent_->worldZ_ + localPosition_.z;
        // Angles add without wrapping, so 300 under 100 reads as 400.
        worldRotation_ = parent_->worldRotation_ + localRotation_;
        worldScale_ = {parent_->worldScale_.x * localScale_.x, parent_->worldScale_.y * localScale_.y};
    } else {
        localToWorld_ = local;
        worldZ_ = localPosition_.z;
        worldRotation_ = localRotation_;
        worldScale_ = {localScale_.x, localScale_.y};
    }
    dirty_ = false;
    inverseDirty_ = true;
    // Counts recomputations, so several changes between two reads raise it once.
    ++worldVersion_;
}

const Affine2& Transform::LocalToWorld() const {
    Refresh();
    return localToWorld_;
}

const Affine2& Transform::WorldToLocal() const {
    Refresh();
    if (inverseDirty_) {
        worldToLocal_ = localToWorld_.Inverse();
        inverseDirty_ = false;
    }
    return worldToLocal_;
}

Vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    Refresh();
    return {localToWorld_.tx, localToWorld_.ty, worldZ_};
}

void Transform::SetPosition(Vec3 world) {
    if (!parent_) {
        SetLocalPosition(world);
        return;
    }
    const Vec2 p = parent_->InverseTransformPoint(world.xy());
    // Depth is a plain offset from the parent: world 5 under a parent at 2 stores 3.
    SetLocalPosition({p.x, p.y, world.z - parent_->position().z});
}

float Transform::rotation() const {
    Refresh();
    return worldRotation_;
}

void Transform::SetRotation(float worldDegrees) {
    SetLocalRotation(parent_ ? worldDegrees - parent_->rotation() : worldDegrees);
}

Vec2 Transform::lossyScale() const {
    Refresh();
    return worldScale_;
}

Vec2 Transform::right() const {
    float r = rotation() * kDeg2Rad;
    return {std::cos(r), std::sin(r)};
}

Vec2 Transform::up() const {
    float r = rotation() * kDeg2Rad;
    return {-std::sin(r), std::cos(r)};
}

}  // namespace eng
