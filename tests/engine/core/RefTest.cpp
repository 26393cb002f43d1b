/*
 * Checks handles that carry an instance id and read null once their object is destroyed, whether
 * or not its memory has been freed. Objects are created, destroyed by one of several routes, and
 * then looked at two ways: through the handle, which reports death at once, and through
 * detail::LookupAny, which still finds the object until it is freed. Engine::Step drives the frame
 * whose end frees what Destroy marked. The later tests cover identity: equality, hashing and typed
 * conversion.
 */
#include "engine/core/Ref.h"

#include "engine/core/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/UsageError.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {
namespace {

/// A run-time asset, as a mesh or material would be.
class TestAsset : public Object {
public:
    TestAsset() : Object("asset") {}
};

/// A component without a lifecycle.
class Marker : public Component {};

/// A behaviour subtype, to check typed handles.
class Mover : public Behaviour {};

class RefTest : public test::EngineFixture {};

TEST_F(RefTest, DefaultAndNullRefsReadNull) {
    const Ref<GameObject> none;
    const Ref<GameObject> fromNull = nullptr;
    const Ref<GameObject> fromNullPointer = static_cast<GameObject*>(nullptr);
    for (const Ref<GameObject>* ref : {&none, &fromNull, &fromNullPointer}) {
        EXPECT_FALSE(*ref);
        EXPECT_EQ(ref->get(), nullptr);
        EXPECT_TRUE(*ref == nullptr);
        // Dereferencing a null handle throws instead of handing out a null pointer, so the call to
        // name() is never reached.
        EXPECT_THROW((void)(*ref)->name(), UsageError);
    }
}

// Every kind of object a handle can point at reads null from the Destroy call on, while its memory
// stays until the end of the frame.
TEST_F(RefTest, EveryHandleKindReadsNullRightAfterDestroy) {
    struct Case {
        const char* name;
        std::function<Ref<Object>()> make;
        std::function<void(Object&)> destroy;
    };
    const auto destroy = [](Object& object) { Destroy(&object); };
    const auto destroyOwner = [](Object& object) {
        Destroy(&static_cast<Component&>(object).gameObject());
    };
    // The object under test is the child, so the parent is reached through its transform; the
    // handle must read null although Destroy was never called on the child itself.
    const auto destroyParent = [](Object& object) {
        Destroy(&static_cast<GameObject&>(object).transform().parent()->gameObject());
    };
    const Case cases[] = {
        {"game object", [] { return Ref<Object>(GameObject::Create("a").get()); }, destroy},
        {"behaviour", [] { return Ref<Object>(&GameObject::Create("b")->AddComponent<Mover>()); },
         destroy},
        {"plain component",
         [] { return Ref<Object>(&GameObject::Create("c")->AddComponent<Marker>()); }, destroy},
        {"behaviour of a destroyed object",
         [] { return Ref<Object>(&GameObject::Create("d")->AddComponent<Mover>()); }, destroyOwner},
        {"transform of a destroyed object",
         [] { return Ref<Object>(&GameObject::Create("e")->transform()); }, destroyOwner},
        {"child of a destroyed parent",
         [] {
             // Both local handles die with this lambda, yet the child is still alive for the
             // caller: going out of scope does not destroy what a Ref names.
             const Ref<GameObject> parent = GameObject::Create("parent");
             const Ref<GameObject> child = GameObject::Create("child");
             child->transform().SetParent(&parent->transform());
             return Ref<Object>(child.get());
         },
         destroyParent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<Object> ref = c.make();
        // Taken while the object is alive, because ref.get() returns null after the destroy call;
        // it may be dereferenced only until the Step below frees the object.
        Object* const raw = ref.get();
        ASSERT_NE(raw, nullptr);
        const Ref<Object> copy = ref;
        c.destroy(*raw);
        EXPECT_FALSE(ref);
        EXPECT_FALSE(copy);
        EXPECT_EQ(ref.get(), nullptr);
        EXPECT_THROW((void)ref->name(), UsageError);
        EXPECT_TRUE(raw->IsDestroyed());  // marked, not yet freed
        EXPECT_EQ(detail::LookupAny(ref.instanceId()), raw);
        Engine::Step(0.01);
        EXPECT_EQ(detail::LookupAny(ref.instanceId()), nullptr);
        EXPECT_FALSE(ref);
    }
}

TEST_F(RefTest, AssetRefReadsNullAfterDestroyImmediate) {
    TestAsset& asset = Assets::Create<TestAsset>();
    const Ref<TestAsset> ref(asset);
    ASSERT_TRUE(ref);
    // No Step follows: the asset is gone from the lookup as soon as this returns, unlike after
    // Destroy.
    DestroyImmediate(&asset);
    EXPECT_FALSE(ref);
    EXPECT_EQ(detail::LookupAny(ref.instanceId()), nullptr);
}

TEST_F(RefTest, AssetsGoAtShutdown) {
    const Ref<TestAsset> ref(Assets::Create<TestAsset>());
    Engine::Shutdown();
    EXPECT_FALSE(ref);
    Engine::Init(Seed);
}

TEST_F(RefTest, FreedIdsAreNeverReused) {
    const Ref<GameObject> first = GameObject::Create("first");
    const InstanceId firstId = first.instanceId();
    Destroy(first);
    Engine::Step(0.01);
    std::vector<Ref<GameObject>> later;
    for (int i = 0; i < 8; ++i) {
        // The first object is freed by now, so each new one could take over its id if ids were
        // recycled.
        later.push_back(GameObject::Create("later"));
    }
    EXPECT_FALSE(first);
    for (const Ref<GameObject>& ref : later) {
        EXPECT_NE(ref.instanceId(), firstId);
    }
}

TEST_F(RefTest, EqualityIsIdentityAndSurvivesDeath) {
    // Equal names on two separate objects show that the name plays no part in equality.
    const Ref<GameObject> a = GameObject::Create("same");
    const Ref<GameObject> b = GameObject::Create("same");
    const Ref<GameObject> aAgain(a.get());
    EXPECT_TRUE(a == aAgain);
    EXPECT_FALSE(a == b);
    Destroy(a);
    // Dead handles still name the same object, and both read as missing.
    EXPECT_TRUE(a == aAgain);
    EXPECT_TRUE(a == nullptr);
    EXPECT_FALSE(b == nullptr);
}

TEST_F(RefTest, HashesByIdentity) {
    const Ref<GameObject> a = GameObject::Create("a");
    const Ref<GameObject> b = GameObject::Create("b");
    std::unordered_set<Ref<GameObject>> set{a, b, Ref<GameObject>(a.get())};
    EXPECT_EQ(set.size(), 2u);
    EXPECT_EQ(set.count(a), 1u);
    // The hash must stay the same after death; if it changed, the lookup could search the wrong
    // bucket and the stale entry could not be erased.
    Destroy(a);
    EXPECT_EQ(set.count(a), 1u);  // still findable to be removed
}

TEST_F(RefTest, AsGivesTheTypedObjectOrNothing) {
    const Ref<GameObject> go = GameObject::Create("typed");
    Mover& mover = go->AddComponent<Mover>();
    const Ref<Component> asComponent(&mover);
    EXPECT_EQ(asComponent.As<Mover>().get(), &mover);
    EXPECT_EQ(asComponent.As<Behaviour>().get(), &mover);
    // A cast to a type the object does not have gives an empty handle and does not throw.
    EXPECT_FALSE(asComponent.As<Marker>());
    const Ref<Behaviour> widened = Ref<Mover>(mover);
    EXPECT_EQ(widened.get(), &mover);
    Destroy(&mover);
    EXPECT_FALSE(asComponent.As<Mover>());
}

}  // namespace
}  // namespace engine
