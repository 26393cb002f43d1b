// The burger stack's settling, the burger table's cells and the brew and elixir pieces that
// need no scene.

#include "game/levels/brew/BrewLevel.h"
#include "game/levels/brew/Cauldron.h"
#include "game/levels/brew/CustomerElixirModule.h"
#include "game/levels/burgers/BurgerTable.h"
#include "game/levels/burgers/FallingAsleepDetectionModule.h"

#include "game/customers/CustomerController.h"
#include "game/customers/CustomersOrder.h"
#include "game/customers/CustomersQueueController.h"
#include "game/items/Item.h"
#include "game/items/ItemsGenerator.h"
#include "game/shared/orders/CustomersOrderBrewData.h"
#include "tests/game/items/ItemTestKit.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace burgers_test {
namespace {

using vendel::items_test::ItemFixture;

using FallingAsleepDetectionModuleTest = ItemFixture;

// The timer runs only while the part is in contact with the stack. Contact is switched on by hand
// here, so no physics is involved.
TEST_F(FallingAsleepDetectionModuleTest, APartTouchingTheStackSettlesWhenItsTimerRunsOut) {
    Item& part = MakeItem("Patty");
    auto& detection = part.gameObject().AddComponent<FallingAsleepDetectionModule>();
    int slept = 0;
    detection.Slept.Subscribe([&slept](Item&, FallingAsleepDetectionModule&) { ++slept; });
    detection.AddTimer(0.1f);
    // Ten frames without contact must use up none of the 0.1 s. Had they counted, the part would
    // settle as soon as contact began, and the check after four more frames would fail.
    for (int frame = 0; frame < 10; ++frame) {
        Frame();
    }
    EXPECT_EQ(slept, 0) << "no contact with the stack, no settling";
    detection.SetIsStartDetecting(true);
    Frame();
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(slept, 0);
    // Seven frames of contact in all are enough for the timer, where four were not. The frames
    // between are left unchecked, so the test does not depend on the exact one.
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
    }
    EXPECT_EQ(slept, 1);
    // Settling ends the detection by itself, so the same contact does not report the part again.
    EXPECT_FALSE(detection.IsStartDetecting());
}

using BurgerTableTest = ItemFixture;

// Three cells, one of them special, leave two for the common parts. The order has three of those,
// so they cannot get a cell each, yet none may be dropped.
TEST_F(BurgerTableTest, OrderedPartsAreNeverLeftOutAndComeInTheirOrderedCount) {
    engine::GameObject& root = *engine::GameObject::Create("BurgerTable").get();
    BurgerTable& table = root.AddComponent<BurgerTable>();
    table.SetItemsCategory(Item::Category::None);
    SeparatedGeneratorsTable::GeneratorList generators;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& cell = *engine::GameObject::Create("Cell").get();
        generators.emplace_back(&cell.AddComponent<ItemsGenerator>());
    }
    // Cells, the special count and the special items are all set before InitGenerators, which
    // spreads the order over them.
    table.SetItemsGenerators(generators);
    table.SetSpecialGeneratorsCount(1);
    Item& bun = MakeTemplate("Bun", vendel::items_test::AppleId);
    Item& patty = MakeTemplate("Patty", vendel::items_test::PearId);
    Item& cheese = MakeTemplate("Cheese", vendel::items_test::PlumId);
    Item& lettuce = MakeTemplate("Lettuce", "3e9c6f7b-4a5d-4b8c-9dbe-2f3a4b5c6d74");
    table.SetSpecialItems({engine::Ref<Item>(&bun)});
    // Two common cells for three common parts, five patties where the size count is three.
    std::vector<engine::Ref<Item>> order{&bun, &cheese, &lettuce};
    order.insert(order.end(), 5, engine::Ref<Item>(&patty));
    const engine::LogCapture capture;
    table.InitGenerators(order, 0);
    // Too few cells is reported as an error, but the table is filled all the same, as the counts
    // below show.
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "exceeds the number of cells"));
    // Copies are added up over all the cells, in the order bun, patty, cheese, lettuce, so the
    // test does not care which common cell holds which part.
    std::vector<int> copies(4, 0);
    for (const engine::Ref<ItemsGenerator>& generator : generators) {
        const auto& items = generator->ItemsToGenerate();
        // A generator without a list has not been filled at all, which is different from one with
        // an empty list.
        ASSERT_TRUE(items.has_value());
        for (const engine::Ref<Item>& item : *items) {
            const Item* template_ = item.get();
            copies[template_ == &bun      ? 0
                   : template_ == &patty  ? 1
                   : template_ == &cheese ? 2
                                          : 3]++;
        }
    }
    // Cheese and lettuce are ordered once each and raised to the size count of three. Patty is
    // ordered five times and keeps its five, because the size count is a minimum and not a limit.
    // The bun comes once.
    EXPECT_EQ(copies, (std::vector<int>{1, 5, 3, 3}));
    // The special cell is the last generator in the list.
    const auto& special = generators.back()->ItemsToGenerate();
    ASSERT_TRUE(special.has_value());
    EXPECT_EQ(special->size(), 1u) << "the bun alone takes the special cell";
}

