/*
 * Builds game objects, attaches their components and moves ownership of the objects between lists.
 * An object is held by a unique_ptr in its parent transform's children, in a scene's roots or
 * among the templates, and it owns its components in turn, with the transform in the first slot.
 * Changes to these lists report through StructureChanged. Activity is cached per object and pushed
 * down the tree, so a parent's flag must be right before its children are refreshed.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/StructureGeneration.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"

namespace engine {

// The raw transform_ pointer is taken before the unique_ptr moves into components_. The transform
// must be the first entry, since ReplaceTransform overwrites the front slot.
GameObject::GameObject(std::string name) : Object(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    transform_ = transform.get();
    ComponentAccess::SetOwner(*transform, this);
    ComponentAccess::SetCloner(*transform, &detail::CloneComponentAs<Transform>);
    ComponentAccess::SetKind(*transform, detail::KindOf<Transform>());
    components_.push_back(std::move(transform));
    detail::StructureChanged();
}

GameObject::~GameObject() {
    detail::StructureChanged();
    // Children first, then components in reverse order of addition.
    transform_->children_.clear();
    // Popping from the back keeps the transform, the first entry, alive until the other components
    // are gone. The vector's own destructor does not promise this order.
    while (!components_.empty()) {
        components_.pop_back();
    }
}

// A null scene means the active one. The reference stays valid after the move, because only the
// unique_ptr moves and not the object.
Ref<GameObject> GameObject::Create(std::string name, Scene* scene) {
    Scene& target = scene != nullptr ? *scene : Scenes::active();
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject& result = *object;
    result.scene_ = &target;
    target.roots_.push_back(std::move(object));
    return Ref<GameObject>(result);
}

Ref<GameObject> GameObject::CreateTemplate(std::string name) {
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject& result = *object;
    detail::AdoptTemplate(std::move(object));
    return Ref<GameObject>(result);
}

// Throws on a destroyed object, and the component is then freed with its unique_ptr. The kind must
// match the real type, because the cast to Behaviour relies on it unchecked.
Component& GameObject::Attach(std::unique_ptr<Component> component,
                              detail::ComponentCloner cloner, int executionOrder,
                              const detail::ComponentKind& kind) {
    if (IsDestroyed()) {
        throw UsageError("AddComponent: the object '" + name() + "' is destroyed");
    }
    Component& result = *component;
    ComponentAccess::SetOwner(result, this);
    ComponentAccess::SetCloner(result, cloner);
    ComponentAccess::SetOrder(result, executionOrder);
    ComponentAccess::SetKind(result, kind);
    components_.push_back(std::move(component));
    detail::StructureChanged();
    if (kind.isBehaviour()) {
        auto& behaviour = static_cast<Behaviour&>(result);
        if ((kind.hooks() & detail::ContactHooks) != 0) {
            contactListeners_.push_back(&behaviour);
        }
        // Runs last, when the owner, order and kind are set and the component is in the list, so
        // registration sees it fully attached.
        detail::RegisterBehaviour(behaviour);
        detail::RefreshBehaviour(behaviour);
    }
    return result;
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    Transform& old = *transform_;
    replacement->SetLocalPosition(old.localPosition());
    replacement->SetLocalRotation(old.localRotation());
    replacement->SetLocalScale(old.localScale());
    // The children must leave the old transform before it is freed below, or they would be
    // destroyed with it. Their parent pointers are redirected for the same reason.
    replacement->children_ = std::move(old.children_);
    replacement->parent_ = old.parent_;
    for (auto& child : replacement->children_) {
        child->transform_->parent_ = replacement.get();
    }
    // The children's world poses were read through the old transform.
    replacement->ForgetWorldPose();
    replacement->LayoutChanged();
    ComponentAccess::SetOwner(*replacement, this);
    transform_ = replacement.get();
    // Frees the old transform, so the reference old must not be used from here on.
    components_.front() = std::move(replacement);
    detail::StructureChanged();
}

// Components marked destroyed can still sit in the list and are left out. The pointers returned do
// not own anything.
std::vector<Component*> GameObject::components() const {
    std::vector<Component*> result;
    for (const auto& component : components_) {
        if (!component->IsDestroyed()) {
            result.push_back(component.get());
        }
    }
    return result;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) {
        return;
    }
    activeSelf_ = value;
    // The cached flags of the whole subtree are updated before RefreshTree runs, so it does not
    // meet stale ones.
    RefreshActiveInHierarchy();
    detail::RefreshTree(*this);
}

// Reads only the direct parent's cached flag and therefore works from the top down. A child with
// activeSelf_ set turns inactive with its parent and active again with it, its own setting
// untouched.
void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_->parent();
    activeInHierarchy_ =
        activeSelf_ && (parent == nullptr || parent->gameObject().activeInHierarchy_);
    for (const auto& child : transform_->children_) {
        child->RefreshActiveInHierarchy();
    }
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        throw UsageError("GameObject::SetLayer: layer must be 0..31, got " +
                         std::to_string(layer));
    }
    layer_ = layer;
    transform_->LayoutChanged();
}

void DestroyImmediate(Object* asset) {
    if (asset == nullptr) {
        return;
    }
    // Game objects and components belong to the lists that own them, so they are refused here;
    // null is ignored.
    if (dynamic_cast<GameObject*>(asset) != nullptr || dynamic_cast<Component*>(asset) != nullptr) {
        throw UsageError("DestroyImmediate: only for assets; objects use Destroy");
    }
    detail::FreeAsset(*asset);
}

namespace detail {

// Hands ownership to the caller, who destroys the object by dropping the result. The result is
// null if the object is not in the list searched. A parent takes precedence over the scene, since
// a child is held by its parent's list.
std::unique_ptr<GameObject> DetachFromOwner(GameObject& go) {
    StructureChanged();
    auto take = [&go](std::vector<std::unique_ptr<GameObject>>& list) {
        const auto it =
            std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &go; });
        if (it == list.end()) {
            return std::unique_ptr<GameObject>();
        }
        std::unique_ptr<GameObject> owned = std::move(*it);
        // The slot is already empty after the move; erasing it closes the gap and keeps the order
        // of the others.
        list.erase(it);
        return owned;
    };
    if (Transform* parent = go.transform().parent()) {
        ComponentAccess::SetParentPointer(go.transform(), nullptr);
        return take(ComponentAccess::Children(*parent));
    }
    if (go.scene() != nullptr) {
        return take(SceneAccess::Roots(*go.scene()));
    }
    return take(TemplateRoots());
}

}  // namespace detail
}  // namespace engine
