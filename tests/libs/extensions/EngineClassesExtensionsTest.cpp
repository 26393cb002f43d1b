/*
 * Exercises helpers for delayed actions, component lookup, destroying, copying and whole-hierarchy
 * edits against a running engine. Delayed actions are hosted by a Behaviour and go off as frames
 * are stepped, so those tests note the frame count in a vector and compare it with the expected
 * frame. The hierarchy tests build small trees with Child and check both what changed and what had
 * to stay. Markers carry a number that tells one found or copied component from another.
 */
#include "libs/extensions/EngineClassesExtensions.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tovik::Extensions {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;
using engine::test::Near;

/// Hosts delayed actions.
class Host : public engine::Behaviour {};

/// A plain component to look for.
class Marker : public engine::Behaviour {
public:
    int tagValue = 0;
};

class EngineClassesExtensionsTest : public engine::test::EngineFixture {
protected:
    // The returned reference outlives the temporary handle from Create, because that handle does
    // not keep the object alive.
    Host& MakeHost() { return GameObject::Create("host")->AddComponent<Host>(); }

    // An action noting the frame it ran in.
    std::function<void()> Noting(std::vector<int>& frames) {
        // The vector is captured by reference, so it must outlive every action that can still run.
        return [&frames] { frames.push_back(engine::Time::frameCount()); };
    }

    // Children line up in the order of the calls, which the sibling index checks below rely on.
    static GameObject& Child(GameObject& parent, const std::string& name) {
        GameObject& child = *GameObject::Create(name).get();
        child.transform().SetParent(&parent.transform(), false);
        return child;
    }
};

TEST_F(EngineClassesExtensionsTest, DelayedWithoutAPauseRunsInsideTheCall) {
    Host& host = MakeHost();
    // Zero and negative delays take the same path: the action has run by the time the call
    // returns, before any frame is stepped. Nothing is left to wait for, so the handle is empty.
    for (const float delay : {0.0f, -1.0f}) {
        SCOPED_TRACE(delay);
        bool ran = false;
        const engine::RoutineHandle handle = EngineClassesExtensions::Delayed(
            host, [&ran] { ran = true; }, delay);
        EXPECT_TRUE(ran);
        EXPECT_TRUE(handle.IsEmpty());
    }
    bool ran = false;
    const auto handle = EngineClassesExtensions::DelayedFrames(
        host, [&ran] { ran = true; }, 0);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(handle.IsEmpty());
}

TEST_F(EngineClassesExtensionsTest, DelayedWithoutAnActionDoesNothing) {
    Host& host = MakeHost();
    for (const float delay : {-1.0f, 0.0f, 0.5f}) {
        SCOPED_TRACE(delay);
        EXPECT_TRUE(EngineClassesExtensions::Delayed(host, {}, delay).IsEmpty());
    }
    EXPECT_TRUE(EngineClassesExtensions::DelayedFrames(host, {}, 0).IsEmpty());
    EXPECT_TRUE(EngineClassesExtensions::DelayedFrames(host, {}, 2).IsEmpty());
    // Three quarter-second frames pass both the 0.5 s delay and the two-frame count. Had an empty
    // function been queued, it would be called here, and calling an empty std::function throws.
    engine::Engine::RunFrames(3, 0.25);
}

