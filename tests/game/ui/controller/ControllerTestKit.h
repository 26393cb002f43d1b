/*
 * Lets a test play the game manager by hand, one stretch of time after another. SetUp prepares
 * saved data, settings, templates and orders before it builds the scene, because activating the
 * manager comes last. A test then usually goes through Boot, StartAndPickAll, CompleteAllBoxes,
 * ReactToPart and HandOverAndShowResult, each of which relies on the state the one before has
 * reached. Calls to the level land in a LevelScript reached through a global pointer, while
 * requests for screens land in RecordingScreens, which keeps the callbacks until the test runs
 * them.
 */
#pragma once

// Shared by the game controller tests: a small play scene built in code (camera, customer line,
// HUD with its menu board, tables manager over test tables, boxes manager, UI event system),
// scripted orders, a test level and screens that record what the controller asks of them.

#include "game/ui/controller/GameManager.h"

#include "game/customers/ComplexOrder.h"
#include "game/customers/CustomerController.h"
#include "game/customers/CustomersLibrary.h"
#include "game/customers/CustomersQueueController.h"
#include "game/customers/ICustomersOrderFactory.h"
#include "game/customers/MenuBoard.h"
#include "game/customers/MenuComposer.h"
#include "game/flow/BaseLevel.h"
#include "game/flow/GameCamera.h"
#include "game/flow/GameSaveData.h"
#include "game/flow/LevelSetting.h"
#include "game/flow/TablesManager.h"
#include "game/flow/TargetBoxesManager.h"
#include "game/items/OrderTray.h"
#include "game/ui/ContainersCountersManager.h"
#include "game/ui/CountersContainerBase.h"
#include "game/ui/VendelHudManager.h"

#include "tests/game/customers/CustomerTestKit.h"
#include "tests/game/flow/LevelTestKit.h"

#include "framework/core/CurrencyDefinition.h"
#include "framework/ui/CurrencyControl.h"
#include "framework/ui/UiIntTextValue.h"

#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/services/SdkRecorder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace controller_test {

/// What the test level was asked, and what it answers; one per test.
struct LevelScript {
    int made = 0;
    int prepareInput = 0;
    int prepareLevelToStart = 0;
    int startLevel = 0;
    int levelStarted = 0;
    int prepareLevelToEnd = 0;
    std::deque<BaseLevel::StageAnswer> stages;  // empty: the level ends
    float delayInTheEnd = 1.0f;
};

// Levels are registered by type alone and cannot be handed an object, so they reach their script
// through this global. It is null outside a test, and TestLevel uses it unchecked: no level may be
// made before SetUp assigns it or after TearDown clears it.
inline LevelScript* script = nullptr;

/// A plain level that counts the controller's calls.
class TestLevel : public BaseLevel {
public:
    // Counting constructions lets a test tell a newly made level from one that is used again.
    TestLevel() { ++script->made; }
    float DelayInTheEnd() const override { return script->delayInTheEnd; }
    void PrepareInput() override { ++script->prepareInput; }
    void PrepareLevelToStart(Table& table, std::span<const engine::Ref<TargetBox>> boxes) override {
        ++script->prepareLevelToStart;
        // The one counted call that also runs the base version; the other counting overrides
        // replace the base behaviour with the count alone.
        BaseLevel::PrepareLevelToStart(table, boxes);
    }
    void StartLevel(Table& /*table*/, std::span<const engine::Ref<TargetBox>> /*boxes*/) override {
        ++script->startLevel;
    }
    void LevelStarted() override { ++script->levelStarted; }
    // Uses up one queued answer per call, front to back. With two answers queued, the third call
    // gets {false, false}.
    StageAnswer RunNextStage(Table& /*table*/, std::span<const engine::Ref<TargetBox>> /*boxes*/,
                             const CustomersOrder& /*order*/) override {
        if (script->stages.empty()) {
            return {false, false};
        }
        const StageAnswer answer = script->stages.front();
        script->stages.pop_front();
        return answer;
    }
    void PrepareLevelToEnd() override { ++script->prepareLevelToEnd; }

protected:
    std::string TrackingName() const override { return "Test"; }
};

/// The test table with a generation layer of its own.
class LayeredTable : public level_test::TestTable {
public:
    int layer = 0;
    int GenerationLayer() const override { return layer; }
    void SetGenerationLayer(int value) override { layer = value; }
};

