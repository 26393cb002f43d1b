// A level type the game does not have, made entirely in this folder: one registration gives the
// controller its level, menu pages, table, drag processor and hand anchor.

#include "tests/game/ui/controller/ControllerTestKit.h"

#include "game/customers/HandedContainersAnchors.h"
#include "game/customers/OrderTargetPickers.h"
#include "game/flow/LevelTypeRegistry.h"
#include "game/items/DragInputManager.h"
#include "game/items/IDragProcessor.h"

#include "tests/game/customers/OrderFactoryTestKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fluid/FluidParticleRenderer.h"
#include "engine/render/Camera.h"
#include "engine/scene/TemplateRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace made_up_test {
namespace {

// The number is also the table's index: the controller test expects LoadedTableIdx() to be 40.
constexpr auto MadeUp = static_cast<TargetSetting>(40);
constexpr const char* MadeUpTable = "MadeUp/Table";

/// What the made-up type was asked.
struct Heard {
    // One Init and one Deinit are expected over a whole part: the level's switch to the processor,
    // then the return to the defaults at the part's end.
    int processorInits = 0;
    int processorDeinits = 0;
    int bottlesDestroyed = 0;
    // Kept here so that the test can check by address that the well-done screen got this very
    // bottle.
    engine::Ref<engine::FluidParticleRenderer> bottle;
    // Makes the customer's box; the fixture's box maker.
    std::function<TargetBox*()> makeCustomerBox;
};

// The registered makers capture nothing and the game creates the objects, so they reach the
// running fixture through this pointer. It is set in SetUp and null outside a test; the made-up
// classes use it unchecked.
Heard* heard = nullptr;

/// A processor that counts its active periods.
class MadeUpProcessor : public IDragProcessor {
public:
    void Init() override { ++heard->processorInits; }
    void Deinit() override { ++heard->processorDeinits; }
    void Grab(engine::Rigidbody& /*body*/, engine::Vector3 /*position*/,
              engine::Vector3 /*grabPoint*/) override {}
    void Move(engine::Vector3 /*position*/) override {}
    void Free() override {}
    void FixedUpdate() override {}
};

/// The customer's box films one bottle for the well-done screen.
class MadeUpBox : public TargetBox {
public:
    // Only the first of the two lists is filled, so the well-done screen should end up with
    // exactly one fluid renderer.
    BottleFluids TakeBottleFluids() override { return {{heard->bottle}, {}}; }
};

/// Two menu pages per target.
class MadeUpComposer : public MenuComposer {
public:
    using MenuComposer::MenuComposer;
    // With two targets in the order this makes 2 * 2 = 4 pages, the number of picks the controller
    // test counts.
    int TotalPagesFor(const Item& /*target*/) const override { return 2; }
};

/// Switches to its own processor, keeps the boxes' catch power and pours fluids.
class MadeUpLevel : public BaseLevel {
public:
    // Asks for a slot, not a class: the registration puts MadeUpProcessor behind Magnet, so this
    // switch reaches the type's own processor. The two slots must stay the same.
    void PrepareInput() override {
        DragInputManager::Instance()->SetActiveProcessor(DragInputManager::Processor::Magnet);
    }
    bool AutoCatchesItems() const override { return false; }
    // Reaches the well-done screen as AppendRenderers, which the controller test reads.
    bool AppendFluids() const override { return true; }
    void DestroyBottles() override { ++heard->bottlesDestroyed; }

protected:
    std::string TrackingName() const override { return "made_up"; }
    TargetBox* CreateBoxForResultScreen(engine::Transform& boxesRoot,
                                        const CustomersOrder& /*order*/) override {
        // Calls the fixture's maker, which must be set by now, since an empty std::function throws
        // when called. The box is made only when the level asks for it.
        TargetBox* box = heard->makeCustomerBox();
        box->transform().SetParent(&boxesRoot, false);
        return box;
    }
};

// A table whose generator spawns the part's items, seen through its own camera pose.
void BuildMadeUpTable(engine::GameObject& root) {
    auto& table = root.AddComponent<level_test::TestTable>();
    table.SetIsRoomGeometryNeeded(false);
    // The name is what the test looks for to prove that the gameplay camera is the one from this
    // table.
    engine::Ref<engine::GameObject> camera = engine::GameObject::CreateTemplate("TableCamera");
    camera->transform().SetParent(&root.transform(), false);
    camera->transform().SetLocalPosition({0.0f, 10.0f, -5.0f});
    table.SetGameplayCamera(engine::Ref(&camera->AddComponent<engine::Camera>()));
    engine::Ref<engine::GameObject> spawner = engine::GameObject::CreateTemplate("Generator");
    spawner->transform().SetParent(&root.transform(), false);
    ItemsGenerator& generator = spawner->AddComponent<ItemsGenerator>();
    // No delays and no shuffle, so spawning neither waits nor changes order, and the level is
    // under way within the 0.6 s the test gives it.
    generator.SetInitialDelay(0.0f);
    generator.SetGenerationDelay(0.0f);
    generator.SetIsShuffleEnabled(false);
    table.generators = {engine::Ref(&generator)};
}

// The type's single registration; a real one would sit in game/levels/<family>/.
void RegisterMadeUpLevelType() {
    // Registered under the same name that tableTemplate gives below, and before SetUp calls
    // LoadTableTemplates, which needs it to find the table.
    engine::TemplateRegistry::Register(MadeUpTable, &BuildMadeUpTable);
    // Designated initialisers have to follow the order in which the members are declared. The type
    // names only its rule for targets; for additional items and additional data the pickers then
    // answer nullopt and nullptr, as the second test checks.
    LevelTypeRegistry::Register(
        MadeUp,
        {.makeLevel = [] { return std::make_unique<MadeUpLevel>(); },
         .pickTargets = &OrderTargetPickers::AvailableItems,
         .makeComposer = [](CustomersOrder& part) -> std::unique_ptr<MenuComposer> {
             return std::make_unique<MadeUpComposer>(part);
         },
         .handAnchor = LevelType::HandAnchor::Candy,
         .tableTemplate = MadeUpTable,
         .dragProcessor =
             LevelType::DragProcessor{.slot = DragInputManager::Processor::Magnet,
                                      .make = [] { return std::make_unique<MadeUpProcessor>(); }}});
}

class MadeUpLevelTypeTest : public controller_test::ControllerFixture {
protected:
    void SetUp() override {
        // Only the kit's test level and the made-up type are known.
        LevelTypeRegistry::Clear();
        // Runs after the Clear, because the kit's own level is registered in here and a later
        // Clear would remove it.
        ControllerFixture::SetUp();
        heard = &heard_;
        // MadeUpLevel::PrepareInput goes through DragInputManager::Instance(), so the manager has
        // to exist before a level starts.
        engine::GameObject::Create("DragInput")->AddComponent<DragInputManager>();
        heard_.bottle = engine::Ref(
            &engine::GameObject::Create("Bottle")->AddComponent<engine::FluidParticleRenderer>());
        heard_.makeCustomerBox = [] { return &BoxOf<MadeUpBox>("MadeUpBox", true); };
        RegisterMadeUpLevelType();
        // The tables as the play scene loads them, from the level types; the kit's scenery
        // table stays.
        std::vector<engine::Ref<Table>> templates = LevelTypeRegistry::LoadTableTemplates();
        const std::vector<engine::Ref<Table>>& kit = tables_->TableTemplates();
        // Lays the kit's tables over the front of the list. The copy does not grow its target, so
        // the loaded list must be at least as long as the kit's, and the kit's must end before
        // index 40 or it would overwrite the made-up table.
        std::copy(kit.begin(), kit.end(), templates.begin());
        tables_->SetTableTemplates(std::move(templates));
        // One part with two targets, each sorted into a box of its own: hence the two boxes and
        // the two rounds of menu pages in the controller test.
        makeOrder_ = [this] {
            std::vector<CustomersOrder> parts;
            parts.push_back(
                level_test::LevelFixture::OrderOf({a_, b_}, SortMode::OneItemOneBox, MadeUp));
            return ComplexOrder(CustomerType::Girl, std::move(parts));
        };
    }