TEST_F(EngineClassesExtensionsTest, DelayedWaitsScaledTime) {
    struct Case {
        const char* name;
        float timeScale;
        float delay;
        int expectedFrame;
    };
    // Quarter-second frames keep every sum exact.
    const Case cases[] = {
        {"normal speed", 1.0f, 0.5f, 2},
        {"slow motion stretches the wait", 0.25f, 0.5f, 8},
        {"a delay between frames waits for the later one", 1.0f, 0.6f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine for each case starts the frame count over, so expectedFrame can be
        // counted from the start.
        engine::Engine::Shutdown();
        engine::Engine::Init(Seed);
        engine::Time::SetTimeScale(c.timeScale);
        std::vector<int> frames;
        const engine::RoutineHandle handle =
            EngineClassesExtensions::Delayed(MakeHost(), Noting(frames), c.delay);
        EXPECT_TRUE(handle.IsRunning());
        engine::Engine::RunFrames(10, 0.25);
        // In slow motion each frame adds 0.25 * 0.25 = 0.0625 s, so 0.5 s takes 8 frames. For a
        // 0.6 s delay, two frames give 0.5 s and the third gives 0.75 s. The single entry also
        // shows that the action ran only once in the ten frames.
        EXPECT_EQ(frames, (std::vector<int>{c.expectedFrame}));
    }
}

TEST_F(EngineClassesExtensionsTest, DelayedIsHeldAtTimeScaleZero) {
    engine::Time::SetTimeScale(0.0f);
    std::vector<int> frames;
    EngineClassesExtensions::Delayed(MakeHost(), Noting(frames), 0.25f);
    // Six frames at scale zero add nothing to the wait. Frame 7, at normal speed, brings the whole
    // 0.25 s at once, and the action runs there.
    engine::Engine::RunFrames(6, 0.25);
    EXPECT_TRUE(frames.empty());
    engine::Time::SetTimeScale(1.0f);
    engine::Engine::Step(0.25);
    EXPECT_EQ(frames, (std::vector<int>{7}));
}

TEST_F(EngineClassesExtensionsTest, DelayedFramesRunsOnTheNthFollowingFrame) {
    for (const int count : {1, 3}) {
        SCOPED_TRACE(count);
        engine::Engine::Shutdown();
        engine::Engine::Init(Seed);
        // Called between frames 1 and 2, as a hook's code would be.
        engine::Engine::Step(0.25);
        std::vector<int> frames;
        EngineClassesExtensions::DelayedFrames(MakeHost(), Noting(frames), count);
        EXPECT_TRUE(frames.empty());
        engine::Engine::RunFrames(5, 0.25);
        // One frame had already passed when the action was queued, so a count of 3 lands on frame
        // 4. The action runs once, though more frames follow.
        EXPECT_EQ(frames, (std::vector<int>{1 + count}));
    }
}

// Destroying the host's object and merely deactivating it both end a pending action. The handles
// report this at once, before a frame is stepped, and the four frames afterwards outlast both
// waits to show that nothing fires late.
TEST_F(EngineClassesExtensionsTest, ActionsDieWithTheirTarget) {
    std::vector<int> frames;
    Host& first = MakeHost();
    Host& second = MakeHost();
    const auto timed = EngineClassesExtensions::Delayed(first, Noting(frames), 0.25f);
    const auto counted = EngineClassesExtensions::DelayedFrames(second, Noting(frames), 1);
    engine::Destroy(&first.gameObject());
    second.gameObject().SetActive(false);
    EXPECT_FALSE(timed.IsRunning());
    EXPECT_FALSE(counted.IsRunning());
    engine::Engine::RunFrames(4, 0.25);
    EXPECT_TRUE(frames.empty());
}

TEST_F(EngineClassesExtensionsTest, GetRequiredComponentAddsOnlyOnce) {
    GameObject& go = *GameObject::Create("holder").get();
    Marker& first = EngineClassesExtensions::GetRequiredComponent<Marker>(go);
    // The second call finds the component added by the first and returns that same instance.
    Marker& second = EngineClassesExtensions::GetRequiredComponent<Marker>(go);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(go.GetComponents<Marker>().size(), 1u);
}

TEST_F(EngineClassesExtensionsTest, GetRootComponentPrefersActiveOnesOfThatScene) {
    engine::Scene& other = engine::Scenes::Create("Other");
    engine::Scene& target = engine::Scenes::Create("Target");
    EXPECT_EQ(EngineClassesExtensions::GetRootComponent<Marker>(target), nullptr);

    // An active one in another scene is found first overall, and must be passed over.
    GameObject::Create("elsewhere", &other)->AddComponent<Marker>().tagValue = 1;
    // With no active Marker in the target scene, the inactive one is the fallback, so the lookup
    // returns 2 rather than null.
    GameObject& asleep = *GameObject::Create("asleep", &target).get();
    asleep.AddComponent<Marker>().tagValue = 2;
    asleep.SetActive(false);
    EXPECT_EQ(EngineClassesExtensions::GetRootComponent<Marker>(target)->tagValue, 2);

    // The root itself has no Marker, so the search has to go down to its child. That active one
    // wins although the inactive one was created earlier.
    GameObject& awake = *GameObject::Create("awake", &target).get();
    Child(awake, "child").AddComponent<Marker>().tagValue = 3;
    EXPECT_EQ(EngineClassesExtensions::GetRootComponent<Marker>(target)->tagValue, 3);

    engine::Scenes::UnloadAsync(target);
    // Checked with no frame stepped after the unload call: the scene already yields no component.
    EXPECT_EQ(EngineClassesExtensions::GetRootComponent<Marker>(target), nullptr);
}

TEST_F(EngineClassesExtensionsTest, SafeDestroyIsTheDeferredDestroy) {
    const Ref<GameObject> go = GameObject::Create("doomed");
    EngineClassesExtensions::SafeDestroy(go.get());
    // The handle tests false straight after the call, before the next frame is stepped. A null
    // argument is accepted too.
    EXPECT_FALSE(go);
    EngineClassesExtensions::SafeDestroy(nullptr);
    engine::Engine::Step(0.25);
}

// Builders fill in the root they are handed. This one sets a tag and a position that a copy can be
// checked against.
void BuildCrate(GameObject& root) {
    root.AddComponent<Marker>().tagValue = 5;
    root.transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
}

// Leaves the root without a Marker, so asking for one from this template must give null.
void BuildPlainBox(GameObject& /*root*/) {}

TEST_F(EngineClassesExtensionsTest, InstantiateFromAPathCopiesTheTemplate) {
    engine::TemplateRegistry::Register("Crate", BuildCrate);
    engine::TemplateRegistry::Register("PlainBox", BuildPlainBox);
    GameObject& shelf = *GameObject::Create("shelf").get();

    // The type argument picks what is returned: a component of the copy, or the copied GameObject
    // itself. The optional second argument becomes the copy's parent, and the template's local
    // position is kept under it.
    Marker* marker = EngineClassesExtensions::Instantiate<Marker>("Crate", &shelf.transform());
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->tagValue, 5);
    EXPECT_FALSE(marker->gameObject().IsTemplate());
    EXPECT_EQ(marker->transform().parent(), &shelf.transform());
    EXPECT_TRUE(Near(marker->transform().localPosition(), {1.0f, 2.0f, 3.0f}));

    GameObject* copy = EngineClassesExtensions::Instantiate<GameObject>("Crate");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &marker->gameObject());
    EXPECT_NE(copy->GetComponent<Marker>(), nullptr);

    EXPECT_EQ(EngineClassesExtensions::Instantiate<Marker>("Missing", &shelf.transform()), nullptr);
    EXPECT_EQ(EngineClassesExtensions::Instantiate<GameObject>("Missing"), nullptr);
    EXPECT_EQ(EngineClassesExtensions::Instantiate<Marker>("PlainBox"), nullptr);
    // Only the first crate hangs here; the failed "Missing" call with the same parent left nothing
    // behind.
    EXPECT_EQ(shelf.transform().childCount(), 1);
}