/// A counters container without counters: it shows at once and is gone 0.4 s after its hide
/// starts, so the HUD's hide and rebuild can be timed.
class EmptyCountersContainer : public CountersContainerBase {
public:
    void Init(TargetBox& /*box*/, int /*order*/) override {}
};

/// Orders made by the test.
class ScriptedFactory : public ICustomersOrderFactory {
public:
    // Keeps a reference to the test's function, not a copy. A test can therefore assign a new one
    // after SetUp and the next order made will use it, but the function has to outlive the
    // factory.
    explicit ScriptedFactory(std::function<ComplexOrder()>& make) : make_(make) {}
    ComplexOrder CreateComplexOrder(int /*level*/) override { return make_(); }
    ComplexOrder CreateFakeOrder(OrdersCategory /*category*/) override { return {}; }
    void AlterItemsInOrder(CustomersOrder& /*part*/, int /*level*/) override {}

private:
    std::function<ComplexOrder()>& make_;
};

/// Screens that note what they were asked; the test opens and closes them.
class RecordingScreens : public GameScreens {
public:
    // Differs on each axis, so a test can recognise this position, and would notice swapped
    // coordinates, wherever the controller passes it on.
    static constexpr engine::Vector3 RewardPosition{1.0f, 2.0f, 3.0f};

    bool IsStartScreenOpen() const override { return startOpen; }
    void ShowStartScreen(const StartScreen::Input& input) override {
        start = input;
        startOpen = true;
        ++startShows;
    }
    void UpdateStartScreen(const StartScreen::Input& input) override {
        start = input;
        ++startUpdates;
    }
    // Normally opens within the call: `closed` is stored and the open flag set before `shown`
    // runs, so a controller that closes the screen from inside `shown` finds it open. With
    // `wellDoneLoads` set, `shown` is put aside and the screen stays not open until
    // OpenLoadingWellDone.
    void ShowWellDone(WellDoneScreen::Input input, ShownCallback shown, Callback closed) override {
        wellDone = std::move(input);
        ++wellDoneShows;
        wellDoneClosed = std::move(closed);
        if (wellDoneLoads) {
            wellDoneShown = std::move(shown);
            return;
        }
        wellDoneOpen = true;
        shown([] { return RewardPosition; });
    }
    // Counts a close only when the screen is open, so asking while it still loads leaves the count
    // unchanged. The `closed` callback is not run here; the test does that through Run.
    void CloseWellDone() override {
        if (wellDoneOpen) {
            wellDoneOpen = false;
            ++wellDoneCloses;
        }
    }
    // The closing and closed callbacks are kept apart, so a test can step time or check the
    // controller's state between the two.
    void ShowUnlock(UnlockOrdersCategoryScreen::Input input, ShownCallback shown, Callback closing,
                    Callback closed) override {
        unlock = std::move(input);
        ++unlockShows;
        unlockClosing = std::move(closing);
        unlockClosed = std::move(closed);
        shown([] { return RewardPosition; });
    }
    void ShowMiniShop(MiniShopOffer offer, Callback closed) override {
        shop = std::move(offer);
        ++shopShows;
        shopClosed = std::move(closed);
    }
    void ShowRateUs(Callback closed) override {
        ++rateUsShows;
        rateUsClosed = std::move(closed);
    }
    void ShowItemsShop(ItemCategory startingTab, bool isViewMode) override {
        itemsShopTab = startingTab;
        itemsShopViewMode = isViewMode;
        ++itemsShopShows;
    }
    bool IsMetaGameOpen() const override { return metaOpen; }
    // Nothing in this class sets the flag back, so a test that ends the meta game clears
    // `metaOpen` itself as well as running `metaClosed`.
    void ShowMetaGame(Callback shown, Callback closed) override {
        metaOpen = true;
        ++metaShows;
        metaShown = std::move(shown);
        metaClosed = std::move(closed);
    }
    bool IsMetaGameRequiredToShow(int day) const override { return mapDays.count(day) > 0; }
    bool IsMetaGameAvailableToShow() const override { return false; }

