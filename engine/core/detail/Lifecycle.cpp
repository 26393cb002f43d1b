/*
 * Takes behaviours and objects from waking to being freed, using one static state that holds the
 * ordered behaviour tables, the start queue and the destroy lists. RefreshBehaviour compares what
 * an object's state calls for with the flags of what was delivered, runs the hooks that close the
 * gap and queues first starts for RunStartPass. Destroy only marks and queues;
 * ProcessEndOfFrameDestroys later runs the teardown hooks and frees. Since hooks can create or
 * destroy objects, the loops that call them walk snapshots of Refs or ids.
 */
#include "engine/core/detail/Lifecycle.h"

#include <algorithm>
#include <array>
#include <map>
#include <typeinfo>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/StructureGeneration.h"
#include "engine/core/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

using OrderKey = std::pair<int, std::uint64_t>;

using detail::Hook;

// A hook's position here is its index into LifecycleState::updaters, so registering and querying
// must both go by this array.
constexpr std::array<Hook, 3> UpdateHooks = {Hook::FixedUpdate, Hook::Update, Hook::LateUpdate};
constexpr std::size_t UpdateHookCount = UpdateHooks.size();

std::size_t UpdateHookIndex(Hook hook) {
    for (std::size_t i = 0; i < UpdateHookCount; ++i) {
        if (UpdateHooks[i] == hook) {
            return i;
        }
    }
    throw UsageError("BehavioursInOrder: not an update hook");
}

// A delay falls due this much early (relative, at least 1 us), so that 0.1 s made of five 0.02 s
// frames counts as 0.1 s despite float rounding of the delay and the frame deltas.
constexpr double DelaySlack = 1e-6;

// Holds an id instead of a pointer because the object may be gone before the delay ends; the id is
// looked up again when due.
struct DelayedDestroy {
    InstanceId id = 0;
    double due = 0.0;  // scaled time
};

struct LifecycleState {
    // A count, so that nested batches keep waking deferred until the outermost one closes.
    int wakeBatchDepth = 0;
    std::map<OrderKey, Behaviour*> behaviours;  // entries leave in ~Behaviour
    // The same, for each update hook: only the behaviours that implement it.
    std::array<std::map<OrderKey, Behaviour*>, UpdateHookCount> updaters;
    std::vector<Ref<Behaviour>> startQueue;
    std::vector<InstanceId> pendingTeardown;  // marked destroyed, freed at the end of the frame
    std::vector<DelayedDestroy> delayed;
    std::vector<std::unique_ptr<GameObject>> templates;
    std::function<void(Behaviour&)> hostEnded;
};

LifecycleState& State() {
    static LifecycleState state;
    return state;
}

// Sorts by execution order, then creation: (-5, 9) comes before (0, 2), which comes before (0, 7).
// Unregistering computes the key again, so the execution order must not change while a behaviour
// is registered.
OrderKey KeyOf(const Behaviour& b) { return {b.executionOrder(), b.creationIndex()}; }

// Walks the live component list, so fn must not add or remove components; callers that run hooks
// collect the behaviours first.
template <class Fn>
void ForEachBehaviour(GameObject& go, Fn&& fn) {
    for (auto& component : ComponentAccess::Components(go)) {
        if (Behaviour* b = ComponentAccess::AsBehaviour(*component)) {
            fn(*b);
        }
    }
}

// Visits a parent before its children, which gives TeardownObject its top-down hook order.
template <class Fn>
void ForEachInTree(GameObject& go, Fn&& fn) {
    fn(go);
    for (auto& child : ComponentAccess::Children(go.transform())) {
        ForEachInTree(*child, fn);
    }
}

