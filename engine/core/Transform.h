#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/AuthoredFields.h"
#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

class GameObject;

/// Pose in the hierarchy; owns its children's objects.
class Transform : public Component {
public:
    Transform() = default;
    // Copies the local pose only; a clone rebuilds the children itself.
    Transform(const Transform& other);
    ~Transform() override;

    // Hierarchy
    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool keepWorldPose = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // The first direct child with this name, or nullptr.
    Transform* Find(std::string_view childName) const;
    bool IsChildOf(const Transform& ancestor) const;  // true for itself too
    Transform& root();

    // Local pose
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 value);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion value);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 value);

    // World pose
    Vector3 position() const;
    void SetPosition(Vector3 value);
    Quaternion rotation() const;
    void SetRotation(Quaternion value);
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    Vector3 lossyScale() const;
    Vector3 forward() const;
    Vector3 up() const;
    Vector3 right() const;
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    // Maths
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 direction) const;
    Vector3 InverseTransformDirection(Vector3 direction) const;
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;
    void LookAt(Vector3 target, Vector3 worldUp = Vector3::up());
    void Translate(Vector3 worldOffset);
    void Rotate(Vector3 eulerDegrees);  // about the local axes
    void ResetLocal();

    // Bumped on every write to this transform's own pose or parent; physics compares it.
    std::uint64_t poseStamp() const { return poseStamp_; }
    // Bumped when this transform's parent, scale, object's layer or scene change. Stamps of all
    // transforms come from one rising count, so a stamp above a moment means "changed since".
    std::uint64_t layoutStamp() const { return layoutStamp_; }

protected:
    // For subtypes that mirror the local position (rect transforms).
    virtual void OnLocalPoseChanged() {}
    // After a new parent, also when a clone is placed under one.
    virtual void OnParentChanged() {}

private:
    friend class GameObject;
    friend struct ComponentAccess;

    void PoseChanged();
    void LayoutChanged();
    // Drops the cached world pose of this transform and of everything below it.
    void ForgetWorldPose();

    // Authored: the local pose; a clone rebuilds the children itself.
    Vector3 localPosition_ = Vector3::zero();
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_ = Vector3::one();
    // The fields a clone carries.
    friend struct AuthoredAccess;
    static constexpr auto AuthoredFields() {
        return Authored<Transform>(&Transform::localPosition_, &Transform::localRotation_,
                                   &Transform::localScale_);
    }
    // Run-time state
    std::vector<std::unique_ptr<GameObject>> children_;
    Transform* parent_ = nullptr;  // the parent owns this transform's object
    std::uint64_t poseStamp_ = 0;
    std::uint64_t layoutStamp_ = 0;
    // A cache of the world pose, made on first read and kept until this transform or one above
    // it changes; computed exactly as the uncached chain would be. Below a transform without a
    // cached matrix and rotation, no transform has either.
    mutable Matrix4x4 worldMatrix_;
    mutable Matrix4x4 inverseWorldMatrix_;
    mutable Quaternion worldRotation_;
    mutable bool hasWorldMatrix_ = false;
    mutable bool hasInverseWorldMatrix_ = false;
    mutable bool hasWorldRotation_ = false;
};

namespace detail {
// The latest transform stamp handed out: a stamp above it is a later change.
std::uint64_t TransformStampNow();
}  // namespace detail

}  // namespace engine
