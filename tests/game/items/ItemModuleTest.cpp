/*
 * Covers how modules attach to the item on their object and how the item finds them again. Live
 * items answer from a registry keyed by exact type, while templates search their components, so
 * the same lookup can give different results. Modules bind to their item when added to a live
 * object, or on first request on a template, and cloned modules must bind to the clone. The last
 * tests raise pointer events on the item and follow them to its input modules, which listen while
 * enabled and in the order they were enabled.
 */
#include "game/items/ItemModule.h"

#include "game/items/ColorDataModule.h"
#include "game/items/InputItemModule.h"
#include "game/items/IntDataModule.h"
#include "game/items/Item.h"
#include "game/items/SizeDataModule.h"
#include "tests/game/items/ItemTestKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/input/PointerEventData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vendel::items_test {
namespace {

class ItemModuleTest : public ItemFixture {};

// The registry on live items and on templates

TEST_F(ItemModuleTest, LiveItemAnswersExactTypesFromTheRegistryAndSubtypesOnlyOnRequest) {
    Item& item = MakeItem("Apple");
    DerivedTraceInputModule& derived = item.gameObject().AddComponent<DerivedTraceInputModule>();

    // The argument says whether a subtype may answer. The registry holds the derived type, so an
    // exact request for the base type finds nothing.
    EXPECT_EQ(item.TryGetModule<TraceInputModule>(false), nullptr);
    EXPECT_EQ(item.TryGetModule<TraceInputModule>(true), &derived);
    EXPECT_EQ(item.TryGetModule<DerivedTraceInputModule>(false), &derived);
    EXPECT_FALSE(item.IsModuleExists<TraceInputModule>(false));
    EXPECT_TRUE(item.IsModuleExists<TraceInputModule>(true));
    EXPECT_EQ(derived.Item(), &item);
}

TEST_F(ItemModuleTest, TemplateSearchesItsComponentsAndTheFirstMatchDecides) {
    Item& apple = MakeTemplate("Apple");
    DerivedTraceInputModule& derived = apple.gameObject().AddComponent<DerivedTraceInputModule>();
    TraceInputModule& exact = apple.gameObject().AddComponent<TraceInputModule>();

    // An exact module does exist, but the search stops at the first component that fits the base
    // type. That is the derived one, added earlier, and it is refused as not exact, so the result
    // is null.
    EXPECT_EQ(apple.TryGetModule<TraceInputModule>(false), nullptr);
    EXPECT_EQ(apple.TryGetModule<TraceInputModule>(true), &derived);
    EXPECT_EQ(apple.TryGetModule<DerivedTraceInputModule>(false), &derived);
    EXPECT_EQ(apple.GetAllModules<TraceInputModule>(),
              (std::vector<TraceInputModule*>{&derived, &exact}));
}

TEST_F(ItemModuleTest, RequiredModuleIsAddedOnceThenFound) {
    Item& item = MakeItem("Apple");
    CountingActionModule& first = item.GetRequiredModule<CountingActionModule>();
    CountingActionModule& second = item.GetRequiredModule<CountingActionModule>();
    // Unlike the two calls above this returns nothing to compare, so the component count below
    // shows that it added no further module.
    item.EnsureModuleExists<CountingActionModule>();

    EXPECT_EQ(&first, &second);
    EXPECT_EQ(item.gameObject().GetComponents<CountingActionModule>().size(), 1u);
    EXPECT_EQ(first.Item(), &item);
}

TEST_F(ItemModuleTest, DuplicateTypeLogsAndKeepsTheFirstEvenWhenTheSecondIsDestroyed) {
    Item& item = MakeItem("Apple");
    IntDataModule& first = item.gameObject().AddComponent<IntDataModule>();
    // Started after the first module is added, so the single error counted belongs to the
    // duplicate.
    engine::LogCapture capture;
    IntDataModule& second = item.gameObject().AddComponent<IntDataModule>();

    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(second.Item(), &item);  // bound, only not registered
    EXPECT_EQ(item.TryGetModule<IntDataModule>(), &first);

    // The second module was never registered, so its removal must leave the first one's entry
    // alone.
    engine::Destroy(&second);
    Frame();
    EXPECT_EQ(item.TryGetModule<IntDataModule>(), &first);

    engine::Destroy(&first);
    Frame();
    EXPECT_EQ(item.TryGetModule<IntDataModule>(), nullptr);
}

TEST_F(ItemModuleTest, ModuleOnAnObjectWithoutAnItemAddsOneWhenItBinds) {
    engine::GameObject& go = *engine::GameObject::Create("Loose").get();
    ColorDataModule& module = go.AddComponent<ColorDataModule>();

    // Checked with no frame in between: the missing item is added during AddComponent itself.
    Item* item = go.GetComponent<Item>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(module.Item(), item);
    EXPECT_EQ(item->TryGetModule<ColorDataModule>(), &module);
}

TEST_F(ItemModuleTest, ItemOfATemplateModuleBindsLazilyButAnUnwokenSceneModuleHasNone) {
    Item& apple = MakeTemplate("Apple");
    SizeDataModule& size = apple.gameObject().AddComponent<SizeDataModule>();
    // The template's module finds its item when asked, without having been woken.
    EXPECT_EQ(size.Item(), &apple);
    EXPECT_EQ(size.Data(), SizeDataModule::ItemSize::Small);

    engine::GameObject& sleeping = *engine::GameObject::Create("Sleeping").get();
    // Switched off before the module is added, so the module never wakes. Asking it for its item
    // then gives null.
    sleeping.SetActive(false);
    SizeDataModule& unwoken = sleeping.AddComponent<SizeDataModule>();
    EXPECT_EQ(unwoken.Item(), nullptr);
}

TEST_F(ItemModuleTest, CopiesBindToTheirOwnItemAndCompareEqualByItemId) {
    Item& apple = MakeTemplate("Apple");
    IntDataModule& authored = apple.gameObject().AddComponent<IntDataModule>();
    authored.SetAuthoredData(25);
    ASSERT_EQ(authored.Item(), &apple);  // the template's module bound lazily before cloning

    Item& first = *engine::Instantiate(apple);
    Item& second = *engine::Instantiate(apple);
    IntDataModule* a = first.TryGetModule<IntDataModule>();
    IntDataModule* b = second.TryGetModule<IntDataModule>();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);