// Marks the whole tree at once, while hooks and freeing wait for the end of the frame. Components
// marked earlier are skipped, so they send no second host-ended notice from here.
void MarkTree(GameObject& go) {
    ForEachInTree(go, [](GameObject& node) {
        ComponentAccess::MarkDestroyed(node);
        for (auto& component : ComponentAccess::Components(node)) {
            if (!component->IsDestroyed()) {
                ComponentAccess::MarkDestroyed(*component);
                if (Behaviour* b = ComponentAccess::AsBehaviour(*component)) {
                    detail::NotifyHostEnded(*b);
                }
            }
        }
    });
}

// Called once with runDisable true and once with false. OnDisable runs only if the enable was
// delivered, OnDestroy only if the behaviour awoke. Each flag is cleared before its hook, so a
// repeated call does nothing.
void TeardownHooks(Behaviour& b, bool runDisable) {
    if (runDisable && ComponentAccess::EnableDelivered(b)) {
        ComponentAccess::EnableDelivered(b) = false;
        detail::InvokeHook(b, "OnDisable", [&] { b.OnDisable(); });
    }
    if (!runDisable && ComponentAccess::Awoken(b)) {
        ComponentAccess::Awoken(b) = false;
        detail::InvokeHook(b, "OnDestroy", [&] { b.OnDestroy(); });
    }
}

void TeardownObject(GameObject& go) {
    // Disables first, then destroys, each top-down over the tree. Hooks may add children or
    // components, so walk a snapshot taken before the first hook.
    std::vector<InstanceId> behaviours;
    ForEachInTree(go, [&](GameObject& node) {
        ForEachBehaviour(node, [&](Behaviour& b) { behaviours.push_back(b.instanceId()); });
    });
    // For an enabled parent P and child C the order is P.OnDisable, C.OnDisable, P.OnDestroy,
    // C.OnDestroy.
    for (const bool disablePass : {true, false}) {
        for (const InstanceId id : behaviours) {
            // Ids are never reused: a hit is still the behaviour the id was taken from.
            if (auto* b = static_cast<Behaviour*>(detail::LookupAny(id))) {
                TeardownHooks(*b, disablePass);
            }
        }
    }
    // Freed only after both passes, so the hooks above run while the object still exists.
    std::unique_ptr<GameObject> owned = detail::DetachFromOwner(go);
    owned.reset();
}

void TeardownComponent(Component& component) {
    if (Behaviour* b = ComponentAccess::AsBehaviour(component)) {
        TeardownHooks(*b, true);
        TeardownHooks(*b, false);
        // The object keeps raw pointers to its contact listeners, so this one must go before the
        // component is freed.
        ComponentAccess::ForgetListener(component.gameObject(), *b);
    }
    // Searched only after the hooks, because they may add components and invalidate an iterator
    // taken earlier.
    auto& list = ComponentAccess::Components(component.gameObject());
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&](const auto& c) { return c.get() == &component; });
    if (it != list.end()) {
        // Moved out before the erase, so the destructor runs at the end of this block, when the
        // list is consistent again and the change is recorded.
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
        detail::StructureChanged();
    }
}

}  // namespace

void ComponentAccess::MarkDestroyed(Object& o) {
    o.destroyed_ = true;
    detail::StructureChanged();
}

void ComponentAccess::SetScene(GameObject& go, Scene* scene) {
    ForEachInTree(go, [scene](GameObject& node) { node.scene_ = scene; });
    go.transform().LayoutChanged();  // the whole tree lies below it
}

void ComponentAccess::SetTemplate(GameObject& go, bool isTemplate) {
    ForEachInTree(go, [isTemplate](GameObject& node) { node.isTemplate_ = isTemplate; });
}

