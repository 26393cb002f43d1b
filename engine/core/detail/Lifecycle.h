#pragma once

// Engine-internal lifecycle bookkeeping shared by objects, scenes, clones and the frame loop.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class Scene;

/// Private-state access for the engine's own lifecycle code.
struct ComponentAccess {
    static void SetOwner(Component& c, GameObject* owner) { c.owner_ = owner; }
    static detail::ComponentCloner Cloner(const Component& c) { return c.cloner_; }
    static void SetCloner(Component& c, detail::ComponentCloner cloner) { c.cloner_ = cloner; }
    static void SetOrder(Component& c, int order) { c.executionOrder_ = order; }
    static const detail::ComponentKind& Kind(const Component& c) { return *c.kind_; }
    static void SetKind(Component& c, const detail::ComponentKind& kind) { c.kind_ = &kind; }
    static const std::vector<Behaviour*>& ContactListeners(const GameObject& go) {
        return go.contactListeners_;
    }
    static void ForgetListener(GameObject& go, const Behaviour& b) {
        std::erase(go.contactListeners_, &b);
    }
    static void MarkDestroyed(Object& o);
    static std::vector<std::unique_ptr<Component>>& Components(GameObject& go) {
        return go.components_;
    }
    static std::vector<std::unique_ptr<GameObject>>& Children(Transform& t) {
        return t.children_;
    }
    static void SetScene(GameObject& go, Scene* scene);  // the whole subtree
    static void SetTemplate(GameObject& go, bool isTemplate);
    static void InstallTransform(GameObject& go, std::unique_ptr<Component> transform);
    static void AttachClone(GameObject& go, std::unique_ptr<Component> component);
    static void SetParentPointer(Transform& t, Transform* parent) {
        t.parent_ = parent;
        t.ForgetWorldPose();
        t.LayoutChanged();
        t.gameObject().RefreshActiveInHierarchy();
    }
    static void NotifyParentChanged(Transform& t) { t.OnParentChanged(); }
    static bool& Awoken(Behaviour& b) { return b.awoken_; }
    static bool& EnableDelivered(Behaviour& b) { return b.enableDelivered_; }
    static bool& Started(Behaviour& b) { return b.started_; }
    static bool& StartQueued(Behaviour& b) { return b.startQueued_; }
    static bool EnabledFlag(const Behaviour& b) { return b.enabled_; }
    // The behaviour a component is, if it is one, told by its kind.
    static Behaviour* AsBehaviour(Component& c) {
        return c.kind_->isBehaviour() ? static_cast<Behaviour*>(&c) : nullptr;
    }
};

namespace detail {

// True for objects that can run hooks: in a scene, not a template.
bool IsInWorld(const GameObject& go);

// While a batch (scene build, clone) is open, new components wait for the batch to wake them.
class WakeBatch {
public:
    WakeBatch();
    ~WakeBatch();
    WakeBatch(const WakeBatch&) = delete;
    WakeBatch& operator=(const WakeBatch&) = delete;
};
bool IsWakeDeferred();

// Delivers the awake, enable and disable hooks that the current state calls for, top-down.
void RefreshTree(GameObject& root);
void RefreshBehaviour(Behaviour& behaviour);

// Runs a hook, logging an escaping exception so the frame goes on with the next callee.
void InvokeHook(Behaviour& behaviour, const char* hook, const std::function<void()>& call);

// Every behaviour that exists, in hook order (execution order, then creation order).
void RegisterBehaviour(Behaviour& behaviour);
void UnregisterBehaviour(Behaviour& behaviour);
std::vector<Ref<Behaviour>> BehavioursInOrder();
// Only those that implement an update hook (FixedUpdate, Update or LateUpdate).
std::vector<Ref<Behaviour>> BehavioursInOrder(Hook hook);

void RunStartPass();

// Destroy bookkeeping.
void ProcessEndOfFrameDestroys();

// Owned template roots (live in no scene).
void AdoptTemplate(std::unique_ptr<GameObject> root);
std::vector<std::unique_ptr<GameObject>>& TemplateRoots();
std::unique_ptr<GameObject> DetachFromOwner(GameObject& go);

// Notified when a behaviour stops hosting routines (destroyed, or its object deactivated).
void SetHostEndedHandler(std::function<void(Behaviour&)> handler);
void NotifyHostEnded(Behaviour& behaviour);

void ResetLifecycle();

}  // namespace detail
}  // namespace engine

namespace engine {

/// Private-state access to a scene's roots for the engine's own code.
struct SceneAccess {
    static std::vector<std::unique_ptr<GameObject>>& Roots(Scene& scene);
    static void SetLoaded(Scene& scene, bool loaded);
};

}  // namespace engine