TEST_F(EngineClassesExtensionsTest, DuplicateSitsRightAfterTheSource) {
    GameObject& parent = *GameObject::Create("parent").get();
    Child(parent, "a");
    GameObject& source = Child(parent, "source");
    source.AddComponent<Marker>().tagValue = 8;
    Child(parent, "b");

    const Ref<GameObject> copy = EngineClassesExtensions::Duplicate(source);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->transform().parent(), &parent.transform());
    // The order is now a, source, copy, b, so the copy has index 2 and b has moved to 3.
    EXPECT_EQ(copy->transform().GetSiblingIndex(), 2);
    EXPECT_EQ(parent.transform().GetChild(3)->gameObject().name(), "b");

    // Given a component, the helper copies its whole GameObject and returns the matching component
    // of the copy. This copy also goes directly after the source, at index 2, and pushes the
    // earlier copy to 3.
    Marker* copiedMarker = EngineClassesExtensions::Duplicate(*source.GetComponent<Marker>());
    ASSERT_NE(copiedMarker, nullptr);
    EXPECT_EQ(copiedMarker->tagValue, 8);
    EXPECT_NE(copiedMarker, source.GetComponent<Marker>());
    EXPECT_EQ(copiedMarker->transform().GetSiblingIndex(), 2);
    EXPECT_EQ(copy->transform().GetSiblingIndex(), 3);

    // A root stays a root of its own scene, beside the source.
    engine::Scene& side = engine::Scenes::Create("Side");
    GameObject& first = *GameObject::Create("first", &side).get();
    GameObject::Create("last", &side);
    const Ref<GameObject> rootCopy = EngineClassesExtensions::Duplicate(first);
    EXPECT_EQ(rootCopy->scene(), &side);
    ASSERT_EQ(side.RootObjects().size(), 3u);
    // The copy sits between "first" and "last", not at the end of the scene's root list.
    EXPECT_EQ(side.RootObjects()[1], rootCopy.get());
}

TEST_F(EngineClassesExtensionsTest, ResetPutsAChildAtItsParentsOrigin) {
    GameObject& parent = *GameObject::Create("parent").get();
    // The parent is moved and turned so that local and world values differ. A reset that wrote
    // world values would leave the child at the world origin instead of at (4, 5, 6).
    parent.transform().SetPosition({4.0f, 5.0f, 6.0f});
    parent.transform().SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    GameObject& child = Child(parent, "child");
    child.transform().SetLocalPosition({1.0f, 1.0f, 1.0f});
    child.transform().SetLocalScale({2.0f, 3.0f, 4.0f});
    child.transform().SetLocalRotation(engine::Quaternion::Euler(30.0f, 10.0f, 5.0f));

    EngineClassesExtensions::Reset(child.transform());
    EXPECT_TRUE(Near(child.transform().localPosition(), Vector3::zero()));
    EXPECT_TRUE(Near(child.transform().localScale(), Vector3::one()));
    EXPECT_TRUE(Near(child.transform().localRotation(), engine::Quaternion::identity()));
    EXPECT_TRUE(Near(child.transform().position(), {4.0f, 5.0f, 6.0f}));

    // The optional argument becomes the local z position; x and y are still zero.
    EngineClassesExtensions::Reset(child.transform(), 2.0f);
    EXPECT_TRUE(Near(child.transform().localPosition(), {0.0f, 0.0f, 2.0f}));
}