// Null and already marked objects are ignored, so an object is queued for teardown once. A
// positive delay only records the id and leaves the object unmarked until then; otherwise it is
// marked at once.
void Destroy(Object* object, float delaySeconds) {
    if (object == nullptr || object->IsDestroyed()) {
        return;
    }
    LifecycleState& state = State();
    if (delaySeconds > 0.0f) {
        const double delay = delaySeconds;
        // At time 2.0 a delay of 0.1 falls due at about 2.099999, and a delay of 10 at about
        // 11.99999, since the slack grows with delays above one second.
        const double due = Time::timeAsDouble() + delay - DelaySlack * std::max(1.0, delay);
        state.delayed.push_back({object->instanceId(), due});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        MarkTree(*go);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(component) != nullptr) {
            // Thrown before anything is marked or queued, so the object stays as it was.
            throw UsageError("Destroy: a Transform goes only with its object");
        }
        ComponentAccess::MarkDestroyed(*component);
        if (auto* b = dynamic_cast<Behaviour*>(component)) {
            detail::NotifyHostEnded(*b);
        }
    } else {
        throw UsageError("Destroy: only objects and components; assets use DestroyImmediate");
    }
    // For an object only the root of the tree is queued; its descendants are torn down through it.
    state.pendingTeardown.push_back(object->instanceId());
}

namespace detail {

bool IsInWorld(const GameObject& go) { return go.scene() != nullptr && !go.IsTemplate(); }

WakeBatch::WakeBatch() { ++State().wakeBatchDepth; }
// Closing a batch wakes nothing by itself. RefreshTree has to be called after the outermost batch
// closes, as earlier calls return at once.
WakeBatch::~WakeBatch() { --State().wakeBatchDepth; }
bool IsWakeDeferred() { return State().wakeBatchDepth > 0; }

void InvokeHook(Behaviour& behaviour, const char* hook, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Exception(error, std::string(hook) + " of '" + behaviour.gameObject().name() + "'");
    }
}

// Repeating the call with nothing changed runs no hook, because each hook is guarded by a flag of
// what was already delivered.
void RefreshBehaviour(Behaviour& b) {
    if (b.IsDestroyed() || IsWakeDeferred()) {
        return;
    }
    GameObject& go = b.gameObject();
    const bool inWorld = IsInWorld(go);
    if (inWorld && go.activeInHierarchy() && !ComponentAccess::Awoken(b)) {
        // Set before the call, so a refresh triggered from inside Awake does not run it again. The
        // enabled flag plays no part here: a disabled behaviour on an active object still awakes.
        ComponentAccess::Awoken(b) = true;
        InvokeHook(b, "Awake", [&] { b.Awake(); });
    }
    // Awake may have changed the state; read it afresh.
    // An awake object moved under a template leaves the world: it disables and stops hosting.
    const bool shouldRun = inWorld && !b.IsDestroyed() && ComponentAccess::Awoken(b) &&
                           go.activeInHierarchy() && ComponentAccess::EnabledFlag(b);
    if (shouldRun && !ComponentAccess::EnableDelivered(b)) {
        ComponentAccess::EnableDelivered(b) = true;
        // StartQueued prevents a second entry when the behaviour is disabled and enabled again
        // before the start pass; Started prevents one ever after.
        if (!ComponentAccess::Started(b) && !ComponentAccess::StartQueued(b)) {
            ComponentAccess::StartQueued(b) = true;
            State().startQueue.emplace_back(b);
        }
        InvokeHook(b, "OnEnable", [&] { b.OnEnable(); });
    } else if (!shouldRun && ComponentAccess::EnableDelivered(b)) {
        ComponentAccess::EnableDelivered(b) = false;
        InvokeHook(b, "OnDisable", [&] { b.OnDisable(); });
    }
    // Clearing only the enabled flag does not end hosting; leaving the world or becoming inactive
    // in the hierarchy does.
    if (!inWorld || !go.activeInHierarchy()) {
        NotifyHostEnded(b);
    }
}

