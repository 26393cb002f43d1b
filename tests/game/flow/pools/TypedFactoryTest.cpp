/*
 * Exercises pooled products: a factory that picks by type index, one that draws its template at
 * random, the manager that drives several pools, and a collection that follows products. A pool
 * makes a product from a template on Create, and the product's own Destroy sends it back. The pool
 * type then decides whether the product is kept idle, also listed for unloading, or really
 * destroyed. Most checks follow that cycle through the idle and active counts. Templates are added
 * by hand after the pool component, and before a Create that is meant to succeed.
 */
#include "game/flow/pools/FactoryManager.h"
#include "game/flow/pools/FactoryProductCollection.h"
#include "game/flow/pools/MultyFactory.h"
#include "game/flow/pools/TypedFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Ref;

// Adds nothing to its base but the inherited constructor, whose argument is the type index that
// Create looks for.
class Popup : public TypedFactoryProduct {
public:
    using TypedFactoryProduct::TypedFactoryProduct;
};

class PopupPool : public TypedFactory<PopupPool, Popup> {
public:
    using TypedFactory<PopupPool, Popup>::TypedFactory;
};

// Needs no type index, since its pool draws the template and the coin reports the drawn one
// through Index().
class Coin : public MultyFactoryProduct {};

class CoinPool : public MultyFactory<CoinPool, Coin> {
public:
    using MultyFactory<CoinPool, Coin>::MultyFactory;
};

class PoolFixture : public engine::test::EngineFixture {
protected:
    // A quarter of a second is exact in binary, so four steps add up to one second without
    // rounding.
    static constexpr float Dt = 0.25f;

    // Makes a pool with one template per type index, in the given order, each on its own template
    // object. Each call creates another pool, so a test that loops over cases still has the
    // earlier ones in the scene.
    PopupPool& MakePool(FactoryPoolType type, std::vector<int> typeIndexes = {0}) {
        PopupPool& pool = GameObject::Create("Pools")->AddComponent<PopupPool>(type);
        for (const int typeIndex : typeIndexes) {
            GameObject& source = *GameObject::CreateTemplate("Popup" + std::to_string(typeIndex));
            pool.templates.emplace_back(source.AddComponent<Popup>(typeIndex));
        }
        return pool;
    }

    static GameObject& Parent(const std::string& name) { return *GameObject::Create(name); }
};

using TypedFactoryTest = PoolFixture;

TEST_F(TypedFactoryTest, DefaultPoolReusesTheIdleProductUnderItsFirstParent) {
    PopupPool& pool = MakePool(FactoryPoolType::Default);
    GameObject& first = Parent("First");
    GameObject& second = Parent("Second");

    Popup* made = pool.Create(0, &first.transform());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform().parent(), &first.transform());
    // For this pool type Destroy is a return and not the end of the object, which is why the
    // pointer may still be used below.
    made->Destroy();
    EXPECT_FALSE(made->gameObject().activeSelf());
    EXPECT_EQ(pool.IdleCount(), 1);
    EXPECT_FALSE(pool.IsActiveProduct(*made));

    Popup* again = pool.Create(0, &second.transform());
    EXPECT_EQ(again, made);
    EXPECT_TRUE(again->gameObject().activeSelf());
    // The parent passed for a reused product has no effect: it stays under the one it was first
    // made for.
    EXPECT_EQ(again->transform().parent(), &first.transform());
    EXPECT_EQ(pool.IdleCount(), 0);
    EXPECT_TRUE(pool.IsActiveProduct(*again));
}

TEST_F(TypedFactoryTest, NewProductsGoUnderThePoolWithoutAParent) {
    PopupPool& pool = MakePool(FactoryPoolType::Default);
    Popup* made = pool.Create(0);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform().parent(), &pool.transform());
}

TEST_F(TypedFactoryTest, DisabledPoolMakesAndDestroysEveryTime) {
    PopupPool& pool = MakePool(FactoryPoolType::Disabled);
    Popup* first = pool.Create(0);
    ASSERT_NE(first, nullptr);
    // The return destroys the object, so the check goes through a reference that reads null
    // afterwards and leaves the raw pointer alone.
    const Ref<GameObject> firstObject(first->gameObject());
    first->Destroy();
    EXPECT_EQ(firstObject.get(), nullptr);
    EXPECT_EQ(pool.IdleCount(), 0);

    Popup* second = pool.Create(0);
    ASSERT_NE(second, nullptr);
    // A new object may be given the freed address, so raw pointers could not tell the two apart.
    EXPECT_NE(Ref<GameObject>(second->gameObject()), firstObject);
    EXPECT_EQ(pool.ActiveProductCount(), 1);
}

