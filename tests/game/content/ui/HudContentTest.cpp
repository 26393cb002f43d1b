/*
 * Exercises the in-game HUD as the registered content builds it: its references, the effects and
 * pop-ups it creates, the counter containers, the menu board and the pause button. Tests reach the
 * parts through the current HUD manager, act on them directly or with a Tap, let simulated time
 * pass with StepFor and then look at the resulting objects. FixedComposer and BoxWanting supply
 * known items, so the contents of the board and of the counters can be predicted. Where a failed
 * lookup might show only in the log, a LogCapture turns logged errors into test failures.
 */
#include "tests/game/content/ui/UiContentKit.h"

#include "content/screens/ScreensContent.h"

#include "game/ui/Announcer.h"
#include "game/ui/OptionsScreen.h"
#include "game/ui/CombinedCountersContainer.h"
#include "game/ui/ContainersCountersManager.h"
#include "game/ui/CountersContainerBase.h"
#include "game/ui/DrinksTargetCounter.h"
#include "game/ui/IconTargetCounter.h"
#include "game/ui/JointedCountersContainer.h"
#include "game/ui/SingleCountersContainer.h"
#include "game/ui/SingleTargetContainer.h"
#include "game/ui/UIEmojiAnnouncer.h"
#include "game/ui/UITipAnnouncer.h"
#include "game/ui/VendelHudManager.h"
#include "game/ui/VignetteEffect.h"

#include "game/customers/CustomersOrder.h"
#include "game/customers/IconSpeechBubble.h"
#include "game/customers/MenuBoard.h"
#include "game/customers/MenuBoardItem.h"
#include "game/customers/MenuComposer.h"
#include "game/customers/TextSpeechBubble.h"
#include "game/items/Item.h"
#include "game/items/TargetBox.h"

#include "framework/ui/CurrencyControl.h"
#include "framework/ui/PlexaButton.h"
#include "framework/ui/ProgressBar.h"
#include "framework/ui/UiIntTextValue.h"
#include "framework/ui/UiScreenLayout.h"
#include "framework/ui/UiShadow.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

namespace ui_content_test {
namespace {

using vendel::items_test::AppleId;
using vendel::items_test::PearId;
using vendel::items_test::PlumId;

/// Offers a fixed list of items on every page.
class FixedComposer : public MenuComposer {
public:
    // The items are held as plain pointers and are not owned here, so they must outlive the
    // composer.
    FixedComposer(CustomersOrder& order, std::vector<Item*> offered)
        : MenuComposer(order), offered_(std::move(offered)) {}

    // Every page reports the same status, which is the one the menu board test expects to get back
    // with a pick.
    MenuBoardPageStatus GetStatusFor(int /*page*/) const override {
        return MenuBoardPageStatus::MainItem;
    }
    // The requested count is ignored and the full list is returned, so a board can receive fewer
    // items than it has slots.
    std::vector<Item*> GetMenuBoardItems(int /*count*/, Item& /*target*/,
                                         const CustomersOrder::ItemList& /*allTargets*/,
                                         int /*page*/) override {
        return offered_;
    }

private:
    std::vector<Item*> offered_;
};

using Pick = std::tuple<engine::Guid, engine::Guid, MenuBoardPageStatus>;

class HudContentTest : public UiContentFixture {
protected:
    // The manager is looked up on each call, so the result is current even after a Restart. The
    // check is an EXPECT because gtest's ASSERT macros need a function that returns void.
    static VendelHudManager& Hud() {
        VendelHudManager* hud = VendelHudManager::Current();
        EXPECT_NE(hud, nullptr);
        return *hud;
    }

    // False covers both an inactive object and one that was not found. It reads the object's own
    // flag, so an inactive parent does not show here.
    static bool ActiveSelf(const std::string& name) {
        const engine::GameObject* go = Find(name);
        return go != nullptr && go->activeSelf();
    }

