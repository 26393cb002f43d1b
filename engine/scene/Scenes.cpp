/*
 * Keeps the loaded scenes, the separate scene of surviving objects, and the queues that defer
 * loading and unloading to frame boundaries. A load request waits for the next frame start, where
 * its builder fills a new scene, listeners are told and the request's callback runs. An unload
 * request destroys the roots at once, but the scene stays listed until the frame end, and its
 * callback runs at the following frame start. ResetScenes has to run before the active or
 * surviving scene is asked for.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/detail/Lifecycle.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/detail/SceneQueue.h"

namespace engine {
namespace {

struct PendingLoad {
    std::string name;
    std::function<void(Scene*)> onDone;
};

struct PendingUnload {
    Scene* scene = nullptr;
    std::function<void()> onDone;
};

struct ScenesState {
    std::map<std::string, SceneBuilder> builders;
    std::vector<std::unique_ptr<Scene>> scenes;  // load order
    std::unique_ptr<Scene> survivors;
    Scene* active = nullptr;
    Scene* building = nullptr;  // new objects of a builder go here
    std::vector<PendingLoad> loads;
    std::vector<PendingUnload> unloading;                // leave at the end of this frame
    std::vector<std::function<void()>> unloadCallbacks;  // run at the start of the next
    Event<Scene&> sceneLoaded;
};

ScenesState& State() {
    static ScenesState state;
    return state;
}

// An unregistered name logs an error and still answers the request, with a null scene.
void BuildScene(const PendingLoad& load) {
    ScenesState& state = State();
    const auto it = state.builders.find(load.name);
    if (it == state.builders.end()) {
        Log::Error("Scenes: no scene named '" + load.name + "' is registered");
        if (load.onDone) {
            load.onDone(nullptr);
        }
        return;
    }
    state.scenes.push_back(std::make_unique<Scene>(load.name, PhysicsMode::None));
    // The scene lives on the heap, so this reference stays valid even if the builder creates more
    // scenes and the vector grows.
    Scene& scene = *state.scenes.back();
    {
        Scene* const previous = state.building;
        // While this is set, Scenes::active() answers with the new scene, so a builder needs no
        // SetActive call. It is put back before the wake batch goes out of scope.
        state.building = &scene;
        detail::WakeBatch batch;
        try {
            it->second(scene);
        } catch (const std::exception& error) {
            // A builder that throws leaves a partly filled scene that stays listed; sceneLoaded
            // and the callback still follow.
            Log::Exception(error, "building scene '" + load.name + "'");
        }
        state.building = previous;
    }
    for (GameObject* root : scene.RootObjects()) {
        detail::RefreshTree(*root);
    }
    state.sceneLoaded.Raise(scene);
    if (load.onDone) {
        load.onDone(&scene);
    }
}

// Compares addresses only and never follows the pointer, so it can be asked about a scene that is
// already gone.
bool IsListed(const Scene* scene) {
    const auto& list = State().scenes;
    return std::any_of(list.begin(), list.end(), [&](const auto& s) { return s.get() == scene; });
}

void RemoveScene(Scene* scene) {
    ScenesState& state = State();
    auto& list = state.scenes;
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& s) { return s.get() == scene; });
    if (it == list.end()) {
        return;  // an earlier request already took it
    }
    // Ownership moves to a local, so the scene is destroyed only on return, once it is off the
    // list and no longer active. With scenes A and B and A active, removing A makes B active; with
    // none left, the survivors scene takes over.
    std::unique_ptr<Scene> owned = std::move(*it);
    list.erase(it);
    SceneAccess::SetLoaded(*owned, false);
    if (state.active == scene) {
        state.active = list.empty() ? state.survivors.get() : list.front().get();
    }
}

}  // namespace

namespace SceneRegistry {
// Registering a name again replaces its builder.
void Register(const std::string& name, SceneBuilder builder) { State().builders[name] = builder; }
bool Has(const std::string& name) { return State().builders.count(name) > 0; }
void Clear() { State().builders.clear(); }
std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : State().builders) {
        names.push_back(name);
    }
    return names;
}
}  // namespace SceneRegistry

namespace Scenes {

// Only queues the request; an unknown name is not noticed until the scene is due to be built.
void LoadAdditive(const std::string& name, std::function<void(Scene*)> onDone) {
    State().loads.push_back({name, std::move(onDone)});
}

void UnloadAsync(Scene& scene, std::function<void()> onDone) {
    ScenesState& state = State();
    if (&scene == state.survivors.get()) {
        throw UsageError("Scenes::UnloadAsync: the surviving-objects scene lives until quit");
    }
    for (GameObject* root : scene.RootObjects()) {
        Destroy(root);
    }
    // The scene is queued even when it has no roots, and an empty callback is queued with it and
    // skipped when its turn comes.
    state.unloading.push_back({&scene, std::move(onDone)});
}

// Takes effect at once, unlike LoadAdditive: no builder runs, sceneLoaded is not raised and the
// active scene does not change.
Scene& Create(const std::string& name, PhysicsMode physicsMode) {
    ScenesState& state = State();
    state.scenes.push_back(std::make_unique<Scene>(name, physicsMode));
    return *state.scenes.back();
}

void MoveToScene(GameObject& root, Scene& scene) {
    if (root.transform().parent() != nullptr) {
        throw UsageError("Scenes::MoveToScene: '" + root.name() + "' is not a root object");
    }
    // Moving to the same scene does nothing, so the object keeps its place in the root order.
    if (root.scene() == &scene) {
        return;
    }
    // The old owner gives the object up before the new scene takes it, so exactly one owner exists
    // throughout. The template mark is cleared on the way, and the object becomes the last root.
    std::unique_ptr<GameObject> owned = detail::DetachFromOwner(root);
    ComponentAccess::SetScene(root, &scene);
    ComponentAccess::SetTemplate(root, false);
    SceneAccess::Roots(scene).push_back(std::move(owned));
}

int count() { return static_cast<int>(State().scenes.size()); }

Scene* GetAt(int index) {
    auto& list = State().scenes;
    if (index < 0 || index >= static_cast<int>(list.size())) {
        return nullptr;
    }
    return list[static_cast<std::size_t>(index)].get();
}

Scene& active() {
    ScenesState& state = State();
    if (state.building != nullptr) {
        return *state.building;
    }
    if (state.active == nullptr) {
        throw UsageError("Scenes::active before Engine::Init");
    }
    return *state.active;
}

// Stores the address without taking ownership; RemoveScene picks another scene when this one is
// unloaded.
void SetActive(Scene& scene) { State().active = &scene; }

Scene& survivors() {
    ScenesState& state = State();
    if (!state.survivors) {
        throw UsageError("Scenes::survivors before Engine::Init");
    }
    return *state.survivors;
}

Event<Scene&>& sceneLoaded() { return State().sceneLoaded; }

}  // namespace Scenes

void SurviveSceneLoads(GameObject& root) { Scenes::MoveToScene(root, Scenes::survivors()); }

namespace detail {

// Callbacks run before loads are collected, so a scene requested from a callback is built in this
// same call.
void ProcessSceneFrameStart() {
    ScenesState& state = State();
    // The queue is moved out first: a callback that queues another one adds it for the next frame
    // and does not disturb this loop.
    std::vector<std::function<void()>> callbacks = std::move(state.unloadCallbacks);
    state.unloadCallbacks.clear();
    for (const auto& callback : callbacks) {
        if (callback) {
            callback();
        }
    }
    // A load requested by a builder or by a sceneLoaded listener lands in the emptied queue and
    // waits for the next frame.
    std::vector<PendingLoad> loads = std::move(state.loads);
    state.loads.clear();
    for (const PendingLoad& load : loads) {
        BuildScene(load);
    }
}

void ProcessSceneFrameEnd() {
    ScenesState& state = State();
    std::vector<PendingUnload> unloading = std::move(state.unloading);
    state.unloading.clear();
    // Objects put into the scene after the unload was asked go the same way, hooks included.
    bool lateArrivals = false;
    for (const PendingUnload& unload : unloading) {
        // The same scene may have been removed in an earlier frame, so it is looked up before its
        // roots are touched. Roots already marked destroyed are not returned, which leaves just
        // the late ones.
        if (IsListed(unload.scene)) {
            for (GameObject* root : unload.scene->RootObjects()) {
                Destroy(root);
                lateArrivals = true;
            }
        }
    }
    if (lateArrivals) {
        ProcessEndOfFrameDestroys();
    }
    for (PendingUnload& unload : unloading) {
        RemoveScene(unload.scene);
        // Two requests for one scene remove it once, yet both callbacks are queued.
        state.unloadCallbacks.push_back(std::move(unload.onDone));
    }
}

// Objects are destroyed while all scenes still exist, and only then are the scenes freed, with the
// survivors last.
void DestroyAllScenes() {
    ScenesState& state = State();
    std::vector<Scene*> all;
    for (const auto& scene : state.scenes) {
        all.push_back(scene.get());
    }
    if (state.survivors) {
        all.push_back(state.survivors.get());
    }
    for (Scene* scene : all) {
        for (GameObject* root : scene->RootObjects()) {
            Destroy(root);
        }
    }
    ProcessEndOfFrameDestroys();
    state.scenes.clear();
    state.active = nullptr;
    state.survivors.reset();
    // Cleared after the destroys, so requests made during them are dropped too. Dropped requests
    // never get their callbacks.
    state.loads.clear();
    state.unloading.clear();
    state.unloadCallbacks.clear();
}

// Afterwards count() is 1: the survivors scene is held apart from the list. Listeners of
// sceneLoaded are removed, but registered builders stay until ClearSceneRegistries.
void ResetScenes() {
    ScenesState& state = State();
    DestroyAllScenes();
    state.scenes.push_back(std::make_unique<Scene>("Untitled", PhysicsMode::None));
    state.active = state.scenes.back().get();
    state.survivors = std::make_unique<Scene>("Survivors", PhysicsMode::None);
    state.sceneLoaded.Clear();
}

void ClearSceneRegistries() {
    State().builders.clear();
    TemplateRegistry::Clear();
}

// Shares the queue of unload callbacks, so both kinds run in the order they were queued, ahead of
// new loads.
void CallAtNextFrameStart(std::function<void()> callback) {
    State().unloadCallbacks.push_back(std::move(callback));
}

std::vector<Scene*> ScenesInFindOrder() {
    ScenesState& state = State();
    std::vector<Scene*> result;
    for (const auto& scene : state.scenes) {
        result.push_back(scene.get());
    }
    if (state.survivors) {
        result.push_back(state.survivors.get());
    }
    return result;
}

}  // namespace detail
}  // namespace engine