void RefreshTree(GameObject& root) {
    if (root.IsDestroyed() || IsWakeDeferred()) {
        return;
    }
    // Hooks may add components or children: walk snapshots by Ref.
    std::vector<Ref<Behaviour>> behaviours;
    ForEachBehaviour(root, [&](Behaviour& b) { behaviours.emplace_back(b); });
    for (const Ref<Behaviour>& b : behaviours) {
        if (Behaviour* live = b.get()) {
            RefreshBehaviour(*live);
        }
    }
    // Collected after this object's own hooks, so a child that one of them adds is visited in this
    // pass too.
    std::vector<Ref<GameObject>> children;
    for (auto& child : ComponentAccess::Children(root.transform())) {
        children.emplace_back(*child);
    }
    for (const Ref<GameObject>& child : children) {
        if (GameObject* live = child.get()) {
            RefreshTree(*live);
        }
    }
}

void RegisterBehaviour(Behaviour& behaviour) {
    LifecycleState& state = State();
    const OrderKey key = KeyOf(behaviour);
    state.behaviours[key] = &behaviour;
    // The kind must be set before registering, since it decides which per-hook tables the
    // behaviour enters. Types that keep the empty hooks stay out, and the frame loop never visits
    // them for those.
    const ComponentKind& kind = ComponentAccess::Kind(behaviour);
    for (std::size_t i = 0; i < UpdateHookCount; ++i) {
        if (kind.Implements(UpdateHooks[i])) {
            state.updaters[i][key] = &behaviour;
        }
    }
}

void UnregisterBehaviour(Behaviour& behaviour) {
    LifecycleState& state = State();
    const OrderKey key = KeyOf(behaviour);
    state.behaviours.erase(key);
    // No need to ask the kind: erasing a key that a table lacks does nothing.
    for (auto& updaters : state.updaters) {
        updaters.erase(key);
    }
}

namespace {
std::vector<Ref<Behaviour>> LiveInOrder(const std::map<OrderKey, Behaviour*>& behaviours) {
    std::vector<Ref<Behaviour>> result;
    result.reserve(behaviours.size());
    for (const auto& [key, behaviour] : behaviours) {
        // Marked behaviours stay in the table until their destructor runs, so they are filtered
        // out here.
        if (!behaviour->IsDestroyed()) {
            result.emplace_back(*behaviour);
        }
    }
    return result;
}
}  // namespace

std::vector<Ref<Behaviour>> BehavioursInOrder() { return LiveInOrder(State().behaviours); }

std::vector<Ref<Behaviour>> BehavioursInOrder(Hook hook) {
    return LiveInOrder(State().updaters[UpdateHookIndex(hook)]);
}

void RunStartPass() {
    LifecycleState& state = State();
    if (state.startQueue.empty()) {
        return;
    }
    // The queue is taken over first, so behaviours that a Start hook enables wait for the next
    // pass.
    std::vector<Ref<Behaviour>> queue = std::move(state.startQueue);
    state.startQueue.clear();
    std::vector<Behaviour*> live;
    for (const Ref<Behaviour>& ref : queue) {
        if (Behaviour* b = ref.get()) {
            // Cleared even for those skipped below as disabled, so that their next enable can
            // queue them again.
            ComponentAccess::StartQueued(*b) = false;
            live.push_back(b);
        }
    }
    // The queue is in order of enabling; Start runs in hook order, so order -10 starts before
    // order 0 even if it was enabled later.
    std::stable_sort(live.begin(), live.end(),
                     [](const Behaviour* a, const Behaviour* b) { return KeyOf(*a) < KeyOf(*b); });
    // Held as Refs again because one Start may destroy a behaviour that is still to come.
    const std::vector<Ref<Behaviour>> ordered(live.begin(), live.end());
    for (const Ref<Behaviour>& ref : ordered) {
        Behaviour* b = ref.get();
        // A behaviour disabled before its start pass starts when it is next enabled.
        if (b == nullptr || !ComponentAccess::EnableDelivered(*b) || ComponentAccess::Started(*b)) {
            continue;
        }
        ComponentAccess::Started(*b) = true;
        InvokeHook(*b, "Start", [&] { b->Start(); });
    }
}