    // A box on the table wanting these templates, as the level sets it up.
    static TargetBox& BoxWanting(const std::vector<Item*>& samples) {
        engine::GameObject& go = *engine::GameObject::Create("Box");
        auto& body = go.AddComponent<engine::Rigidbody>();
        // A kinematic body without gravity keeps the box in place while the tests step time.
        body.SetIsKinematic(true);
        body.SetUseGravity(false);
        Item& own = go.AddComponent<Item>();
        own.SetIdText("9a9a9a9a-0000-4000-8000-000000000900");
        own.SetRigidbody(&body);
        auto& box = go.AddComponent<TargetBox>();
        // Repeated samples are kept: apple, apple, pear gives three wanted entries of two kinds,
        // which the container test relies on.
        std::vector<engine::Ref<Item>> wanted(samples.begin(), samples.end());
        box.InitWith(wanted);
        return box;
    }
};

TEST_F(HudContentTest, WakesWithEveryReferenceSetAndNoComplaint) {
    // The capture is opened before the Restart so that it catches what the HUD logs while waking.
    // Opened afterwards, it would miss those lines.
    engine::LogCapture capture;
    Restart();
    for (const engine::LogLine& line : capture.lines()) {
        // Log levels are ordered, so anything from Warning upwards fails, with the logged text as
        // the message.
        EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
    }

    VendelHudManager& hud = Hud();
    EXPECT_EQ(&hud.gameObject(), Find(content::UiNames::Hud));
    EXPECT_NE(hud.Announcer(), nullptr);
    EXPECT_NE(hud.ContainersCountersManager(), nullptr);
    EXPECT_NE(hud.TextBubble(), nullptr);
    EXPECT_NE(hud.IconBubble(), nullptr);
    EXPECT_NE(hud.BottleProgressBar(), nullptr);
    EXPECT_NE(hud.TipAnnouncerBase(), nullptr);
    EXPECT_NE(hud.Shadow(), nullptr);
    EXPECT_NE(hud.CanvasScaler(), nullptr);
    EXPECT_EQ(hud.RootTransform(), hud.gameObject().GetComponent<engine::RectTransform>());
    ASSERT_NE(hud.PauseButton(), nullptr);
    EXPECT_EQ(hud.PauseButton()->gameObject().name(), content::UiNames::PauseButton);

    // The HUD is seen, and touched, through the UI camera every screen uses.
    ASSERT_NE(hud.Canvas(), nullptr);
    ASSERT_NE(PlexaTools::UiCamera::Instance(), nullptr);
    EXPECT_EQ(hud.Canvas()->renderMode(), engine::RenderMode::ScreenSpaceCamera);
    // A canvas in this mode is drawn through its world camera, so it must be the same camera
    // object that the UI camera singleton holds.
    EXPECT_EQ(hud.Canvas()->worldCamera(), PlexaTools::UiCamera::Instance()->Camera());

    // Hidden until the flow shows them.
    EXPECT_FALSE(ActiveSelf("Panel"));
    EXPECT_FALSE(hud.TextBubble()->gameObject().activeSelf());
    EXPECT_FALSE(hud.IconBubble()->gameObject().activeSelf());
    EXPECT_FALSE(hud.BottleProgressBar()->gameObject().activeSelf());

    ASSERT_NE(hud.MenuBoard(), nullptr);
    const auto& items = hud.MenuBoard()->Items();
    // The size is asserted before the loop because the loop indexes by MenuItemCount rather than
    // by the size of the list.
    ASSERT_EQ(static_cast<int>(items.size()), content::UiNames::MenuItemCount);
    for (int i = 0; i < content::UiNames::MenuItemCount; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(items[static_cast<std::size_t>(i)].get(), nullptr);
        // An item's position in the list must match the number in its name. The menu board test
        // depends on this when it taps a slot by name.
        EXPECT_EQ(items[static_cast<std::size_t>(i)]->gameObject().name(),
                  content::UiNames::MenuItemPrefix + std::to_string(i));
        EXPECT_NE(items[static_cast<std::size_t>(i)]->Button(), nullptr);
    }

    // The money counter pairs with the game's money and counts to what it is given.
    ASSERT_NE(hud.GetCurrencyDefinition(0), nullptr);
    PlexaTools::UI::CurrencyControl* money = hud.GetCurrencyControl(0);
    ASSERT_NE(money, nullptr);
    hud.SetCurrency(PlexaTools::Currencies::Bucks, 460, 0.0f);
    // No frame is stepped between setting and reading, so with a time of zero the counter must
    // hold 460 at once.
    EXPECT_EQ(money->ValueText()->Value(), 460);
    hud.SetMoneyControlOnTop(true);
    EXPECT_EQ(money->ChildCanvas()->sortingOrder(),
              PlexaTools::UI::CurrencyControl::InitialOnTopSorting);
}

TEST_F(HudContentTest, EffectsAndPopupsFindTheirTemplates) {
    VendelHudManager& hud = Hud();
    // This stays open to the end of the test, so one check on the last line covers the vignette,
    // the pop-ups, the coins and the shadow.
    engine::LogCapture capture;

    hud.ShowVignette();
    ASSERT_NE(hud.Vignette(), nullptr);
    ASSERT_NE(hud.Vignette()->VignetteObject(), nullptr);
    EXPECT_EQ(hud.Vignette()->VignetteObject()->transform().parent(), hud.RootTransform());

    UIEmojiAnnouncer* emoji = UIEmojiAnnouncer::Create(0, true, {}, nullptr, 0.0f);
    ASSERT_NE(emoji, nullptr);
    EXPECT_EQ(emoji->transform().parent(), hud.TipAnnouncerBase());
    UITipAnnouncer* right = UITipAnnouncer::CreateRightTipAnnouncer({}, nullptr, 0.0f);
    UITipAnnouncer* wrong = UITipAnnouncer::CreateWrongTipAnnouncer({}, nullptr, 0.0f);
    ASSERT_NE(right, nullptr);
    ASSERT_NE(wrong, nullptr);
    // Both tips are made with the same arguments, so the leading sign is what shows that each call
    // picked its own kind.
    EXPECT_EQ(right->Text()->text().front(), '+');
    EXPECT_EQ(wrong->Text()->text().front(), '-');

    // The authored coins fly into the counter, which arrives at the new money.
    hud.SetCurrency(PlexaTools::Currencies::Bucks, 100, 0.0f);
    // The counter starts at 100 and the effect brings 7. The callback supplies the final total,
    // 107, which the counter must show once the coins have landed.
    hud.SetCurrencyWithFx(
        PlexaTools::Currencies::Bucks, 7, [] { return 107; }, {}, 0.0f);
    StepFor(2.0);
    EXPECT_EQ(hud.GetCurrencyControl(0)->ValueText()->Value(), 107);

    bool covered = false;
    hud.ShowTransitShadow([&covered] { covered = true; }, 0.0f);
    StepFor(1.0);
    // The flag proves the callback ran, and the fade value proves the shadow really is at full
    // cover by then.
    EXPECT_TRUE(covered);
    EXPECT_FLOAT_EQ(hud.Shadow()->CurrentFade(), 1.0f);
    // Only errors are counted here, unlike the waking test, which rejects warnings as well.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

TEST_F(HudContentTest, EveryContainerTypeBuildsItsContainerAndCounters) {
    Item& apple = MakeTemplate("Apple", AppleId);
    Item& pear = MakeTemplate("Pear", PearId);
    struct Case {
        UIContainerType type;
        // These are references because type_info cannot be copied. The objects that typeid yields
        // last for the whole program, so the references stay valid.
        const std::type_info& container;
        const std::type_info& counter;  // void: counters not looked at
        std::size_t counters;
    };
    // The counts follow from a box wanting apple, apple and pear. Combined containers show one
    // counter per kind, which gives 2, while the single container shows one per wanted item, which
    // gives 3.
    const Case cases[] = {
        {UIContainerType::Jointed, typeid(JointedCountersContainer), typeid(void), 0},
        {UIContainerType::Scales, typeid(JointedCountersContainer), typeid(void), 0},
        {UIContainerType::Combined, typeid(CombinedCountersContainer), typeid(IconTargetCounter),
         2},
        {UIContainerType::Horror, typeid(CombinedCountersContainer), typeid(IconTargetCounter), 2},
        {UIContainerType::Burger, typeid(CombinedCountersContainer), typeid(IconTargetCounter), 2},
        {UIContainerType::CombinedStage2, typeid(CombinedCountersContainer),
         typeid(IconTargetCounter), 2},
        {UIContainerType::Drinks, typeid(CombinedCountersContainer), typeid(DrinksTargetCounter),
         2},
        {UIContainerType::Single, typeid(SingleCountersContainer), typeid(SingleTargetContainer),
         3},
    };
    ContainersCountersManager& host = *Hud().ContainersCountersManager();
    TargetBox& box = BoxWanting({&apple, &apple, &pear});
    // The same host and box serve all the rows, so this also checks that Init can replace the
    // container left by the row before.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        engine::LogCapture capture;
        const bool counted = c.counter != typeid(void);
        // Rows whose counters are not looked at start the container without boxes.
        host.Init(c.type, counted ? std::vector<engine::Ref<TargetBox>>{&box}
                                  : std::vector<engine::Ref<TargetBox>>{});
        CountersContainerBase* container = host.ActiveCountersContainer();
        ASSERT_NE(container, nullptr);
        // Dereferencing gives the object's dynamic type, so the match is exact and a class derived
        // from the expected one would fail.
        EXPECT_EQ(typeid(*container), c.container);
        EXPECT_EQ(container->transform().parent(), &host.transform());
        if (counted) {
            ASSERT_EQ(container->CountersContainers().size(), c.counters);
            for (const auto& counter : container->CountersContainers()) {
                ASSERT_NE(counter.get(), nullptr);
                EXPECT_EQ(typeid(*counter.get()), c.counter);
            }
        }
        host.Show(0.0f, false);
        bool gone = false;
        // Hide follows Show with no frame in between, so it has to finish and call back even when
        // the showing has had no time to run.
        host.Hide(0.0f, false, [&gone] { gone = true; });
        StepFor(1.5);
        EXPECT_TRUE(gone);
        // The capture lives for one pass of the loop, so an error is reported under the container
        // type that caused it.
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
    }
}

TEST_F(HudContentTest, MenuBoardShowsItsPageAndATapPicksAnItem) {
    Item& apple = MakeTemplate("Apple", AppleId);
    Item& pear = MakeTemplate("Pear", PearId);
    Item& plum = MakeTemplate("Plum", PlumId);
    // The order wants apple and pear. Plum is offered by the composer below without being a
    // target.
    CustomersOrder part(
        TargetSetting::BaseBoxes, OrdersCategory::Burger,
        CustomersOrder::ItemList{engine::Ref<Item>(&apple), engine::Ref<Item>(&pear)},
        SortMode::OneItemOneBox, std::nullopt);
    FixedComposer composer(part, {&apple, &pear, &plum});
    MenuBoard& board = *Hud().MenuBoard();
    std::vector<Pick> picks;
    board.ItemSelected.Subscribe(
        [&picks](engine::Guid required, engine::Guid selected, MenuBoardPageStatus status) {
            picks.emplace_back(required, selected, status);
        });

    // Apple is passed as the item this page asks for, so it is the required id in the pick checked
    // below.
    board.FillPage(composer, apple, *part.TargetItems(), OrdersCategory::Burger, 0);
    board.Show(0.0f);
    StepFor(1.0);
    EXPECT_TRUE(ActiveSelf("Panel"));
    for (int i = 0; i < content::UiNames::MenuItemCount; ++i) {
        SCOPED_TRACE(i);
        // Three items are offered, so slots 0 to 2 are active and any slot from 3 on must be
        // hidden.
        EXPECT_EQ(ActiveSelf(content::UiNames::MenuItemPrefix + std::to_string(i)), i < 3);
    }

    // Slot 1 holds the second offered item, pear, while the page asks for apple. The pick must
    // carry both ids, so a choice that differs from the required item is still reported.
    Tap(std::string(content::UiNames::MenuItemPrefix) + "1");
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0], Pick(apple.Id(), pear.Id(), MenuBoardPageStatus::MainItem));

    board.Hide();
    // Closing is given half a second of simulated time before the panel has to be inactive.
    StepFor(0.5);
    EXPECT_FALSE(ActiveSelf("Panel"));
}

TEST_F(HudContentTest, PauseButtonOpensOneOptionsScreenUntilItCloses) {
    // The options screen's content has to be registered before the tap that opens it.
    content::RegisterScreensContent();
    VendelHudManager& hud = Hud();
    Tap(content::UiNames::PauseButton);
    StepFor(Tick);
    ASSERT_NE(PlexaTools::UI::UiScreenLayout::FindScreen<OptionsScreen>(), nullptr);
    // While the options screen is up the button takes no taps, which keeps a second screen from
    // being opened on top. It becomes usable again after the close.
    EXPECT_FALSE(hud.PauseButton()->interactable());

    // Its input opens once the close button has dropped in.
    StepFor(2.0);
    Tap(content::ScreensNames::CloseButton);
    StepFor(2.0);
    EXPECT_EQ(PlexaTools::UI::UiScreenLayout::FindScreen<OptionsScreen>(), nullptr);
    EXPECT_TRUE(hud.PauseButton()->interactable());
}

}  // namespace
}  // namespace ui_content_test