TEST_F(TypedFactoryTest, UnloadablePoolListsReturnsAndUnloadsThem) {
    PopupPool& pool = MakePool(FactoryPoolType::Unloadable);
    Popup* kept = pool.Create(0);
    Popup* unloaded = pool.Create(0);
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(unloaded, nullptr);
    const Ref<GameObject> unloadedObject(unloaded->gameObject());

    kept->Destroy();
    unloaded->Destroy();
    EXPECT_TRUE(pool.IsListedForUnload(*kept));
    EXPECT_TRUE(pool.IsListedForUnload(*unloaded));
    // A product listed for unloading is still idle, so it appears in both counts and can be handed
    // out until the unload runs.
    EXPECT_EQ(pool.IdleCount(), 2);

    // A create in between reuses the first idle one and takes it off the unload list.
    Popup* reused = pool.Create(0);
    EXPECT_EQ(reused, kept);
    EXPECT_FALSE(pool.IsListedForUnload(*kept));

    // Only the second product is still listed, so it alone is destroyed. The first is in use again
    // and has to survive.
    pool.UnloadInactiveProducts();
    EXPECT_EQ(unloadedObject.get(), nullptr);
    EXPECT_EQ(pool.IdleCount(), 0);
    EXPECT_EQ(pool.ProductsToUnloadCount(), 0);
    EXPECT_TRUE(kept->gameObject().activeSelf());
    EXPECT_TRUE(pool.IsActiveProduct(*kept));
}

TEST_F(TypedFactoryTest, ReturnAllProductsReturnsEveryActiveOne) {
    for (const FactoryPoolType type : {FactoryPoolType::Default, FactoryPoolType::Disabled}) {
        SCOPED_TRACE(static_cast<int>(type));
        PopupPool& pool = MakePool(type);
        // References are kept instead of popup pointers, because the disabled pool destroys its
        // objects during the return.
        std::vector<Ref<GameObject>> objects;
        for (int i = 0; i < 3; ++i) {
            objects.emplace_back(pool.Create(0)->gameObject());
        }
        pool.ReturnAllProducts();
        EXPECT_EQ(pool.ActiveProductCount(), 0);
        for (const auto& object : objects) {
            if (type == FactoryPoolType::Disabled) {
                EXPECT_EQ(object.get(), nullptr);
            } else {
                EXPECT_FALSE(object->activeSelf());
            }
        }
        EXPECT_EQ(pool.IdleCount(), type == FactoryPoolType::Disabled ? 0 : 3);
    }
}

TEST_F(TypedFactoryTest, ASecondReturnBeforeTheNextCreateCountsOnce) {
    PopupPool& pool = MakePool(FactoryPoolType::Default);
    Popup* made = pool.Create(0);
    made->Destroy();
    // If this put the product on the idle list twice, the two creates below would hand out the
    // same popup to two users.
    made->Destroy();
    EXPECT_EQ(pool.IdleCount(), 1);
    EXPECT_EQ(pool.Create(0), made);
    // The only idle product went out on the line above, so this one has to be new.
    EXPECT_NE(pool.Create(0), made);
}

TEST_F(TypedFactoryTest, TypeIndexPicksTheTemplateAndTheIdleProduct) {
    PopupPool& pool = MakePool(FactoryPoolType::Default, {0, 1});
    EXPECT_EQ(pool.ProductCount(), 2);
    Popup* zero = pool.Create(0);
    zero->Destroy();

    Popup* one = pool.Create(1);
    ASSERT_NE(one, nullptr);
    EXPECT_NE(one, zero);
    EXPECT_EQ(one->TypeIndex(), 1);
    // The popup of type 0 is still idle: a request for type 1 must neither take it nor drop it.
    EXPECT_EQ(pool.IdleCount(), 1);
    EXPECT_EQ(pool.Create(0), zero);
}