TEST_F(EngineClassesExtensionsTest, SetLayerRecursivelyReachesEveryDescendant) {
    GameObject& root = *GameObject::Create("root").get();
    GameObject& a = Child(root, "a");
    GameObject& a1 = Child(a, "a1");
    GameObject& a1x = Child(a1, "a1x");
    GameObject& b = Child(root, "b");
    EngineClassesExtensions::SetLayerRecursively(&root, 13);
    for (const GameObject* go : {&root, &a, &a1, &a1x, &b}) {
        SCOPED_TRACE(go->name());
        EXPECT_EQ(go->layer(), 13);
    }
    // Starting at a lower node changes that subtree alone: a1x follows to 9, while the root above
    // and the sibling b keep 13.
    EngineClassesExtensions::SetLayerRecursively(&a, 9);
    EXPECT_EQ(root.layer(), 13);
    EXPECT_EQ(a1x.layer(), 9);
    EXPECT_EQ(b.layer(), 13);
    EngineClassesExtensions::SetLayerRecursively(nullptr, 4);
}

TEST_F(EngineClassesExtensionsTest, SetSortingLayerRecursivelySetsRenderersAndCanvases) {
    GameObject& root = *GameObject::Create("root").get();
    auto& rootRenderer = root.AddComponent<engine::MeshRenderer>();
    GameObject& panel = Child(root, "panel");
    auto& canvas = panel.AddComponent<engine::Canvas>();
    // The "plain" object between panel and deep has neither renderer nor canvas, so the walk must
    // pass through it to reach the renderer below.
    GameObject& deep = Child(Child(panel, "plain"), "deep");
    auto& deepRenderer = deep.AddComponent<engine::MeshRenderer>();
    rootRenderer.SetSortingOrder(4);
    canvas.SetSortingOrder(6);
    deepRenderer.SetSortingOrder(8);

    EngineClassesExtensions::SetSortingLayerRecursively(&root, 3);
    EXPECT_EQ(rootRenderer.sortingLayerID(), 3);
    EXPECT_EQ(canvas.sortingLayerID(), 3);
    EXPECT_EQ(deepRenderer.sortingLayerID(), 3);
    // Without an order the orders stay.
    EXPECT_EQ(rootRenderer.sortingOrder(), 4);
    EXPECT_EQ(canvas.sortingOrder(), 6);
    EXPECT_EQ(deepRenderer.sortingOrder(), 8);

    // With an order given, layer and order are both written, but only from panel downwards. The
    // root's renderer keeps layer 3 and order 4.
    EngineClassesExtensions::SetSortingLayerRecursively(&panel, 5, 1);
    EXPECT_EQ(rootRenderer.sortingLayerID(), 3);
    EXPECT_EQ(rootRenderer.sortingOrder(), 4);
    EXPECT_EQ(canvas.sortingLayerID(), 5);
    EXPECT_EQ(canvas.sortingOrder(), 1);
    EXPECT_EQ(deepRenderer.sortingLayerID(), 5);
    EXPECT_EQ(deepRenderer.sortingOrder(), 1);
    EngineClassesExtensions::SetSortingLayerRecursively(nullptr, 2, 2);
}

TEST_F(EngineClassesExtensionsTest, IsTemplateOnlyForObjectsOutsideScenes) {
    const Ref<GameObject> templ = GameObject::CreateTemplate("template");
    // Created as an ordinary object, then moved under the template. Belonging to a template's
    // hierarchy is enough to count as one.
    const Ref<GameObject> part = GameObject::Create("part");
    part->transform().SetParent(&templ->transform(), false);
    EXPECT_TRUE(EngineClassesExtensions::IsTemplate(*templ.get()));
    EXPECT_TRUE(EngineClassesExtensions::IsTemplate(*part.get()));

    // A copy made from a template is a live object and does not inherit the template state.
    const Ref<GameObject> copy = engine::Instantiate(*templ.get());
    EXPECT_FALSE(EngineClassesExtensions::IsTemplate(*copy.get()));
    EXPECT_FALSE(EngineClassesExtensions::IsTemplate(*GameObject::Create("live").get()));
}

}  // namespace
}  // namespace Tovik::Extensions