using BrewLevelTest = ItemFixture;

TEST_F(BrewLevelTest, APartWithoutBrewDataBrewsLoveAndAPartWithItsOwnElixir) {
    CustomersOrder plain(TargetSetting::Brew, OrdersCategory::Brew, CustomersOrder::ItemList{},
                         SortMode::AllInOneBox, std::nullopt);
    // Love is the fallback for a part without additional data, so a brew order does not have to
    // carry any.
    EXPECT_EQ(BrewLevel::ElixirOf(plain), ElixirType::Love);
    CustomersOrder growth(TargetSetting::Brew, OrdersCategory::Brew, CustomersOrder::ItemList{},
                          SortMode::AllInOneBox, std::nullopt);
    // The part takes ownership of the brew data. The level then answers through its virtual
    // Elixir, where the line above used the static function.
    growth.SetAdditionalData(std::make_unique<CustomersOrderBrewData>(ElixirType::Growth));
    BrewLevel level;
    EXPECT_EQ(level.Elixir(growth), ElixirType::Growth);
    EXPECT_EQ(level.UIType(), UIContainerType::Horror);
}

using CauldronTest = ItemFixture;

TEST_F(CauldronTest, EveryCollectionRecoloursTheBrewAfterAFifthOfASecond) {
    engine::GameObject& root = *engine::GameObject::Create("Cauldron").get();
    Item& own = Dress(root, vendel::items_test::AppleId);
    (void)own;
    Cauldron& cauldron = root.AddComponent<Cauldron>();
    const engine::Color purple{0.6f, 0.2f, 0.8f, 1.0f};
    cauldron.SetBrewDefaultColor({0.3f, 0.8f, 0.3f, 1.0f});
    // With a single colour in the list, the colour after a collection is certain to be purple.
    cauldron.SetBrewColors({purple});
    Frame();
    EXPECT_EQ(cauldron.Color(), (engine::Color{0.3f, 0.8f, 0.3f, 1.0f}));
    Item& herb = MakeItem("Herb", vendel::items_test::PearId);
    cauldron.SimulateCollectionOf(herb);
    // Nine frames after the collection the new colour must not be there yet, and after eleven it
    // must be. The tenth is left unchecked, so rounding of the delay cannot upset the test.
    for (int frame = 0; frame < 9; ++frame) {
        Frame();
    }
    EXPECT_NE(cauldron.Color(), purple);
    Frame();
    Frame();
    EXPECT_EQ(cauldron.Color(), purple);
}

using CustomerElixirModuleTest = ItemFixture;

// The animator sits on a child of the customer, and it is this child that is shrunk. The two
// preparations run one after the other on the same customer.
TEST_F(CustomerElixirModuleTest, PreparationShrinksOrWeakensAndAMissingEventDoesNotStall) {
    engine::GameObject& root = *engine::GameObject::Create("Customer").get();
    CustomerController& customer = root.AddComponent<CustomerController>();
    engine::GameObject& model = *engine::GameObject::Create("Model").get();
    model.transform().SetParent(&root.transform(), false);
    customer.SetAnimator(&model.AddComponent<engine::Animator>());
    CustomerElixirModule& module = root.AddComponent<CustomerElixirModule>();
    module.PrepareCustomerForElixir(ElixirType::Growth, customer);
    // Growth starts from a small model, scaled to 0.6, which leaves room to grow.
    EXPECT_EQ(model.transform().localScale(), engine::Vector3::one() * 0.6f);
    module.PrepareCustomerForElixir(ElixirType::Strength, customer);
    EXPECT_TRUE(customer.IsWeak());

    // The module is given the queue and not the customer when an elixir is applied; here both live
    // on one object.
    CustomersQueueController& line = root.AddComponent<CustomersQueueController>();
    struct Case {
        const char* name;
        bool eventArrives;
        bool warns;
    };
    // In the first row the animation event is raised by hand. In the second it never comes, so the
    // module has to go on by itself and log a warning.
    const Case cases[] = {{"the reaction reaches its point", true, false},
                          {"the reaction never does", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each row keeps a warning from one row out of the other.
        const engine::LogCapture capture;
        int continued = 0;
        module.ApplyElixir(ElixirType::Love, line, [&continued] { ++continued; });
        for (int frame = 0; frame < 60; ++frame) {
            Frame();
        }
        if (c.eventArrives) {
            customer.OnElixirCallback();
        }
        // These frames are long enough for the module to give up waiting. In the row where the
        // event did arrive they also show that this fallback does not continue a second time.
        for (int frame = 0; frame < 400; ++frame) {
            Frame();
        }
        // Exactly one continuation in both rows: zero would stall the level, and two would advance
        // it twice.
        EXPECT_EQ(continued, 1);
        EXPECT_EQ(capture.Contains(engine::LogLevel::Warning, "elixir callback"), c.warns);
    }
}

}  // namespace
}  // namespace burgers_test