    // The test's hands on the open screens.
    void ClickStart() {
        // Cleared before the callback, so that a controller asking about the start screen while it
        // handles the click is told it is gone. The input must have been given by an earlier show
        // or update, as it is used unchecked.
        startOpen = false;
        start->StartClicked();
    }
    // The well-done screen held back by `wellDoneLoads` finishes loading.
    void OpenLoadingWellDone() {
        const ShownCallback shown = std::move(wellDoneShown);
        // Emptied before the call, so that a request made from inside the callback can store its
        // own without being wiped afterwards.
        wellDoneShown = {};
        ASSERT_TRUE(shown);
        wellDoneOpen = true;
        shown([] { return RewardPosition; });
    }
    // Takes the callback out of its slot before running it, because the controller may answer by
    // opening the next screen, which fills the same slot. The emptied slot also makes a second Run
    // without a new request fail the assertion instead of repeating the old callback.
    static void Run(Callback& callback) {
        const Callback taken = std::move(callback);
        callback = {};
        ASSERT_TRUE(taken);
        taken();
    }

    std::optional<StartScreen::Input> start;
    bool startOpen = false;
    int startShows = 0;
    int startUpdates = 0;
    WellDoneScreen::Input wellDone;
    int wellDoneShows = 0;
    Callback wellDoneClosed;
    bool wellDoneLoads = false;  // the screen stays loading until the test opens it
    ShownCallback wellDoneShown;
    bool wellDoneOpen = false;
    int wellDoneCloses = 0;
    UnlockOrdersCategoryScreen::Input unlock;
    int unlockShows = 0;
    Callback unlockClosing;
    Callback unlockClosed;
    MiniShopOffer shop;
    int shopShows = 0;
    Callback shopClosed;
    int rateUsShows = 0;
    Callback rateUsClosed;
    ItemCategory itemsShopTab = ItemCategory::None;
    bool itemsShopViewMode = false;
    int itemsShopShows = 0;
    bool metaOpen = false;
    int metaShows = 0;
    Callback metaShown;
    Callback metaClosed;
    // The days on which the controller is told that the meta game must be shown; left empty, no
    // day requires it.
    std::set<int> mapDays;
};

class ControllerFixture : public level_test::LevelFixture {
protected:
    // The neighbouring literals join into one JSON object, so each piece except the last has to
    // end with its comma.
    static constexpr const char* BaseRemote =
        R"({"_isCashBoxEnabled": false, "_isUnlockScreenEnabled": true, "_startingMoney": 50,)"
        R"("_firstLevelMoneyReward": 30, "_resultMoneyReward": 100, "_resultMoneyRewardTip": 10,)"
        R"("_resultMoneyMultiplier": 3, "_showRateUsAfterLevel": 5, "_itemsShopPeriod": 2,)"
        R"("_vipLevelsOnLaunch": -1000, "_noMetaGameFor": 1000,)"
        R"("_ordersCategoriesUnlockSequence": [{"Category": 2, "Levels": 0},)"
        R"({"Category": 3, "Levels": 10}]})";
    static constexpr const char* BaseAuthored =
        R"({"_customersWithinOneDay": 1, "_customersQueueLength": 2,)"
        R"("_nonTargetItemsForDays": [0], "_randomLevels": [{}, {}]})";

    void SetUp() override {
        // mkdtemp writes the unique name over the X's in this very buffer, which is why the string
        // is not const and `folder_` is assigned only after the call.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vendel-controller-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        // Opened ahead of the base SetUp and the scene, so that saved data they touch goes to this
        // test's own folder and not to that of another test.
        ASSERT_TRUE(engine::Prefs::Open((folder_ / "prefs").string()));
        LevelFixture::SetUp();
        // Has to precede anything that could make a level, since the TestLevel constructor already
        // writes through this pointer.
        script = &levelScript_;
        LevelSetting::RegisterFallback<TestLevel>();
        MenuBoard::RegisterComposer(TargetSetting::Sorting, [](CustomersOrder& part) {
            return std::make_unique<MenuComposer>(part);
        });
        Configure(BaseRemote);
        ConfigureAuthored(BaseAuthored);
        // The first maker serves ordinary orders, the second the VIP ones. `makeOrder_` and
        // `makeVipOrder_` are still empty here, which works because the factories hold references
        // and both are assigned before the scene is built.
        settings_->SetOrderFactoryMakers({[this](const RandomOrdersCategoryList&, bool) {
                                              return std::unique_ptr<ICustomersOrderFactory>(
                                                  std::make_unique<ScriptedFactory>(makeOrder_));
                                          },
                                          [this](const RandomOrdersCategoryList&) {
                                              return std::unique_ptr<ICustomersOrderFactory>(
                                                  std::make_unique<ScriptedFactory>(makeVipOrder_));
                                          }});
        MakeSound({"_targetCompleted", "_wrongItem", "_successPurchase", "_cashBoxMoneyTap",
                   "_goToCashBox"});
        taptic_ = &MakeTaptic();
        a_ = &Template("A", 1);
        b_ = &Template("B", 2);
        c_ = &Template("C", 3);
        RegisterOrderBox();
        MakeTray();
        // Three items but two distinct ones, so this single part needs two boxes, one for A and
        // one for B. The VIP order below uses C alone, so an order's items tell which factory it
        // came from.
        makeOrder_ = [this] { return OrderOf({{a_, a_, b_}}); };
        makeVipOrder_ = [this] {
            ComplexOrder order = OrderOf({{c_}});
            order.SetQuote("Make it shine");
            return order;
        };
        // Comes last because it activates the controller, which needs the settings, templates and
        // order makers above.
        BuildScene();
    }