TEST_F(TypedFactoryTest, UnknownTypeIndexGivesNothingAndOneLine) {
    PopupPool& pool = MakePool(FactoryPoolType::Default);
    // Capturing starts once the pool is set up, so only the failed create can add to the count.
    engine::LogCapture capture;
    EXPECT_EQ(pool.Create(7), nullptr);
    ASSERT_EQ(capture.lines().size(), 1u);
    // Looks only for the part that names the index, so the rest of the message may change freely.
    EXPECT_NE(capture.lines()[0].text.find("type index 7"), std::string::npos);
    EXPECT_EQ(pool.ActiveProductCount(), 0);
}

TEST_F(TypedFactoryTest, DestroyWithDelayWaitsScaledTimeOnlyWhileActive) {
    struct Case {
        const char* name;
        bool active;
        float timeScale;
        int framesBeforeReturn;  // frames of Dt before the product is back in the pool
    };
    // The frame count is the delay divided by the scaled frame time: 1 / (0.25 * 1) = 4 frames at
    // normal speed and 1 / (0.25 * 0.5) = 8 at half speed.
    const Case cases[] = {
        {"inactive returns at once", false, 1.0f, 0},
        {"active after one second", true, 1.0f, 4},
        {"half speed takes twice as long", true, 0.5f, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Time::SetTimeScale(c.timeScale);
        PopupPool& pool = MakePool(FactoryPoolType::Default);
        Popup* made = pool.Create(0);
        if (!c.active) {
            // Switches the object off without returning it. The delayed destroy below then has to
            // bring it back without waiting for a frame.
            made->gameObject().SetActive(false);
        }
        made->DestroyWithDelay(1.0f);
        // The check comes before each step, so the product must still be out one frame before the
        // end and back right after the last one. With 0 frames the loop is skipped and the return
        // must already have happened.
        for (int frame = 0; frame < c.framesBeforeReturn; ++frame) {
            EXPECT_TRUE(pool.IsActiveProduct(*made)) << "frame " << frame;
            engine::Engine::Step(Dt);
        }
        EXPECT_FALSE(pool.IsActiveProduct(*made));
        EXPECT_EQ(pool.IdleCount(), 1);
    }
    // The scale is global and the last case leaves it at 0.5, so it is put back here.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(TypedFactoryTest, ReturningKillsTheProductsTweensWithoutCompletingThem) {
    PopupPool& pool = MakePool(FactoryPoolType::Default);
    Popup* made = pool.Create(0);
    bool completed = false;
    engine::Tween::Move(made->transform(), {0.0f, 5.0f, 0.0f}, 1.0f).OnComplete([&] {
        completed = true;
    });
    // A quarter of the one-second move has passed, so the return comes while the tween is still
    // running.
    engine::Engine::Step(Dt);
    made->Destroy();
    // Switched on again, so that being inactive cannot be the reason why the popup stays where it
    // is.
    made->gameObject().SetActive(true);
    const engine::Vector3 stopped = made->transform().position();
    // Eight steps are two seconds. A tween that survived the return would have finished by then,
    // moving the popup and running its callback.
    for (int i = 0; i < 8; ++i) {
        engine::Engine::Step(Dt);
    }
    EXPECT_FALSE(completed);
    EXPECT_TRUE(engine::test::Near(made->transform().position(), stopped));
}

TEST_F(TypedFactoryTest, InstanceFindsThePoolInTheScene) {
    // Asking before there is a pool also shows that a failed lookup is not remembered, since the
    // next one finds the pool.
    EXPECT_EQ(PopupPool::Instance(), nullptr);
    PopupPool& pool = MakePool(FactoryPoolType::Default);
    EXPECT_EQ(PopupPool::Instance(), &pool);
}

using MultyFactoryTest = PoolFixture;

TEST_F(MultyFactoryTest, DrawsTemplatesFromItsOwnGeneratorSeededOnce) {
    CoinPool& pool = GameObject::Create("Coins")->AddComponent<CoinPool>(FactoryPoolType::Disabled);
    for (int i = 0; i < 3; ++i) {
        pool.templates.emplace_back(
            GameObject::CreateTemplate("Coin" + std::to_string(i))->AddComponent<Coin>());
    }
    // The pool woke on the seeded global generator: rebuild that one draw to predict it.
    engine::Random::Seed(Seed);
    const int seed = engine::Random::Range(0, std::numeric_limits<int>::max());
    const float globalAfterSeed = engine::Random::value();
    // Started from the same seed as the pool's own generator, so it gives the same sequence of
    // indexes.
    engine::Random::Generator expected(static_cast<std::uint64_t>(seed));

    for (int i = 0; i < 12; ++i) {
        Coin* coin = pool.Create();
        ASSERT_NE(coin, nullptr);
        // Both generators advance by one draw per coin. The upper bound is excluded, so the index
        // is 0, 1 or 2, one for each template.
        EXPECT_EQ(coin->Index(), expected.Range(0, 3)) << "draw " << i;
        EXPECT_EQ(coin->transform().parent(), &pool.transform());
        // Searching backwards from position 0 can only match at the start, so this tests that the
        // name begins with the template's name and allows for a suffix.
        EXPECT_EQ(coin->gameObject().name().rfind("Coin" + std::to_string(coin->Index()), 0), 0u);
    }
    // The creates took no global draw.
    engine::Random::Seed(Seed);
    engine::Random::Range(0, std::numeric_limits<int>::max());
    EXPECT_EQ(engine::Random::value(), globalAfterSeed);
}

TEST_F(MultyFactoryTest, ReusesAnIdleProductOfTheDrawnIndexOnly) {
    CoinPool& pool = GameObject::Create("Coins")->AddComponent<CoinPool>();
    // With a single template the draw can only give 0, so the second create is certain to ask for
    // the idle coin's index.
    pool.templates.emplace_back(GameObject::CreateTemplate("Coin")->AddComponent<Coin>());
    Coin* first = pool.Create();
    first->Destroy();
    EXPECT_EQ(pool.IdleCount(0), 1);
    EXPECT_EQ(pool.Create(), first);
    EXPECT_EQ(pool.IdleCount(0), 0);
}

TEST_F(MultyFactoryTest, WithoutTemplatesGivesNothing) {
    // No template is added, so there is no index to draw and Create has to answer with null and a
    // single log line.
    CoinPool& pool = GameObject::Create("Coins")->AddComponent<CoinPool>();
    engine::LogCapture capture;
    EXPECT_EQ(pool.Create(), nullptr);
    EXPECT_EQ(capture.lines().size(), 1u);
}

using FactoryManagerTest = PoolFixture;

TEST_F(FactoryManagerTest, ReachesEveryPoolOnItsObject) {
    GameObject& host = *GameObject::Create("Pools");
    PopupPool& popups = host.AddComponent<PopupPool>(FactoryPoolType::Unloadable);
    popups.templates.emplace_back(GameObject::CreateTemplate("Popup")->AddComponent<Popup>(0));
    CoinPool& coins = host.AddComponent<CoinPool>(FactoryPoolType::Unloadable);
    coins.templates.emplace_back(GameObject::CreateTemplate("Coin")->AddComponent<Coin>());
    // Added after the pools and on the same object. It is handed neither of them and still has to
    // reach both.
    FactoryManager& manager = host.AddComponent<FactoryManager>();
    const Ref<GameObject> popup(popups.Create(0)->gameObject());
    const Ref<GameObject> coin(coins.Create()->gameObject());

    // The return has to come first, because an unload leaves products that are in use alone. With
    // this pool type the return only switches them off, and the unload then destroys them.
    manager.ReturnAllProducts();
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_FALSE(coin->activeSelf());
    manager.UnloadInactiveProducts();
    EXPECT_EQ(popup.get(), nullptr);
    EXPECT_EQ(coin.get(), nullptr);
    EXPECT_EQ(FactoryManager::Instance(), &manager);
}

using FactoryProductCollectionTest = PoolFixture;

TEST_F(FactoryProductCollectionTest, ForgetsAProductWhenItReturns) {
    PopupPool& pool = MakePool(FactoryPoolType::Default);
    FactoryProductCollection<Popup> collection;
    Popup* first = pool.Create(0);
    Popup* second = pool.Create(0);
    collection.Add(first);
    collection.Add(second);
    // Nobody calls Remove for this one: the collection learns of the return by itself and keeps
    // only the second product.
    first->Destroy();
    EXPECT_EQ(collection.Products(), std::vector<Popup*>{second});

    collection.Remove(second);
    EXPECT_TRUE(collection.Products().empty());
    // Removed, so its return no longer reaches the collection; the pool still takes it.
    second->Destroy();
    EXPECT_EQ(pool.IdleCount(), 2);
}

}  // namespace