void ProcessEndOfFrameDestroys() {
    LifecycleState& state = State();
    // Delayed destroys that fell due join this frame's teardown.
    const double now = Time::timeAsDouble();
    // Due entries leave the list before any Destroy runs, since code that Destroy sets off could
    // add delayed entries while erase_if is compacting it.
    std::vector<DelayedDestroy> due;
    std::erase_if(state.delayed, [&](const DelayedDestroy& d) {
        if (d.due <= now) {
            due.push_back(d);
            return true;
        }
        return false;
    });
    for (const DelayedDestroy& d : due) {
        // An id with no live object yields null, which Destroy ignores.
        Destroy(LookupLive(d.id));
    }
    // Teardown hooks may destroy more; go on until nothing is left.
    for (int round = 0; round < 64 && !state.pendingTeardown.empty(); ++round) {
        std::vector<InstanceId> pending = std::move(state.pendingTeardown);
        state.pendingTeardown.clear();
        for (const InstanceId id : pending) {
            Object* object = LookupAny(id);
            if (object == nullptr) {
                continue;  // freed with an ancestor
            }
            if (auto* go = dynamic_cast<GameObject*>(object)) {
                TeardownObject(*go);
            } else if (auto* component = dynamic_cast<Component*>(object)) {
                TeardownComponent(*component);
            }
        }
    }
}

void AdoptTemplate(std::unique_ptr<GameObject> root) {
    // With the flag set and no scene, IsInWorld is false throughout the tree, so a refresh wakes
    // nothing in it.
    ComponentAccess::SetTemplate(*root, true);
    ComponentAccess::SetScene(*root, nullptr);
    State().templates.push_back(std::move(root));
}

void SetHostEndedHandler(std::function<void(Behaviour&)> handler) {
    State().hostEnded = std::move(handler);
}

// The handler must accept repeats for the same behaviour, as each refresh of an inactive object
// notifies again. Without a handler this does nothing.
void NotifyHostEnded(Behaviour& behaviour) {
    if (State().hostEnded) {
        State().hostEnded(behaviour);
    }
}

void DestroyTemplates() {
    LifecycleState& state = State();
    // Templates never woke: free them without hooks.
    std::vector<std::unique_ptr<GameObject>> templates = std::move(state.templates);
    state.templates.clear();
    templates.clear();
}

// Drops queued work without running its hooks. The behaviour tables are left alone because entries
// leave in ~Behaviour, and the host-ended handler also stays.
void ResetLifecycle() {
    LifecycleState& state = State();
    state.startQueue.clear();
    state.pendingTeardown.clear();
    state.delayed.clear();
    state.wakeBatchDepth = 0;
    DestroyTemplates();
}

std::vector<std::unique_ptr<GameObject>>& TemplateRoots() { return State().templates; }

}  // namespace detail
}  // namespace engine

namespace engine {

void ComponentAccess::InstallTransform(GameObject& go, std::unique_ptr<Component> transform) {
    auto* typed = dynamic_cast<Transform*>(transform.get());
    if (typed == nullptr) {
        throw UsageError("clone: the first component must be a Transform");
    }
    // Ownership moves to the typed pointer only after the cast is checked, so the throw above
    // still frees the component.
    transform.release();
    std::unique_ptr<Transform> owned(typed);
    owned->owner_ = &go;
    go.transform_ = owned.get();
    // Replaces the existing first entry, so the list must not be empty. transform_ already points
    // at the new transform when the old one is freed.
    go.components_.front() = std::move(owned);
}

void ComponentAccess::AttachClone(GameObject& go, std::unique_ptr<Component> component) {
    // Read before the call, because the move in its argument list may empty the pointer before the
    // other arguments are evaluated.
    const detail::ComponentCloner cloner = component->cloner_;
    const int order = component->executionOrder_;
    const detail::ComponentKind& kind = *component->kind_;
    go.Attach(std::move(component), cloner, order, kind);
}

}  // namespace engine