    void TearDown() override {
        script = nullptr;
        LevelSetting::Clear();
        MenuBoard::UnregisterComposer(TargetSetting::Sorting);
        LevelFixture::TearDown();
        // Closed after the base TearDown, so that saved data stays available during it, and before
        // the folder under it is removed.
        engine::Prefs::Close();
        std::error_code error;
        // The overload with an error code does not throw on a failed removal, so a leftover folder
        // cannot break the teardown.
        std::filesystem::remove_all(folder_, error);
    }

    // A customer's order of these parts, each a Sorting part with one box per distinct item.
    static ComplexOrder OrderOf(const std::vector<std::vector<Item*>>& parts) {
        std::vector<CustomersOrder> made;
        for (const std::vector<Item*>& items : parts) {
            // Qualified because this function hides the base one of the same name. Parts {a, a, b}
            // and {c} make one order of two parts, the first with two boxes and the second with
            // one.
            made.push_back(LevelFixture::OrderOf(items));
        }
        return ComplexOrder(CustomerType::Girl, std::move(made));
    }

    // The first frame: the controller starts, and without a splash initialises at once.
    void Boot() { Steps(1); }
    // Adding 0.5 rounds to the nearest step: a quotient that comes out as 5.9999 gives 6 steps,
    // where a bare cast would give 5.
    void StepFor(double seconds) { Steps(static_cast<int>(seconds / Dt + 0.5)); }

    GameSaveData& Save() const { return GameSaveData::Instance(); }
    std::filesystem::path PrefsFolder() const { return folder_ / "prefs"; }
    // Needs a current order; the manager's pointer is not checked. Customer below asks the same of
    // the queue.
    const ComplexOrder& Order() const { return *manager_->CurrentComplexOrder(); }
    CustomerController& Customer() const { return *queue_->CurrentCustomer(); }

    // Picks on the open board page; `selected` empty: the page's own target.
    void Pick(const Item* selected = nullptr) {
        const engine::Guid required = board_->TargetItemId();
        board_->ItemSelected.Raise(required, selected != nullptr ? selected->Id() : required,
                                   board_->PageStatus());
        Steps(1);
    }

    // From the start press to the camera's arrival at the table, every page picked right.
    void StartAndPickAll() {
        screens_->ClickStart();
        // Gives the board a frame to open; without it the loop below could find no open board and
        // skip the picks. The loop then relies on each right pick moving the board on.
        Steps(1);
        while (manager_->IsMenuBoardOpened()) {
            Pick();
        }
        StepFor(0.6);
    }

    // Gives the HUD a counters host whose Jointed container holds no counters.
    ContainersCountersManager& AddCountersHost() {
        engine::Ref<engine::GameObject> containerTemplate =
            engine::GameObject::CreateTemplate("Counters");
        containerTemplate->AddComponent<engine::RectTransform>();
        auto& container = containerTemplate->AddComponent<EmptyCountersContainer>();
        engine::Ref<engine::GameObject> object = engine::GameObject::Create("CountersHost");
        object->transform().SetParent(&hud_->transform(), false);
        object->AddComponent<engine::RectTransform>();
        auto& host = object->AddComponent<ContainersCountersManager>();
        host.SetContainerLinks(
            {{UIContainerType::Jointed, engine::Ref<CountersContainerBase>(&container)}});
        hud_->SetContainersCountersManager(&host);
        return host;
    }

    void CompleteAllBoxes() {
        // A copy, since a handler of TargetCompleted may change the manager's own list while this
        // loop is walking it.
        const std::vector<engine::Ref<TargetBox>> boxes = boxes_->Boxes();
        for (const engine::Ref<TargetBox>& box : boxes) {
            box->TargetCompleted.Raise();
        }
    }