    void TearDown() override {
        LevelTypeRegistry::Clear();
        // The processor maker is held by DragInputManager, apart from the level types, so clearing
        // the registry does not remove it. Left in place, it would still fill the slot for later
        // tests in the same process.
        DragInputManager::UnregisterProcessorMaker(DragInputManager::Processor::Magnet);
        engine::TemplateRegistry::Clear();
        // heard_ dies with the fixture, so the global pointer must not outlive it.
        heard = nullptr;
        ControllerFixture::TearDown();
    }

    // The customer holds what it is handed by the Candy anchor.
    engine::Transform& GiveCustomerACandyAnchor() {
        // Only the Candy anchor is filled in, so the box can end up under it only if the
        // registration's handAnchor is followed. Call this before the well-done screen closes, as
        // the hand-over happens then.
        engine::Ref<engine::GameObject> anchorsObject = engine::GameObject::Create("Anchors");
        anchorsObject->transform().SetParent(&Customer().transform(), false);
        auto& anchors = anchorsObject->AddComponent<HandedContainersAnchors>();
        engine::Ref<engine::GameObject> candy = engine::GameObject::Create("Candy");
        candy->transform().SetParent(&anchorsObject->transform(), false);
        anchors.SetCandy(&candy->transform());
        Customer().SetContainerAnchors(&anchors);
        return candy->transform();
    }

