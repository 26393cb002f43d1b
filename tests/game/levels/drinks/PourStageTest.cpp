// The shipped drinks table played by hand: cups from the dispensers held under the taps, judged
// by the pour stage, on the simulated clock.

#include "tests/game/content/items/ItemsContentKit.h"

#include "content/items/DrinksTemplates.h"
#include "game/customers/CustomersOrder.h"
#include "game/levels/drinks/CupItemModule.h"
#include "game/levels/drinks/CupItemPlane.h"
#include "game/levels/drinks/CupItemsGenerator.h"
#include "game/levels/drinks/DrinksLevel.h"
#include "game/levels/drinks/DrinksLevelTypes.h"
#include "game/levels/drinks/DrinksMenuComposer.h"
#include "game/levels/drinks/FreshLevel.h"
#include "game/levels/drinks/FreshMenuComposer.h"
#include "game/levels/drinks/LiquidItemModule.h"
#include "game/levels/drinks/LiquidSource.h"
#include "game/levels/drinks/LiquidsLevelContext.h"
#include "game/levels/drinks/LiquidsLevelLiquidStage.h"
#include "game/levels/drinks/LiquidsTable.h"
#include "game/levels/drinks/LiquidsTargetBox.h"

#include "framework/app/PlexaTaptic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Find.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace drinks_test {
namespace {

/// Keeps whether the one continuous haptic runs.
class ContinuousTaptic : public PlexaTools::PlexaTaptic {
public:
    void Enable() override {}
    void Disable() override {}
    void DoSoftTap() override {}
    void DoSharpTap() override {}
    void DoSuccess() override {}
    void DoFailure() override {}
    void DoSelectionClick() override {}
    void DoMediumHit() override {}
    void DoHeavyHit() override {}
    void DoRigidHit() override {}
    // Strength and length are ignored; the tests only ask whether a haptic was left running.
    void StartContinuous(float, float, float) override { running = true; }
    void UpdateContinuous(float, float) override {}
    void StopContinuous() override { running = false; }

    bool running = false;
};

// Spawns the shipped table and tray and leaves the order to each test. Cups are taken from the
// dispensers and put under taps by calling their trigger handlers directly, so no cup has to be
// moved through the scene.
class PourStageTest : public items_content_test::ItemsContentFixture {
protected:
    void SetUp() override {
        ItemsContentFixture::SetUp();
        taptic_ = &engine::GameObject::Create("Haptics")->AddComponent<ContinuousTaptic>();
        engine::GameObject* tableObject = Spawn(DrinksTableTemplate);
        engine::GameObject* trayObject = Spawn(content::DrinksTrayTemplate);
        ASSERT_TRUE(tableObject != nullptr && trayObject != nullptr);
        table_ = tableObject->GetComponent<LiquidsTable>();
        tray_ = trayObject->GetComponent<LiquidsTargetBox>();
        // The count runs over the whole test and is not reset by a new order.
        tray_->TargetCompleted.Subscribe([this] { ++completions_; });
        Steps(1);
    }

    // The pour stage of an order of those drinks.
    void Order(const std::vector<const char*>& drinks) {
        std::vector<engine::Ref<Item>> samples;
        for (const char* name : drinks) {
            samples.emplace_back(CatalogueItem(name));
        }
        // The tray gets its items first. Then one context joins table and tray and is given to
        // both, and only after that is the first stage configured from the same samples.
        tray_->InitWith(samples);
        context_ = std::make_shared<LiquidsLevelContext>(engine::Ref<LiquidsTable>(table_),
                                                         engine::Ref<LiquidsTargetBox>(tray_));
        table_->SetLevelContext(context_);
        tray_->SetLevelContext(context_);
        context_->ConfigureFirstStage(samples);
    }
    // Call Order first: the context is empty until then, and the cast result is used unchecked, so
    // the current stage must be the pour stage.
    LiquidsLevelLiquidStage& Stage() const {
        return *dynamic_cast<LiquidsLevelLiquidStage*>(context_->CurrentStage());
    }