    // From completion to the open well-done screen: the wait, the turn, the reaction, the
    // advert (none is available unless the test starts the SDK).
    void ReactToPart() {
        StepFor(1.6);
        // The test ends the reaction itself, so this must follow the 1.6 s that cover the wait and
        // the turn. The last 0.1 s lets the controller go on to the screen.
        Customer().OnReactionCallback();
        StepFor(0.1);
    }

    // The hand-over after the last well-done screen, then the result.
    void HandOverAndShowResult() {
        RecordingScreens::Run(screens_->wellDoneClosed);
        StepFor(0.1);
        Customer().OnCarryFinish();
        StepFor(1.5);
    }

    std::function<ComplexOrder()> makeOrder_;
    std::function<ComplexOrder()> makeVipOrder_;
    // A member, so each test starts with zero counts and no queued stages: the framework makes a
    // new fixture object for each test.
    LevelScript levelScript_;
    engine::LogCapture log_;
    engine::SdkRecorder sdk_;
    level_test::CountingTaptic* taptic_ = nullptr;
    Item* a_ = nullptr;
    Item* b_ = nullptr;
    Item* c_ = nullptr;
    // The pointers from here down are set by BuildScene and own nothing. They refer to objects of
    // the scene, so they are of use only between SetUp and TearDown.
    GameManager* manager_ = nullptr;
    RecordingScreens* screens_ = nullptr;
    MenuBoard* board_ = nullptr;
    VendelHudManager* hud_ = nullptr;
    TablesManager* tables_ = nullptr;
    // Every setting's table is a copy of this one.
    LayeredTable* tableTemplate_ = nullptr;
    TargetBoxesManager* boxes_ = nullptr;
    CustomersQueueController* queue_ = nullptr;
    GameCamera* camera_ = nullptr;
    engine::Camera* customerCamera_ = nullptr;
    engine::EventSystem* events_ = nullptr;

private:
    void MakeTray() {
        engine::Ref<engine::GameObject> object = engine::GameObject::CreateTemplate("Tray");
        OrderTray& tray = object->AddComponent<OrderTray>();
        OrderTray::Placements places;
        for (const char* name : {"Left", "Right"}) {
            engine::Ref<engine::GameObject> place = engine::GameObject::CreateTemplate(name);
            // Hung under the tray's template, so that the places belong to the tray and go where
            // it goes.
            place->transform().SetParent(&object->transform(), false);
            places.emplace_back(&place->transform());
        }
        tray.SetTwoOrdersPlacements(places);
        // Both lists get the same Left and Right, so the tray has two places whichever list is
        // consulted.
        tray.SetMaxOrdersPlacements(places);
        library_->SetOrderTray(TemplateLink<OrderTray>(tray));
    }

    LayeredTable& TableTemplate() {
        engine::Ref<engine::GameObject> object = engine::GameObject::CreateTemplate("Table");
        auto& table = object->AddComponent<LayeredTable>();
        table.SetIsRoomGeometryNeeded(false);
        engine::Ref<engine::GameObject> camera = engine::GameObject::CreateTemplate("TableCamera");
        camera->transform().SetParent(&object->transform(), false);
        camera->transform().SetLocalPosition({0.0f, 10.0f, -5.0f});
        table.SetGameplayCamera(engine::Ref(&camera->AddComponent<engine::Camera>()));
        engine::Ref<engine::GameObject> generatorObject =
            engine::GameObject::CreateTemplate("Generator");
        generatorObject->transform().SetParent(&object->transform(), false);
        ItemsGenerator& generator = generatorObject->AddComponent<ItemsGenerator>();
        // With no delays and no shuffle, items come out at once and in a known order, which keeps
        // the fixed waits of the helpers valid.
        generator.SetInitialDelay(0.0f);
        generator.SetGenerationDelay(0.0f);
        generator.SetIsShuffleEnabled(false);
        table.generators = {engine::Ref(&generator)};
        return table;
    }