    // The template's module had already stored its item, so a clone that kept that reference would
    // answer with the template here.
    EXPECT_EQ(a->Item(), &first);
    EXPECT_EQ(a->Data(), 25);
    // The two copies belong to different items but share the id taken from the template, and the
    // id is what is compared.
    EXPECT_TRUE(ItemModule::SameItemComparer.Equals(a, b));
    // Equal modules must also give equal values here, as hashed containers require.
    EXPECT_EQ(ItemModule::SameItemComparer(a), ItemModule::SameItemComparer(b));
    EXPECT_FALSE(ItemModule::SameItemComparer.Equals(a, nullptr));

    // A new id on one of the copies is enough to make their modules unequal.
    second.SetNewGuid(engine::Guid::NewGuid());
    EXPECT_FALSE(ItemModule::SameItemComparer.Equals(a, b));
}

// Input modules

TEST_F(ItemModuleTest, InputModuleHearsAllSixEventsOnlyWhileEnabled) {
    Item& item = MakeItem("Apple");
    std::vector<std::string> trace;
    TraceInputModule& module = item.gameObject().AddComponent<TraceInputModule>();
    module.trace = &trace;
    engine::PointerEventData data;
    const auto raiseAll = [&] {
        item.OnBeginDrag(data);
        item.OnDrag(data);
        item.OnEndDrag(data);
        item.OnPointerClick(data);
        item.OnPointerDown(data);
        item.OnPointerUp(data);
    };

    module.SetEnabled(false);
    raiseAll();
    EXPECT_TRUE(trace.empty());

    // Switching on, off and on again must leave a single subscription: the trace holds six
    // entries, where a leftover one would add more.
    module.SetEnabled(true);
    module.SetEnabled(false);
    module.SetEnabled(true);
    raiseAll();
    EXPECT_EQ(trace, (std::vector<std::string>{"m.DragBegan", "m.Dragged", "m.DragEnded",
                                               "m.Tapped", "m.GestureStarted", "m.GestureEnded"}));
}

TEST_F(ItemModuleTest, EventsReachInputModulesInTheOrderTheyWereEnabled) {
    Item& item = MakeItem("Apple");
    std::vector<std::string> trace;
    TraceInputModule& first = item.gameObject().AddComponent<TraceInputModule>();
    DerivedTraceInputModule& second = item.gameObject().AddComponent<DerivedTraceInputModule>();
    first.trace = &trace;
    second.trace = &trace;
    second.label = "second";
    first.label = "first";

    // Disabling and enabling again moves this module behind the other: the order first, second
    // becomes second, first.
    first.SetEnabled(false);
    first.SetEnabled(true);
    engine::PointerEventData data;
    item.OnPointerClick(data);

    EXPECT_EQ(trace, (std::vector<std::string>{"second.Tapped", "first.Tapped"}));
}

}  // namespace
}  // namespace vendel::items_test