    CupItemsGenerator& Dispenser(CupSize size) const {
        for (const engine::Ref<CupItemsGenerator>& dispenser : table_->CupItemsGenerators()) {
            // The size is read from the cup the dispenser shows, so this needs a dispenser that
            // has one.
            if (dispenser->Cup()->TryGetModule<CupItemModule>()->CupSize() == size) {
                return *dispenser;
            }
        }
        throw std::logic_error("no dispenser of that size");
    }
    // A cup handed out by the dispenser of that size, as a drag does.
    CupItemModule& TakeCup(CupSize size) const {
        CupItemsGenerator& dispenser = Dispenser(size);
        // Creating and releasing are two steps on the dispenser; the cup is loose only after the
        // second.
        Item* cup = dispenser.CreateItem();
        dispenser.ReleaseItem(*cup);
        return *cup->TryGetModule<CupItemModule>();
    }
    // Returns the first tap with that liquid, whichever kind of source it is.
    LiquidSource& Tap(LiquidType liquid) const {
        for (LiquidSource* tap : engine::FindAll<LiquidSource>()) {
            if (tap->LiquidType() == liquid) {
                return *tap;
            }
        }
        throw std::logic_error("no tap of that liquid");
    }
    static engine::Ref<engine::Collider> TriggerOf(LiquidSource& tap) {
        return engine::Ref<engine::Collider>(tap.GetComponent<engine::Collider>());
    }
    // Seconds of 0.02 s frames.
    static void StepFor(double seconds) { Steps(static_cast<int>(seconds / Dt + 0.5)); }
    // Under the tap until full (0.2 s wait and 2 s of pouring, with frames to spare).
    void Fill(CupItemModule& cup, LiquidType liquid) {
        // The cup stays under the tap, since no exit is sent. 2.3 s cover the 2.2 s needed, and a
        // full cup is judged by the stage within that time.
        cup.OnTriggerEnter(TriggerOf(Tap(liquid)));
        StepFor(2.3);
    }

