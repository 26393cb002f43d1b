/*
 * Keeps each object's local pose and its place in the hierarchy, and derives the world pose from
 * them on demand. World getters walk up the parents and cache rotation, matrix and inverse; world
 * setters convert to local values and go through the local setters. A pose change ends in
 * PoseChanged, which stamps this transform and drops the cached world values below it. An object
 * is owned by a unique_ptr in one sibling list (a parent's children, a scene's roots or the
 * template roots), and reparenting or reordering moves that pointer.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/StructureGeneration.h"
#include "engine/core/UsageError.h"
#include "engine/core/detail/Lifecycle.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Divides axis by axis, giving 0 for a zero divisor: world scale 6 under a parent scale of 2
// becomes 3, and under 0 it becomes 0 instead of infinity.
Vector3 DivideSafe(Vector3 a, Vector3 b) {
    auto div = [](float x, float y) { return y == 0.0f ? 0.0f : x / y; };
    return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
}

}  // namespace

Transform::Transform(const Transform& other) : Component(other) {
    CopyAuthored(*this, other);
}

Transform::~Transform() = default;

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        throw UsageError("Transform::GetChild: index " + std::to_string(index) +
                         " out of range for " + std::to_string(childCount()) + " children");
    }
    return &children_[static_cast<std::size_t>(index)]->transform();
}

namespace {
// Returns the live list that owns this object, not a copy, so edits to it change the hierarchy.
// The parent is asked first, because a child also has a scene but is not among its roots.
std::vector<std::unique_ptr<GameObject>>& SiblingList(const Transform& t) {
    if (Transform* parent = t.parent()) {
        return ComponentAccess::Children(*parent);
    }
    GameObject& go = t.gameObject();
    if (go.scene() != nullptr) {
        return SceneAccess::Roots(*go.scene());
    }
    return detail::TemplateRoots();
}
}  // namespace

int Transform::GetSiblingIndex() const {
    auto& list = SiblingList(*this);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (&list[i]->transform() == this) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto& list = SiblingList(*this);
    const int current = GetSiblingIndex();
    // An index past the end means the last place: with four siblings, 9 becomes 3.
    // SetAsLastSibling relies on this when it passes the list size.
    const int target = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (current == target) {
        return;
    }
    // Taken out before the erase, which would otherwise delete the object. The target counts
    // places after the removal: moving A from 0 to 2 in A B C D gives B C A D.
    std::unique_ptr<GameObject> owned = std::move(list[static_cast<std::size_t>(current)]);
    list.erase(list.begin() + current);
    list.insert(list.begin() + target, std::move(owned));
    detail::StructureChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList(*this).size())); }

// Looks at direct children only and returns the first match in sibling order. Destroyed children
// can still be in the list, so they are skipped.
Transform* Transform::Find(std::string_view childName) const {
    for (const auto& child : children_) {
        if (!child->IsDestroyed() && child->name() == childName) {
            return &child->transform();
        }
    }
    return nullptr;
}

// A transform counts as a child of itself; SetParent needs that to refuse an object as its own
// parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr) {
        t = t->parent_;
    }
    return *t;
}

void Transform::SetParent(Transform* newParent, bool keepWorldPose) {
    // A dying object stays in its dying tree so that the teardown still reaches it.
    if (newParent == parent_ || IsDestroyed()) {
        return;
    }
    if (newParent != nullptr && newParent->IsChildOf(*this)) {
        throw UsageError("Transform::SetParent: an object cannot go under itself or its child");
    }
    GameObject& go = gameObject();
    // The world pose, scene and template state are read while the object still hangs in its old
    // place, because the steps below replace what they are derived from.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    Scene* formerScene = go.scene();
    const bool wasTemplate = go.IsTemplate();
    std::unique_ptr<GameObject> owned = detail::DetachFromOwner(go);
    // A new parent passes on its scene and template state. Without one, the object becomes a root
    // of the scene it was in, or joins the templates. In each case it goes to the end of the list.
    if (newParent != nullptr) {
        parent_ = newParent;
        GameObject& parentObject = newParent->gameObject();
        ComponentAccess::SetScene(go, parentObject.scene());
        ComponentAccess::SetTemplate(go, parentObject.IsTemplate());
        newParent->children_.push_back(std::move(owned));
    } else if (formerScene != nullptr && !wasTemplate) {
        SceneAccess::Roots(*formerScene).push_back(std::move(owned));
    } else {
        detail::AdoptTemplate(std::move(owned));
    }

    go.RefreshActiveInHierarchy();
    if (keepWorldPose) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // The local scale is worked out against the new parent, as parent_ has changed by now.
        const Vector3 parentScale = parent_ != nullptr ? parent_->lossyScale() : Vector3::one();
        SetLocalScale(DivideSafe(worldScale, parentScale));
    }
    // Needed even when the local values were kept, since the same local pose under another parent
    // is a different world pose.
    PoseChanged();
    LayoutChanged();
    OnParentChanged();
    detail::RefreshTree(go);
}

void Transform::SetLocalPosition(Vector3 value) {
    localPosition_ = value;
    PoseChanged();
    OnLocalPoseChanged();
}

void Transform::SetLocalRotation(Quaternion value) {
    // Normalized on each store, so repeated Rotate calls do not let rounding drift the length away
    // from 1.
    localRotation_ = value.normalized();
    PoseChanged();
}

Vector3 Transform::localEulerAngles() const { return localRotation_.eulerAngles(); }

void Transform::SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

void Transform::SetLocalScale(Vector3 value) {
    localScale_ = value;
    PoseChanged();
    LayoutChanged();
}

Vector3 Transform::position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 value) {
    SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(value) : value);
}

// Asking the parent fills its cache too, so a cached rotation here implies cached rotations all
// the way up. ForgetWorldPose depends on that.
Quaternion Transform::rotation() const {
    if (!hasWorldRotation_) {
        worldRotation_ = parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
        hasWorldRotation_ = true;
    }
    return worldRotation_;
}

void Transform::SetRotation(Quaternion value) {
    // Solves parent * local = value for local: under a parent turned 90 degrees about Y, a world
    // turn of 120 about Y is stored as 30.
    SetLocalRotation(parent_ != nullptr ? Quaternion::Inverse(parent_->rotation()) * value : value);
}

Vector3 Transform::eulerAngles() const { return rotation().eulerAngles(); }

void Transform::SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }

// Multiplies the scales axis by axis and ignores rotation, so it is only approximate when a
// rotated child sits under an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
    return parent_ != nullptr ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::forward() const { return rotation() * Vector3::forward(); }
Vector3 Transform::up() const { return rotation() * Vector3::up(); }
Vector3 Transform::right() const { return rotation() * Vector3::right(); }

Matrix4x4 Transform::localToWorldMatrix() const {
    if (!hasWorldMatrix_) {
        const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        // The local matrix is on the right, so a point is first placed in the parent's space and
        // then carried to the world. As with rotation(), the call fills the caches of all
        // ancestors.
        worldMatrix_ = parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
        hasWorldMatrix_ = true;
    }
    return worldMatrix_;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    if (!hasInverseWorldMatrix_) {
        inverseWorldMatrix_ = localToWorldMatrix().inverse();
        hasInverseWorldMatrix_ = true;
    }
    return inverseWorldMatrix_;
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    return localToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    return worldToLocalMatrix().MultiplyPoint3x4(point);
}

// Applies rotation only, so the length is kept; TransformVector goes through the matrix and is
// scaled as well.
Vector3 Transform::TransformDirection(Vector3 direction) const { return rotation() * direction; }

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(Vector3 vector) const {
    return localToWorldMatrix().MultiplyVector(vector);
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    return worldToLocalMatrix().MultiplyVector(vector);
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    const Vector3 direction = target - position();
    // A target at this very position gives no direction to face, so the rotation stays as it is.
    if (direction.sqrMagnitude() == 0.0f) {
        return;
    }
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::Translate(Vector3 worldOffset) { SetPosition(position() + worldOffset); }

void Transform::Rotate(Vector3 eulerDegrees) {
    // Multiplying on the right turns the object about its own axes, not those of its parent.
    SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDegrees));
}

void Transform::ResetLocal() {
    localPosition_ = Vector3::zero();
    localRotation_ = Quaternion::identity();
    localScale_ = Vector3::one();
    PoseChanged();
    LayoutChanged();
    OnLocalPoseChanged();
}

namespace {
// One counter serves the pose and layout stamps of all transforms, so each new stamp is greater
// than those given before it. The first one is 1.
std::uint64_t& LatestStamp() {
    static std::uint64_t latest = 0;
    return latest;
}
}  // namespace

namespace detail {
std::uint64_t TransformStampNow() {
    return LatestStamp();
}
}  // namespace detail

void Transform::PoseChanged() {
    // Only this transform gets a new stamp. Descendants lose their cached world values but keep
    // their stamps, although their world pose has moved too.
    poseStamp_ = ++LatestStamp();
    ForgetWorldPose();
}

void Transform::LayoutChanged() {
    layoutStamp_ = ++LatestStamp();
}

void Transform::ForgetWorldPose() {
    hasWorldMatrix_ = false;
    hasInverseWorldMatrix_ = false;
    hasWorldRotation_ = false;
    for (const auto& child : children_) {
        Transform& below = child->transform();
        // A cached matrix or rotation implies the same cache in each ancestor, so a child with
        // neither has nothing cached below it and its subtree can be skipped. The inverse needs no
        // test, because computing it caches the matrix first.
        if (below.hasWorldMatrix_ || below.hasWorldRotation_) {
            below.ForgetWorldPose();
        }
    }
}

}  // namespace engine
