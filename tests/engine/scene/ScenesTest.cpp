/*
 * Checks the life of a scene: requesting a load, building and waking it on the next frame, moving
 * objects between scenes, and unloading. Builders registered in SceneRegistry and HookRecorder
 * components write to one shared trace, so the tests can compare the exact order of hooks and
 * callbacks. Load and unload requests finish inside later Engine::Step calls, so most checks come
 * in pairs, before and after a step. TakeTrace empties the trace between phases.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/UsageError.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scene.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using test::HookRecorder;
using test::HookTrace;

// Builders are plain functions; they write to the running test's trace through this.
HookTrace* g_sceneTrace = nullptr;

constexpr const char* ShopScene = "ScenesTest.Shop";
constexpr double ShortFrame = 0.01;  // a fixed step only every second frame

// Roots "counter", "shelf" (with child "item") and "door".
void BuildShop(Scene&) {
    g_sceneTrace->push_back("build");
    // No scene is passed to Create, yet these objects end up in the scene being loaded, which the
    // load test confirms through RootNames.
    GameObject::Create("counter")->AddComponent<HookRecorder>(*g_sceneTrace, "counter");
    const Ref<GameObject> shelf = GameObject::Create("shelf");
    // The shelf carries no recorder, so its child's hooks fall directly between those of "counter"
    // and "door" and show that a root's children are visited before the next root.
    const Ref<GameObject> item = GameObject::Create("item");
    item->transform().SetParent(&shelf->transform());
    item->AddComponent<HookRecorder>(*g_sceneTrace, "item");
    GameObject::Create("door")->AddComponent<HookRecorder>(*g_sceneTrace, "door");
}

/// Notes, when it wakes, how much of its scene already exists.
class SceneProbe : public Behaviour {
public:
    std::size_t rootsSeenInAwake = 0;
    // Reads the count inside Awake, because later the scene would be complete whatever the order
    // of building and waking.
    void Awake() override { rootsSeenInAwake = gameObject().scene()->RootObjects().size(); }
};

// A probe first, then a copy of a template holding a probe, then a plain root.
void BuildProbed(Scene&) {
    GameObject::Create("first")->AddComponent<SceneProbe>();
    const Ref<GameObject> pattern = GameObject::CreateTemplate("Pattern");
    pattern->AddComponent<SceneProbe>();
    // Adds the copy as the scene's second root. The pattern itself is a template and doesn't count
    // as one.
    Instantiate(*pattern);
    GameObject::Create("last");
}

// Joins the root names with commas in scene order and gives an empty string for a scene without
// roots.
std::string RootNames(const Scene& scene) {
    std::string names;
    for (const GameObject* root : scene.RootObjects()) {
        names += (names.empty() ? "" : ",") + root->name();
    }
    return names;
}

class ScenesTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Has to be set before a registered builder runs, since the builders write through this
        // pointer.
        g_sceneTrace = &trace;
        SceneRegistry::Register(ShopScene, &BuildShop);
    }

    // Loads the shop and runs the frame that builds it.
    Scene& LoadShop() {
        Scene* loaded = nullptr;
        Scenes::LoadAdditive(ShopScene, [&loaded](Scene* scene) { loaded = scene; });
        Engine::Step(ShortFrame);
        EXPECT_NE(loaded, nullptr);
        // Drops the build and wake entries, so that a test sees just the hooks it causes itself.
        TakeTrace();
        return *loaded;
    }
};

TEST_F(ScenesTest, LoadCompletesOnTheNextFrameWithEnablesBeforeTheNotice) {
    Scenes::sceneLoaded().Subscribe([this](Scene& scene) {
        trace.push_back("sceneLoaded " + scene.name() + ": " + RootNames(scene));
    });
    // New scenes go to the end of the list, so the old count is also the index of the scene about
    // to be loaded.
    const int before = Scenes::count();
    Scenes::LoadAdditive(ShopScene, [this](Scene* scene) {
        trace.push_back(std::string("onDone ") + (scene ? scene->name() : "null"));
    });
    // The request alone runs nothing, not even the builder, and the scene isn't listed yet.
    EXPECT_TRUE(TakeTrace().empty());
    EXPECT_EQ(Scenes::count(), before);

    Engine::Step(ShortFrame);
    // One step does it all: the build, then Awake and OnEnable object by object, then the
    // sceneLoaded notice and after it the caller's onDone. Start follows once both have run, so a
    // subscriber can still prepare things before it. Update and LateUpdate come in the same frame.
    EXPECT_EQ(TakeTrace(), (HookTrace{"build", "counter.Awake", "counter.OnEnable", "item.Awake",
                                      "item.OnEnable", "door.Awake", "door.OnEnable",
                                      "sceneLoaded ScenesTest.Shop: counter,shelf,door",
                                      "onDone ScenesTest.Shop", "counter.Start", "item.Start",
                                      "door.Start", "counter.Update", "item.Update", "door.Update",
                                      "counter.LateUpdate", "item.LateUpdate", "door.LateUpdate"}));
    ASSERT_EQ(Scenes::count(), before + 1);
    Scene& shop = *Scenes::GetAt(before);
    EXPECT_EQ(shop.name(), ShopScene);
    EXPECT_TRUE(shop.isLoaded());
    EXPECT_EQ(FindFirst<HookRecorder>()->gameObject().scene(), &shop);
    EXPECT_NE(&Scenes::active(), &shop);  // an additive load leaves the active scene
}

TEST_F(ScenesTest, BuildCreatesTheWholeSceneBeforeAnythingWakes) {
    SceneRegistry::Register("ScenesTest.Probed", &BuildProbed);
    Scenes::LoadAdditive("ScenesTest.Probed");
    Engine::Step(ShortFrame);
    const std::vector<SceneProbe*> probes = FindAll<SceneProbe>();
    ASSERT_EQ(probes.size(), 2u);
    for (const SceneProbe* probe : probes) {
        SCOPED_TRACE(probe->gameObject().name());
        // The roots are "first", the copy of the pattern and "last". Even the probe on "first"
        // sees three, so nothing woke until the builder had returned.
        EXPECT_EQ(probe->rootsSeenInAwake, 3u);
        EXPECT_TRUE(probe->hasStarted());
    }
}

TEST_F(ScenesTest, UnknownSceneLogsAnErrorAndReportsNullOnTheNextFrame) {
    const LogCapture log;
    int calls = 0;
    // Starts out non-null, so that the null checked below can only have come from the callback.
    Scene* reported = &Scenes::active();
    Scenes::LoadAdditive("ScenesTest.Missing", [&](Scene* scene) {
        ++calls;
        reported = scene;
    });
    EXPECT_EQ(calls, 0);
    // The error too waits for the next frame; the call itself logs nothing.
    EXPECT_EQ(log.lines().size(), 0u);
    const int before = Scenes::count();
    Engine::Step(ShortFrame);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(reported, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "ScenesTest.Missing"), 1u);
    EXPECT_EQ(Scenes::count(), before);
}

TEST_F(ScenesTest, LoadingOneNameTwiceMakesTwoScenes) {
    const int before = Scenes::count();
    Scenes::LoadAdditive(ShopScene);
    Scenes::LoadAdditive(ShopScene);
    Engine::Step(ShortFrame);
    ASSERT_EQ(Scenes::count(), before + 2);
    EXPECT_NE(Scenes::GetAt(before), Scenes::GetAt(before + 1));
    EXPECT_EQ(Scenes::GetAt(before + 1)->name(), ShopScene);
    // Each shop has three recorders, on "counter", "item" and "door", so two separate shops give
    // six.
    EXPECT_EQ(FindAll<HookRecorder>().size(), 6u);
    // An index past either end gives null and is not an error.
    EXPECT_EQ(Scenes::GetAt(before + 2), nullptr);
    EXPECT_EQ(Scenes::GetAt(-1), nullptr);
}

TEST_F(ScenesTest, UnloadNullsRefsAtOnceAndCompletesOnTheNextFrame) {
    Scene& shop = LoadShop();
    const Ref<GameObject> counter(shop.RootObjects().front());
    // Root 1 is the shelf, and its first child is the item. Watching it shows that nested objects
    // are dropped as well as roots.
    const Ref<GameObject> item(&shop.RootObjects()[1]->transform().GetChild(0)->gameObject());
    const int before = Scenes::count();

    Scenes::UnloadAsync(shop, [this] { trace.push_back("unloaded"); });
    EXPECT_FALSE(counter);
    EXPECT_FALSE(item);
    EXPECT_EQ(FindFirst<HookRecorder>(), nullptr);
    EXPECT_TRUE(shop.RootObjects().empty());
    // The objects already count as gone, but their OnDisable and OnDestroy hooks are held back
    // until the next frame.
    EXPECT_TRUE(TakeTrace().empty());

    Engine::Step(ShortFrame);
    // Each object gets OnDisable and then OnDestroy before the next one's turn, in the order in
    // which they woke.
    EXPECT_EQ(TakeTrace(), (HookTrace{"counter.OnDisable", "counter.OnDestroy", "item.OnDisable",
                                      "item.OnDestroy", "door.OnDisable", "door.OnDestroy"}));
    EXPECT_EQ(Scenes::count(), before - 1);

    // Added after the step that removed the scene, to show where in the following frame the
    // callback falls: ahead of Start. Its own waking entries are discarded by the TakeTrace below.
    AddRecorded("witness");
    TakeTrace();
    Engine::Step(ShortFrame);
    EXPECT_EQ(TakeTrace(),
              (HookTrace{"unloaded", "witness.Start", "witness.Update", "witness.LateUpdate"}));
}

TEST_F(ScenesTest, UnloadingTwiceInOneFrameUnloadsOnce) {
    Scene& shop = LoadShop();
    const int before = Scenes::count();
    int done = 0;
    Scenes::UnloadAsync(shop, [&done] { ++done; });
    Scenes::UnloadAsync(shop, [&done] { ++done; });
    // The scene leaves the list in the first frame and the callbacks come in the second, so both
    // frames are needed.
    Engine::RunFrames(2, ShortFrame);
    EXPECT_EQ(Scenes::count(), before - 1);
    // The second request doesn't unload again, but its callback must still be called.
    EXPECT_EQ(done, 2);
}

TEST_F(ScenesTest, ObjectPutIntoAnUnloadingSceneGoesWithIt) {
    Scene& shop = LoadShop();
    Scenes::UnloadAsync(shop);
    // The scene still accepts objects between the request and the next frame, and such a latecomer
    // must not be left behind.
    const Ref<GameObject> late = GameObject::Create("late", &shop);
    late->AddComponent<HookRecorder>(trace, "late");
    TakeTrace();
    Engine::Step(ShortFrame);
    EXPECT_FALSE(late);
    const HookTrace log = TakeTrace();
    // Also protects the index below: size() is unsigned, so subtracting 2 from a shorter trace
    // would wrap around.
    ASSERT_GE(log.size(), 2u);
    // The shop's own objects are torn down first, so the latecomer's two hooks are the last in the
    // trace.
    EXPECT_EQ(log[log.size() - 2], "late.OnDisable");
    EXPECT_EQ(log.back(), "late.OnDestroy");
}

TEST_F(ScenesTest, UnloadingTheActiveSceneMovesActiveOn) {
    Scene& shop = LoadShop();
    Scene& first = Scenes::active();
    Scenes::SetActive(shop);
    // With no scene given, Create uses the active scene, which is now the shop.
    EXPECT_EQ(GameObject::Create("here")->scene(), &shop);
    Scenes::UnloadAsync(shop);
    Engine::Step(ShortFrame);
    EXPECT_EQ(&Scenes::active(), &first);
}

TEST_F(ScenesTest, MoveToSceneTakesTheSubtree) {
    Scene& home = Scenes::active();
    Scene& other = Scenes::Create("Other");
    const Ref<GameObject> root = GameObject::Create("root");
    const Ref<GameObject> child = GameObject::Create("child");
    child->transform().SetParent(&root->transform());
    root->AddComponent<HookRecorder>(trace, "root");
    TakeTrace();

    Scenes::MoveToScene(*root, other);
    EXPECT_EQ(root->scene(), &other);
    EXPECT_EQ(child->scene(), &other);
    EXPECT_EQ(RootNames(other), "root");
    EXPECT_EQ(RootNames(home), "");
    EXPECT_TRUE(TakeTrace().empty());  // no hooks: it stays awake and enabled
    EXPECT_TRUE(root->GetComponent<HookRecorder>()->isActiveAndEnabled());
    // Only a root can be moved by itself. The child belongs to its parent's scene.
    EXPECT_THROW(Scenes::MoveToScene(*child, home), UsageError);

    // Unloading the new scene takes the root with it, so the move changed real membership and not
    // just what scene() reports.
    Scenes::UnloadAsync(other);
    EXPECT_FALSE(root);
}

TEST_F(ScenesTest, SurvivorsOutliveTheirSceneUntilQuit) {
    Scene& shop = LoadShop();
    GameObject& counter = *shop.RootObjects().front();
    const Ref<GameObject> survivor(counter);
    SurviveSceneLoads(counter);
    EXPECT_EQ(survivor->scene(), &Scenes::survivors());
    EXPECT_THROW(Scenes::UnloadAsync(Scenes::survivors()), UsageError);
    // The counter has left the shop, so the shelf has moved up from root 1 to root 0.
    const Ref<GameObject> item(&shop.RootObjects()[0]->transform().GetChild(0)->gameObject());
    // The item is a child of the shelf, and just a root may be made a survivor.
    EXPECT_THROW(SurviveSceneLoads(*item), UsageError);

    Scenes::UnloadAsync(shop);
    Engine::RunFrames(2, ShortFrame);
    ASSERT_TRUE(survivor);
    // The counter's recorder is the first one found, since the shop's others went with their
    // scene.
    EXPECT_EQ(FindFirst<HookRecorder>(), survivor->GetComponent<HookRecorder>());
    TakeTrace();
    // Quitting is the one thing here that ends a survivor, and it takes effect during the step
    // that follows.
    Application::Quit();
    Engine::Step(ShortFrame);
    EXPECT_FALSE(survivor);
    const HookTrace log = TakeTrace();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log.back(), "counter.OnDestroy");
}

TEST_F(ScenesTest, CreatedSceneIsListedAndHoldsObjects) {
    const int before = Scenes::count();
    Scene& prediction = Scenes::Create("Prediction", PhysicsMode::Local3D);
    EXPECT_EQ(Scenes::count(), before + 1);
    EXPECT_EQ(Scenes::GetAt(before), &prediction);
    EXPECT_EQ(prediction.name(), "Prediction");
    EXPECT_EQ(prediction.physicsMode(), PhysicsMode::Local3D);
    EXPECT_TRUE(prediction.isLoaded());
    // Without a physics argument a created scene gets PhysicsMode::None.
    EXPECT_EQ(Scenes::Create("Plain").physicsMode(), PhysicsMode::None);

    const Ref<GameObject> ghost = GameObject::Create("ghost", &prediction);
    HookRecorder& recorder = ghost->AddComponent<HookRecorder>(trace, "ghost");
    // In a scene made from code a component wakes as soon as it is added. The wait until
    // everything exists applies to scenes filled by a builder.
    EXPECT_TRUE(recorder.hasAwoken());
    Scenes::UnloadAsync(prediction);
    EXPECT_FALSE(ghost);
}

TEST_F(ScenesTest, BuilderThatThrowsIsLoggedAndTheSceneStillLoads) {
    SceneRegistry::Register("ScenesTest.Broken", [](Scene&) {
        // The object is made before the throw, so it shows what becomes of a half-built scene.
        GameObject::Create("first")->AddComponent<HookRecorder>(*g_sceneTrace, "first");
        throw UsageError("broken builder");
    });
    const LogCapture log;
    Scene* loaded = nullptr;
    Scenes::LoadAdditive("ScenesTest.Broken", [&loaded](Scene* scene) { loaded = scene; });
    Engine::Step(ShortFrame);
    EXPECT_EQ(log.CountContaining(LogLevel::Exception, "broken builder"), 1u);
    ASSERT_NE(loaded, nullptr);
    // What the builder had made is kept and woken, and the caller gets the scene and not null.
    EXPECT_EQ(RootNames(*loaded), "first");
    EXPECT_EQ(TakeTrace().front(), "first.Awake");
}

}  // namespace
}  // namespace engine