    ContinuousTaptic* taptic_ = nullptr;
    LiquidsTable* table_ = nullptr;
    LiquidsTargetBox* tray_ = nullptr;
    // Replaced by each call of Order, so a stage fetched earlier should not be kept across orders.
    std::shared_ptr<LiquidsLevelContext> context_;
    int completions_ = 0;
};

TEST_F(PourStageTest, ACupLeavingBeforeTheWaitNeverOpensTheTap) {
    Order({"Cola"});
    CupItemModule& cup = TakeCup(CupSize::L);
    LiquidSource& cola = Tap(LiquidType::Cola);
    cup.OnTriggerEnter(TriggerOf(cola));
    // Nine frames, one short of the 0.2 s wait. The full second after the exit shows that the wait
    // was cancelled and not just delayed.
    StepFor(0.18);
    cup.OnTriggerExit(TriggerOf(cola));
    StepFor(1.0);
    EXPECT_FALSE(cola.IsOpen());
    EXPECT_FALSE(taptic_->running);
    EXPECT_EQ(cup.Plane()->Progress(), 0.0f);
}

TEST_F(PourStageTest, AHalfCupGoesOnUnderTheSameLiquidAndStartsOverUnderAnother) {
    struct Case {
        const char* name;
        LiquidType second;
        double fullAfter;  // seconds under the second tap
    };
    // Each tap costs a new 0.2 s wait. Under the same liquid the missing half takes 1 s more, so
    // 1.2 s; under another the cup starts from empty and needs the full 2 s, so 2.2 s.
    const Case cases[] = {{"same liquid", LiquidType::Cola, 1.2},
                          {"other", LiquidType::Water, 2.2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Order({"Cola", "Water"});
        CupItemModule& cup = TakeCup(CupSize::L);
        LiquidSource& cola = Tap(LiquidType::Cola);
        cup.OnTriggerEnter(TriggerOf(cola));
        StepFor(1.2);
        // 1.2 s less the wait is 1 s of a 2 s pour, hence one half. One frame adds 0.01, which the
        // tolerance allows for.
        EXPECT_NEAR(cup.Plane()->Progress(), 0.5f, 0.011f);
        cup.OnTriggerExit(TriggerOf(cola));
        EXPECT_FALSE(cola.IsOpen()) << "leaving while pouring closes the tap";
        LiquidSource& second = Tap(c.second);
        cup.OnTriggerEnter(TriggerOf(second));
        // The cup is checked 0.1 s before and 0.06 s after the expected moment, so the test does
        // not hang on a single frame.
        StepFor(c.fullAfter - 0.1);
        EXPECT_FALSE(cup.IsFull());
        StepFor(0.16);
        EXPECT_TRUE(cup.IsFull());
        // Even when the cup had cola in it, its surface must now show the second liquid.
        EXPECT_EQ(cup.Plane()->Material(), second.LiquidMaterial());
        EXPECT_FALSE(second.IsOpen());
    }
}

TEST_F(PourStageTest, NoTapStaysOpenWhenItsCupGoesElsewhereOrAway) {
    // Plain taps: the machine opens later than a tap does.
    Order({"Lemonade"});
    LiquidSource& lemon = Tap(LiquidType::Lemon);
    LiquidSource& orange = Tap(LiquidType::Orange);
    {
        SCOPED_TRACE("through a neighbouring tap");
        CupItemModule& cup = TakeCup(CupSize::L);
        cup.OnTriggerEnter(TriggerOf(lemon));
        StepFor(0.5);
        ASSERT_TRUE(lemon.IsOpen());
        // The cup reaches the second tap without having left the first, as between close
        // neighbours. The first must close at once, before any frame passes.
        cup.OnTriggerEnter(TriggerOf(orange));
        EXPECT_FALSE(lemon.IsOpen());
        // Shorter than the wait, so the second tap must not open. After both exits, the 0.5 s
        // below would be enough for a forgotten wait to open one of them.
        StepFor(0.1);
        cup.OnTriggerExit(TriggerOf(orange));
        cup.OnTriggerExit(TriggerOf(lemon));
        StepFor(0.5);
        EXPECT_FALSE(lemon.IsOpen());
        EXPECT_FALSE(orange.IsOpen());
        EXPECT_FALSE(taptic_->running);
    }
    {
        SCOPED_TRACE("destroyed while pouring");
        CupItemModule& cup = TakeCup(CupSize::L);
        cup.OnTriggerEnter(TriggerOf(lemon));
        StepFor(0.5);
        ASSERT_TRUE(lemon.IsOpen());
        // No exit is sent for a destroyed cup, so its own removal has to close the tap and stop
        // the haptic.
        engine::Destroy(&cup.gameObject());
        Steps(1);
        EXPECT_FALSE(lemon.IsOpen());
        EXPECT_FALSE(taptic_->running);
    }
    {
        SCOPED_TRACE("thrown out by a second cup");
        CupItemModule& first = TakeCup(CupSize::L);
        first.OnTriggerEnter(TriggerOf(lemon));
        StepFor(0.5);
        ASSERT_TRUE(lemon.IsOpen());
        // Taking a second cup, even from another dispenser, throws out the one still pouring.
        // Again the test sends no exit by hand.
        TakeCup(CupSize::XL);
        EXPECT_TRUE(first.IsThrownOut()) << "one loose cup at a time";
        StepFor(4.1);
        EXPECT_FALSE(lemon.IsOpen());
        EXPECT_FALSE(taptic_->running);
    }
}

TEST_F(PourStageTest, FullCupsMatchADrinkStillWantedOrAreThrownOut) {
    Order({"Cola", "Cola", "Big water"});
    ASSERT_EQ(Stage().ItemsToCollect().size(), 3u);
    struct Step {
        const char* name;
        CupSize size;
        LiquidType liquid;
        bool right;
    };
    // Size and liquid must both match a drink still missing. The number left goes 3, 2, 2, 1, 1,
    // 0: the third cola is a proper cola, but both ordered ones are already served.
    const Step steps[] = {
        {"cola", CupSize::L, LiquidType::Cola, true},
        {"wrong size", CupSize::XL, LiquidType::Cola, false},
        {"second cola", CupSize::L, LiquidType::Cola, true},
        {"third cola", CupSize::L, LiquidType::Cola, false},
        {"big water", CupSize::XL, LiquidType::Water, true},
    };
    std::size_t left = 3;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        StepFor(1.2);  // the dispenser shows its next cup
        CupItemModule& cup = TakeCup(s.size);
        Fill(cup, s.liquid);
        ASSERT_TRUE(cup.IsFull());
        EXPECT_EQ(cup.IsThrownOut(), !s.right);
        left -= s.right ? 1 : 0;
        // A refused cup must leave the list of wanted drinks as it was.
        EXPECT_EQ(Stage().ItemsToCollect().size(), left);
    }
    // Completion is reported once, for the last drink, and refused cups are not among the
    // collected ones.
    EXPECT_EQ(completions_, 1);
    EXPECT_EQ(tray_->CollectedItems().size(), 3u);
}

TEST_F(PourStageTest, TrayShowsFourDrinksTwoByTwoAndStillCountsTheFifth) {
    Order({"Water", "Water", "Water", "Water", "Water"});
    struct Place {
        float x;
        float z;
    };
    // Places fill along x first and then along z, in the order in which the drinks arrive.
    const Place places[] = {{-0.35f, -0.35f}, {0.35f, -0.35f}, {-0.35f, 0.35f}, {0.35f, 0.35f}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        StepFor(1.2);
        CupItemModule& cup = TakeCup(CupSize::L);
        // Read before filling, because a full cup is moved to the tray or, for the fifth, removed.
        const engine::Vector3 bottom = cup.GetBottomAnchorPoint();
        Fill(cup, LiquidType::Water);
        ASSERT_FALSE(cup.IsThrownOut());
        if (i < 4) {
            const Item* drink = tray_->CollectedItems().back().get();
            ASSERT_NE(drink, nullptr);
            const engine::Vector3 at = drink->transform().localPosition();
            // The anchor is subtracted so that the bottom of the cup, not its origin, lands on the
            // place.
            EXPECT_NEAR(at.x, places[i].x - bottom.x, 1e-5f);
            EXPECT_NEAR(at.y, LiquidsTargetBox::PlaceDrop - bottom.y, 1e-5f);
            EXPECT_NEAR(at.z, places[i].z - bottom.z, 1e-5f);
        }
    }
    // One more frame lets the removal of the fifth cup go through before its reference is read.
    Steps(1);
    EXPECT_EQ(completions_, 1) << "the fifth drink completes the tray";
    EXPECT_EQ(tray_->CollectedItems().size(), 5u);
    // The entry stays in the list and only its reference reads null. Code that walks the collected
    // items has to allow for that.
    EXPECT_EQ(tray_->CollectedItems().back().get(), nullptr) << "and is gone from it";
}

TEST_F(PourStageTest, DrinksCountOnTheDrinksContainerAndFreshOnTheCombinedOne) {
    const std::vector<engine::Ref<TargetBox>> boxes = {engine::Ref<TargetBox>(tray_)};
    DrinksLevel drinks;
    drinks.PrepareLevelToStart(*table_, boxes);
    EXPECT_EQ(drinks.UIType(), UIContainerType::Drinks);
    FreshLevel fresh;
    fresh.PrepareLevelToStart(*table_, boxes);
    EXPECT_EQ(fresh.UIType(), UIContainerType::Combined);
    // The tray needs its items before StartLevel, which builds the context with the pour stage.
    tray_->InitWith(std::vector<engine::Ref<Item>>{engine::Ref<Item>(CatalogueItem("Cola"))});
    drinks.StartLevel(*table_, boxes);
    ASSERT_NE(drinks.Context(), nullptr);
    EXPECT_NE(dynamic_cast<LiquidsLevelLiquidStage*>(drinks.Context()->CurrentStage()), nullptr);
    // Level and tray must share one context, or cups would be judged against a different stage.
    EXPECT_EQ(tray_->LevelContext().get(), drinks.Context());
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("BoxesRoot");
    const CustomersOrder order(TargetSetting::Drinks, OrdersCategory::Drinks,
                               CustomersOrder::ItemList{}, SortMode::AllInOneBox, std::nullopt);
    // The order part has no items and no third argument is given, yet the level returns its own
    // tray and makes no new box.
    EXPECT_EQ(drinks.GetBoxForCustomer(order, root->transform(), nullptr), tray_)
        << "the customer takes the level's own tray";
}

TEST_F(PourStageTest, ADispenserForgetsTheDragThatEnded) {
    Order({"Cola"});
    CupItemsGenerator& dispenser = Dispenser(CupSize::L);
    engine::PointerEventData pointer;
    engine::PointerEventData* data = &pointer;
    // The handlers are called directly, so the fields that an input system would fill are set by
    // hand.
    data->pointerDrag = engine::Ref<engine::GameObject>(&dispenser.gameObject());
    data->pointerEnter = data->pointerDrag;
    dispenser.OnBeginDrag(*data);
    // The dispenser keeps the address of the event object, which is why it must forget it once the
    // drag ends.
    EXPECT_EQ(dispenser.ActiveDrag(), data);
    dispenser.OnDrag(*data);
    ASSERT_NE(Stage().ActiveCup(), nullptr) << "the drag was handed to a new cup";
    dispenser.OnEndDrag(*data);
    EXPECT_EQ(dispenser.ActiveDrag(), nullptr);
    // A pause afterwards ends nothing: the cup handed over stays in play.
    CupItemModule* cup = Stage().ActiveCup();
    // With a stale drag still stored, the pause would have something to end and could take the cup
    // out of play.
    dispenser.OnApplicationPause(true);
    Steps(1);
    EXPECT_EQ(Stage().ActiveCup(), cup);
    EXPECT_FALSE(cup->IsThrownOut());
}

TEST_F(PourStageTest, MenuPagesOfDrinksAndFresh) {
    Item* cola = CatalogueItem("Cola");
    CustomersOrder part(TargetSetting::Drinks, OrdersCategory::Drinks,
                        CustomersOrder::ItemList{cola}, SortMode::AllInOneBox, std::nullopt);
    DrinksMenuComposer drinks(part);
    // The last argument selects the page: 0 offers liquids, 1 offers sizes.
    const std::vector<Item*> liquids = drinks.GetMenuBoardItems(4, *cola, *part.TargetItems(), 0);
    int colas = 0;
    for (Item* item : liquids) {
        colas += item->TryGetModule<LiquidItemModule>()->LiquidType() == LiquidType::Cola ? 1 : 0;
    }
    EXPECT_EQ(liquids.size(), 4u);
    EXPECT_EQ(colas, 1) << "the target's liquid is offered once";
    // The second page follows the item picked on the first one, not the target. Lemonade is picked
    // although cola is wanted, so both lemonade sizes are offered. Set this before asking for page
    // 1.
    drinks.SetPreviousSelectedItemId(CatalogueItem("Lemonade")->Id());
    std::vector<std::string> sizes;
    for (Item* item : drinks.GetMenuBoardItems(4, *cola, *part.TargetItems(), 1)) {
        sizes.push_back(item->Name());
    }
    EXPECT_EQ(sizes, (std::vector<std::string>{"Lemonade", "Big lemonade"}));

    Item* fresh = CatalogueItem("Big fresh orange");
    FreshMenuComposer composer(part);
    struct Case {
        int buttons;
        std::size_t offered;
    };
    // Four buttons still give only two items, so the page is not padded. With a single button the
    // target itself must be the one that remains.
    for (const Case c : {Case{4, 2u}, Case{1, 1u}}) {
        SCOPED_TRACE(c.buttons);
        const std::vector<Item*> offered =
            composer.GetMenuBoardItems(c.buttons, *fresh, *part.TargetItems(), 0);
        EXPECT_EQ(offered.size(), c.offered);
        EXPECT_NE(std::find(offered.begin(), offered.end(), fresh), offered.end());
    }
}

}  // namespace
}  // namespace drinks_test
