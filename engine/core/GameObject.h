#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/core/UsageError.h"
#include "engine/core/detail/ComponentKind.h"

namespace engine {

class Behaviour;
class Scene;
class Transform;

namespace detail {
template <class T>
std::unique_ptr<Component> CloneComponentAs(const Component& source) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(static_cast<const T&>(source));
    } else {
        throw UsageError("a component of this type cannot be cloned");
    }
}
}  // namespace detail

/// An object in a scene (or a template): a transform, components and children.
class GameObject : public Object {
public:
    // An empty active object at the root of `scene` (the active scene when null).
    static Ref<GameObject> Create(std::string name, Scene* scene = nullptr);
    // An empty object that lives in no scene and never wakes; owned by the template store.
    static Ref<GameObject> CreateTemplate(std::string name);

    explicit GameObject(std::string name);
    ~GameObject() override;

    // Components
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T& GetOrAddComponent();
    // Every live component, the transform first.
    std::vector<Component*> components() const;

    // State
    void SetActive(bool value);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);
    Scene* scene() const { return scene_; }
    bool IsTemplate() const { return isTemplate_; }
    Transform& transform() const { return *transform_; }

private:
    friend struct ComponentAccess;
    friend class Transform;

    Component& Attach(std::unique_ptr<Component> component, detail::ComponentCloner cloner,
                      int executionOrder, const detail::ComponentKind& kind);
    // Whether a component of this object is a T, asked of its kind.
    template <class T>
    static T* As(Component& component);
    void ReplaceTransform(std::unique_ptr<Transform> replacement);
    // Works out activeInHierarchy again for this object and everything below it.
    void RefreshActiveInHierarchy();

    std::vector<std::unique_ptr<Component>> components_;
    // The behaviours here that implement a contact hook, in component order; kept in step with
    // components_ so that contact delivery needs no search.
    std::vector<Behaviour*> contactListeners_;
    Transform* transform_ = nullptr;  // owned in components_
    Scene* scene_ = nullptr;          // null for templates
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;  // kept in step with the flags above on every change
    bool isTemplate_ = false;
};

// Marks at once (every Ref reads null), tears down at the end of the frame or, with a delay,
// at the first end of frame after that much scaled time.
void Destroy(Object* object, float delaySeconds = 0.0f);
template <class T>
void Destroy(const Ref<T>& ref, float delaySeconds = 0.0f) {
    Destroy(static_cast<Object*>(ref.get()), delaySeconds);
}
// Frees an asset (mesh, material, texture) at once.
void DestroyImmediate(Object* asset);

}  // namespace engine

#include "engine/core/GameObject.inl"