    void BuildCustomers() {
        CustomersLibrary& library = engine::Resources::Register<CustomersLibrary>(
            "CustomersLibrary", std::make_unique<CustomersLibrary>());
        // OrderOf makes each order for a Girl, so her template must be in this list for the test
        // orders to find their customer.
        library.SetCustomers({TemplateLink<CustomerController>(
                                  &customer_test::MakeTemplate(CustomerType::Boy, "Boy")),
                              TemplateLink<CustomerController>(
                                  &customer_test::MakeTemplate(CustomerType::Girl, "Girl"))});
        engine::Ref<engine::GameObject> line = engine::GameObject::Create("Customers");
        queue_ = &line->AddComponent<CustomersQueueController>();
        queue_->SetNextCustomerShift({0.0f, 0.0f, -1.0f});
        queue_->SetWalkAwayShift({5.0f, 0.0f, 0.0f});
        // The walk and the turn run inside the fixed waits of the helpers above; longer times here
        // mean checking those waits again.
        queue_->SetWalkTime(0.2f);
        queue_->SetTurnTime(0.1f);
    }

    void BuildHud() {
        engine::Ref<engine::GameObject> root = engine::GameObject::Create("Hud");
        // Inactive while it is put together, so that the HUD wakes with its counter, currency and
        // board already linked. Activating it is therefore the last step.
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>();
        hud_ = &root->AddComponent<VendelHudManager>();
        engine::Ref<engine::GameObject> money = engine::GameObject::Create("Money");
        money->transform().SetParent(&root->transform(), false);
        money->AddComponent<engine::RectTransform>();
        auto& value = money->AddComponent<PlexaTools::UI::UiIntTextValue>();
        value.SetText(&money->AddComponent<engine::Text>());
        auto& control = money->AddComponent<PlexaTools::UI::CurrencyControl>();
        control.SetValueText(&value);
        hud_->SetCurrencyControls({engine::Ref<PlexaTools::UI::CurrencyControl>(&control)});
        hud_->SetCurrencyDefinitions({engine::Ref<PlexaTools::CurrencyDefinition>(
            &engine::Assets::Create<PlexaTools::CurrencyDefinition>("Bucks", ""))});
        engine::Ref<engine::GameObject> boardObject = engine::GameObject::Create("MenuBoard");
        boardObject->transform().SetParent(&root->transform(), false);
        boardObject->AddComponent<engine::RectTransform>();
        board_ = &boardObject->AddComponent<MenuBoard>();
        // Only the canvas group is supplied: Pick raises the selection event directly, so no page
        // widgets are needed.
        board_->SetParts(&boardObject->AddComponent<engine::CanvasGroup>(), nullptr, {});
        hud_->SetMenuBoard(board_);
        root->SetActive(true);
    }

    void BuildScene() {
        engine::Ref<engine::GameObject> cameraObject = engine::GameObject::Create("GameCamera");
        cameraObject->AddComponent<engine::Camera>();
        camera_ = &cameraObject->AddComponent<GameCamera>();
        customerCamera_ =
            &engine::GameObject::Create("CustomerCamera")->AddComponent<engine::Camera>();
        customerCamera_->transform().SetPosition({0.0f, 2.0f, 8.0f});
        BuildCustomers();
        BuildHud();
        LayeredTable& table = TableTemplate();
        tableTemplate_ = &table;
        tables_ = &engine::GameObject::Create("Tables")->AddComponent<TablesManager>();
        // One entry for each index from 0 up to Sorting, hence the + 1: if Sorting were 4, the
        // list would need 5 entries for index 4 to exist. The entries share one template, so a
        // change to `tableTemplate_` before a table is made applies to each setting.
        tables_->SetTableTemplates(std::vector<engine::Ref<Table>>(
            static_cast<std::size_t>(TargetSetting::Sorting) + 1, engine::Ref<Table>(&table)));
        boxes_ = &engine::GameObject::Create("Boxes")->AddComponent<TargetBoxesManager>();
        events_ = &engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

        engine::Ref<engine::GameObject> controller = engine::GameObject::Create("GameManager");
        // Held inactive until the managers, cameras and screens are set, since the GameManager
        // would otherwise wake without them. New links belong before the activation at the end.
        controller->SetActive(false);
        manager_ = &controller->AddComponent<GameManager>();
        manager_->SetTableManager(engine::Ref(tables_));
        manager_->SetBoxes(engine::Ref(boxes_));
        manager_->SetCustomers(engine::Ref(queue_));
        manager_->SetCustomerCamera(engine::Ref(customerCamera_));
        manager_->SetEventSystem(engine::Ref(events_));
        auto screens = std::make_unique<RecordingScreens>();
        // Taken before the move, after which the local pointer is empty. The manager owns the
        // screens from then on, so this pointer is good only as long as the manager keeps them.
        screens_ = screens.get();
        manager_->SetScreens(std::move(screens));
        controller->SetActive(true);
    }

    std::filesystem::path folder_;
};

}  // namespace controller_test