    Heard heard_;
};

TEST_F(MadeUpLevelTypeTest, OneRegistrationPlaysAPartThroughTheController) {
    Boot();
    screens_->ClickStart();
    Steps(1);
    int pages = 0;
    // Each Pick answers one page, and the loop ends when the board closes, so the count is the
    // number of pages the composer asked for.
    while (manager_->IsMenuBoardOpened()) {
        ++pages;
        Pick();
    }
    EXPECT_EQ(pages, 4) << "the type's composer: two pages for each of two targets";
    EXPECT_NE(dynamic_cast<MadeUpLevel*>(manager_->Level()), nullptr);
    EXPECT_EQ(tables_->LoadedTableIdx(), static_cast<int>(MadeUp));
    ASSERT_NE(tables_->Table(), nullptr);
    EXPECT_EQ(tables_->Table()->GameplayCamera()->gameObject().name(), "TableCamera");
    EXPECT_EQ(heard_.processorInits, 1) << "the type's own processor, switched to by its level";
    ASSERT_EQ(boxes_->BoxesCount(), 2);

    StepFor(0.6);
    ASSERT_TRUE(manager_->IsLevelInProgress());
    for (const engine::Ref<TargetBox>& box : boxes_->Boxes()) {
        EXPECT_FALSE(box->AutoCatchItems()) << "the level keeps the boxes' catch power";
    }

    // Completing the boxes and letting the customer react brings up the well-done screen, which
    // takes the bottle from the customer's box; the level's own bottles are destroyed once.
    CompleteAllBoxes();
    ReactToPart();
    ASSERT_EQ(screens_->wellDoneShows, 1);
    EXPECT_TRUE(screens_->wellDone.AppendRenderers);
    ASSERT_EQ(screens_->wellDone.FluidParticles.size(), 1u);
    EXPECT_EQ(screens_->wellDone.FluidParticles[0].get(), heard_.bottle.get());
    EXPECT_EQ(heard_.bottlesDestroyed, 1);

    const engine::Transform& candy = GiveCustomerACandyAnchor();
    TargetBox* box = manager_->BoxForCustomer();
    ASSERT_NE(box, nullptr);
    // Runs the callback the recording screen kept, as closing the well-done screen would. The
    // short run after it lets the box pass to the customer.
    controller_test::RecordingScreens::Run(screens_->wellDoneClosed);
    StepFor(0.1);
    EXPECT_EQ(Customer().CurrentTargetSetting(), MadeUp);
    EXPECT_EQ(box->transform().parent(), &candy);
    EXPECT_EQ(heard_.processorDeinits, 1) << "the part's end returns the input to its defaults";
}

TEST_F(MadeUpLevelTypeTest, ItsPartsAreDrawnByTheTypesOwnRule) {
    orders_test::TestOrderContext context;
    Item* owned[] = {a_, b_};
    for (Item* item : owned) {
        // Each item goes into both lists, as an entry of its category and as an owned item, so it
        // is available to the type's rule.
        context.entries[ItemCategory::Fruits].push_back(item);
        context.owned.insert(item->Id());
    }
    const OrderTargetPickers pickers(context);
    const RandomOrdersCategory row(OrdersCategory{}, MadeUp, SortMode::AllInOneBox,
                                   {ItemCategory::Fruits}, {});
    // The expected list is in entry order and holds both fruits.
    EXPECT_EQ(pickers.PickTargets(row), (OrderTargetPickers::Items{a_, b_}));
    EXPECT_EQ(pickers.PickAdditionalItems(MadeUp), std::nullopt);
    EXPECT_EQ(pickers.MakeAdditionalData(MadeUp, {a_, b_}, std::nullopt), nullptr);
}

}  // namespace
}  // namespace made_up_test
