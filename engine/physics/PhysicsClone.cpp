/*
 * Builds a physics-only double of an object tree in a given scene. PhysicsClone creates the root
 * at the source's world pose, then CopyTree copies the physics components of each object and
 * recurses into its children, which keep their local poses. Name, tag, layer and active flag are
 * carried over at each level.
 */
#include "engine/physics/PhysicsClone.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include "engine/core/Transform.h"
#include "engine/core/UsageError.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// The physics components of the source, copied in order; anything else stays behind.
void CopyPhysics(const GameObject& source, GameObject& copy) {
    // The casts also match derived types, so a subclass of one of these would arrive as the plain
    // base type.
    for (Component* component : source.components()) {
        if (const auto* body = dynamic_cast<const Rigidbody*>(component)) {
            copy.AddComponent<Rigidbody>(*body);
        } else if (const auto* box = dynamic_cast<const BoxCollider*>(component)) {
            BoxCollider& copied = copy.AddComponent<BoxCollider>(*box);
            // A box that never woke still waits to take its mesh's size: take it from here.
            const MeshFilter* filter = source.GetComponent<MeshFilter>();
            // The size must come from the source's filter because the copy gets no MeshFilter to
            // measure.
            if (box->fitsOnAwake() && filter != nullptr && filter->sharedMesh() != nullptr) {
                copied.FitToMesh(*filter->sharedMesh());
            }
        } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(component)) {
            copy.AddComponent<SphereCollider>(*sphere);
        } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(component)) {
            copy.AddComponent<CapsuleCollider>(*capsule);
        } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(component)) {
            copy.AddComponent<MeshCollider>(*mesh);
        }
    }
}

void CopyTree(const GameObject& source, GameObject& copy, Scene& scene) {
    CopyPhysics(source, copy);
    const Transform& from = source.transform();
    for (int i = 0; i < from.childCount(); ++i) {
        const GameObject& child = from.GetChild(i)->gameObject();
        // Skipping a destroyed child leaves out its whole subtree too.
        if (child.IsDestroyed()) {
            continue;
        }
        GameObject& childCopy = *GameObject::Create(child.name(), &scene).get();
        childCopy.SetTag(child.tag());
        childCopy.SetLayer(child.layer());
        childCopy.SetActive(child.activeSelf());
        Transform& t = childCopy.transform();
        // The parent is set before the local pose, so the values below are read in the parent
        // copy's frame.
        t.SetParent(&copy.transform(), false);
        t.SetLocalPosition(child.transform().localPosition());
        t.SetLocalRotation(child.transform().localRotation());
        t.SetLocalScale(child.transform().localScale());
        CopyTree(child, childCopy, scene);
    }
}

}  // namespace

Ref<GameObject> PhysicsClone(const GameObject& source, Scene& scene) {
    if (source.IsDestroyed()) {
        throw UsageError("PhysicsClone: the source '" + source.name() + "' is destroyed");
    }
    const Ref<GameObject> copy = GameObject::Create(source.name(), &scene);
    GameObject& root = *copy.get();
    root.SetTag(source.tag());
    root.SetLayer(source.layer());
    root.SetActive(source.activeSelf());
    Transform& t = root.transform();
    t.SetPosition(source.transform().position());
    t.SetRotation(source.transform().rotation());
    // The root copy is given no parent, so the scale of the source's ancestors has to go into its
    // own: a local scale of 2 under an unrotated parent scaled by 3 becomes 6. Children take plain
    // local scales, as the root already carries that factor.
    t.SetLocalScale(source.transform().lossyScale());
    CopyTree(source, root, scene);
    return copy;
}

}  // namespace engine
