/*
 * Checks the menu board, which fills a page of buttons from a composer, reports the item a player
 * picks and slides in and out, and also how a composer is chosen for an order part. The first
 * fixture builds a hidden panel with six buttons and a stub composer, so a test decides what is
 * offered and sees what the board asked for. Filling a page arms it for one pick, and a click then
 * travels from the button through the board to the listener that records it. The second fixture
 * registers the level types and checks the composer made for each setting.
 */
#include "game/customers/MenuBoard.h"

#include "tests/game/customers/MenuComposerTestKit.h"

#include "game/customers/AdditionsMenuComposer.h"
#include "game/customers/LimitedMenuComposer.h"
#include "game/customers/MenuBoardItem.h"
#include "game/customers/MenuComposer.h"
#include "game/customers/SpoiledMenuComposer.h"
#include "game/levels/LevelTypes.h"

#include "game/items/ItemSpriteOption.h"
#include "game/items/UiItemPlacement.h"

#include "framework/ui/PlexaButton.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

namespace {

/// Offers a fixed list and records what the board asked.
class StubComposer : public MenuComposer {
public:
    using MenuComposer::MenuComposer;

    // The method is const, so the record of asked pages is mutable.
    MenuBoardPageStatus GetStatusFor(int page) const override {
        statusPages.push_back(page);
        return status;
    }
    bool Force3DOnPage(int /*page*/) const override { return force3D; }
    // Hands back the offered list whatever count is asked for, so the board has to cope with fewer
    // items than buttons.
    std::vector<Item*> GetMenuBoardItems(int count, Item& target,
                                         const CustomersOrder::ItemList& allTargets,
                                         int page) override {
        askedCount = count;
        askedTarget = &target;
        askedTargets = allTargets.size();
        askedPage = page;
        return offered;
    }

    std::vector<Item*> offered;
    MenuBoardPageStatus status = MenuBoardPageStatus::MainItem;
    bool force3D = false;
    mutable std::vector<int> statusPages;
    // The value -1 stands for not asked yet, as 0 is a valid page.
    int askedCount = -1;
    Item* askedTarget = nullptr;
    std::size_t askedTargets = 0;
    int askedPage = -1;
};

using Pick = std::tuple<engine::Guid, engine::Guid, MenuBoardPageStatus>;

// A board of six buttons on a panel that starts hidden, as the HUD authors it.
class MenuBoardTest : public menu_test::MenuFixture {
protected:
    static constexpr int ButtonCount = 6;
    // An eighth of a second is exact in binary, so the sum of several frames carries no rounding
    // error when it is compared with a delay.
    static constexpr double Frame = 0.125;

    void SetUp() override {
        MenuFixture::SetUp();
        apple_ = &Add("Apple", ItemCategory::Fruits);
        pear_ = &Add("Pear", ItemCategory::Fruits);
        plum_ = &Add("Plum", ItemCategory::Fruits);
        kiwi_ = &Add("Kiwi", ItemCategory::Fruits);
        // Pear is given a flat icon so that the 3D test can see the difference between the icon
        // and a live copy.
        GiveFlatIcon(*pear_);
        Build();

        engine::GameObject& boardObject = *engine::GameObject::Create("MenuBoard");
        boardObject.AddComponent<engine::RectTransform>();
        board_ = &boardObject.AddComponent<MenuBoard>();
        panel_ = &*engine::GameObject::Create("Panel");
        panel_->SetActive(false);
        panel_->transform().SetParent(&boardObject.transform(), false);
        // A rest position away from the origin lets the slide tests notice a panel that is put
        // back at zero instead of where it was.
        panel_->transform().SetLocalPosition({10.0f, 20.0f, 0.0f});
        group_ = &panel_->AddComponent<engine::CanvasGroup>();
        title_ = &Child("Title", *panel_).AddComponent<engine::Text>();
        std::vector<MenuBoardItem*> items;
        for (int i = 0; i < ButtonCount; ++i) {
            engine::GameObject& buttonObject = Child("Button" + std::to_string(i), *panel_);
            auto& buttonGroup = buttonObject.AddComponent<engine::CanvasGroup>();
            auto& button = buttonObject.AddComponent<PlexaTools::UI::PlexaButton>();
            button.SetGroup(&buttonGroup);
            items.push_back(&buttonObject.AddComponent<MenuBoardItem>());
            // The second argument is left null, so these buttons have no sprite option; the 3D
            // test wires one into the first button.
            items.back()->SetParts(&buttonGroup, nullptr, &button);
        }
        board_->SetParts(group_, title_, items);
        // Stores the required item, the selected item and the page status in that order, which is
        // how the tests index the tuple.
        board_->ItemSelected.Subscribe(
            [this](engine::Guid required, engine::Guid selected, MenuBoardPageStatus status) {
                picks_.emplace_back(required, selected, status);
            });
        // Apple is listed twice, so the part has three targets but two different items.
        part_ = std::make_unique<CustomersOrder>(
            Part(TargetSetting::BaseBoxes, {apple_, apple_, pear_}));
        composer_ = std::make_unique<StubComposer>(*part_);
    }

    void TearDown() override {
        // The composer refers to the part, so it goes before the part does, and both go before the
        // base fixture takes the items down.
        composer_.reset();
        part_.reset();
        MenuFixture::TearDown();
    }

    static engine::GameObject& Child(const std::string& name, engine::GameObject& parent) {
        engine::GameObject& child = *engine::GameObject::Create(name);
        child.transform().SetParent(&parent.transform(), false);
        return child;
    }

    MenuBoardItem& Button(int i) const { return *board_->Items()[static_cast<std::size_t>(i)]; }

    // Sends a click with default event data straight to the button's object, so a test can click a
    // button that is locked or hidden and see that nothing is reported.
    static void Click(MenuBoardItem& item) {
        engine::PointerEventData data;
        engine::ExecuteEvents::Execute<engine::IPointerClickHandler>(
            engine::Ref<engine::GameObject>(&item.gameObject()), data);
    }

    // The part's targets on page 0 with the offered items.
    void Fill(std::vector<Item*> offered, Item& target,
              MenuBoardPageStatus status = MenuBoardPageStatus::MainItem) {
        // The status and the items are set before FillPage, because the board asks the composer
        // for both during that call.
        composer_->offered = std::move(offered);
        composer_->status = status;
        board_->FillPage(*composer_, target, *part_->TargetItems(), OrdersCategory::Burger, 0);
    }

    // Counts the flags of hidden buttons too, so the result is six for an unlocked board however
    // many items the page shows.
    int InteractableButtons() const {
        int count = 0;
        for (int i = 0; i < ButtonCount; ++i) {
            count += Button(i).IsInteractable() ? 1 : 0;
        }
        return count;
    }

    Item* apple_ = nullptr;
    Item* pear_ = nullptr;
    Item* plum_ = nullptr;
    Item* kiwi_ = nullptr;
    MenuBoard* board_ = nullptr;
    engine::GameObject* panel_ = nullptr;
    engine::CanvasGroup* group_ = nullptr;
    engine::Text* title_ = nullptr;
    std::unique_ptr<CustomersOrder> part_;
    std::unique_ptr<StubComposer> composer_;
    std::vector<Pick> picks_;
};

TEST_F(MenuBoardTest, FillPageShowsTheOfferedItemsAndHidesTheOtherButtons) {
    panel_->SetActive(true);
    // Three items for six buttons, in an order that differs from the part's targets, so the
    // buttons must follow the composer's order.
    composer_->offered = {pear_, apple_, plum_};
    composer_->status = MenuBoardPageStatus::AdditionalItem;
    board_->FillPage(*composer_, *apple_, *part_->TargetItems(), OrdersCategory::Burger, 2);

    EXPECT_EQ(title_->text(), "Burgers");
    EXPECT_EQ(board_->TargetItemId(), apple_->Id());
    EXPECT_EQ(board_->PageStatus(), MenuBoardPageStatus::AdditionalItem);
    EXPECT_EQ(composer_->statusPages, std::vector<int>{2});
    // The board asks for as many items as it has buttons, and hides the three for which it gets
    // none.
    EXPECT_EQ(composer_->askedCount, ButtonCount);
    EXPECT_EQ(composer_->askedTarget, apple_);
    // The full target list is passed on with its duplicate: apple, apple and pear make three.
    EXPECT_EQ(composer_->askedTargets, 3u);
    EXPECT_EQ(composer_->askedPage, 2);
    const std::vector<Item*> expected{pear_, apple_, plum_};
    for (int i = 0; i < ButtonCount; ++i) {
        SCOPED_TRACE(i);
        const bool used = i < 3;
        EXPECT_EQ(Button(i).gameObject().activeSelf(), used);
        if (used) {
            EXPECT_EQ(Button(i).ItemId(), expected[static_cast<std::size_t>(i)]->Id());
        }
    }

    // A fuller page brings hidden buttons back.
    Fill({kiwi_, pear_, plum_, apple_, pear_}, *apple_);
    for (int i = 0; i < ButtonCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Button(i).gameObject().activeSelf(), i < 5);
    }
    // Pear is offered at index 1 and again at index 4; buttons are filled by position, so the
    // repeated item is not dropped.
    EXPECT_EQ(Button(4).ItemId(), pear_->Id());
}

TEST_F(MenuBoardTest, PicksReportThePageTargetExceptOnPartialSelectionPages) {
    panel_->SetActive(true);
    struct Case {
        MenuBoardPageStatus status;
        int button;
        bool requiredIsPick;
    };
    // On the partial selection page the plum at button 2 is reported as both the required and the
    // selected item. On the other pages the required item remains the apple, even when the pear or
    // the plum was picked.
    const Case cases[] = {
        {MenuBoardPageStatus::MainItem, 0, false},
        {MenuBoardPageStatus::MainItem, 1, false},
        {MenuBoardPageStatus::AdditionalItem, 2, false},
        {MenuBoardPageStatus::PartialSelection, 2, true},
    };
    for (const Case& c : cases) {
        // Joins status and button into one number for the failure message; the button index stays
        // below 10, so the two cannot run together.
        SCOPED_TRACE(static_cast<int>(c.status) * 10 + c.button);
        picks_.clear();
        Fill({apple_, pear_, plum_}, *apple_, c.status);
        Click(Button(c.button));
        const engine::Guid picked = Button(c.button).ItemId();
        ASSERT_EQ(picks_.size(), 1u);
        EXPECT_EQ(std::get<0>(picks_[0]), c.requiredIsPick ? picked : apple_->Id());
        EXPECT_EQ(std::get<1>(picks_[0]), picked);
        EXPECT_EQ(std::get<2>(picks_[0]), c.status);
    }
}

TEST_F(MenuBoardTest, OnlyThePageWaitingForAPickReportsIt) {
    panel_->SetActive(true);
    // Before any page is filled nothing waits.
    Click(Button(0));
    EXPECT_TRUE(picks_.empty());

    Fill({apple_, pear_}, *apple_);
    EXPECT_TRUE(board_->IsWaitingForPick());
    Click(Button(0));
    // A second tap on the same page cannot turn a right pick into a wrong one.
    Click(Button(1));
    ASSERT_EQ(picks_.size(), 1u);
    EXPECT_EQ(std::get<1>(picks_[0]), apple_->Id());
    EXPECT_FALSE(board_->IsWaitingForPick());

    // Filling the page again arms it for one more pick, so the second entry comes from this page.
    Fill({apple_, pear_}, *pear_);
    Click(Button(1));
    ASSERT_EQ(picks_.size(), 2u);
    EXPECT_EQ(std::get<1>(picks_[1]), pear_->Id());

    Fill({apple_, pear_}, *pear_);
    // Hiding also ends the wait, so a click that arrives after it adds nothing to the two picks so
    // far.
    board_->Hide();
    Click(Button(0));
    EXPECT_EQ(picks_.size(), 2u);
}

TEST_F(MenuBoardTest, ShowSlidesInAfterTheDelayAndThenAllowsPicks) {
    // Read before Show, which moves the panel to its starting point at once.
    const engine::Vector3 rest = panel_->transform().localPosition();
    Fill({apple_, pear_, plum_}, *apple_);
    board_->Show(0.25f);

    // The panel is prepared while it is still hidden: shifted, fully transparent and locked.
    // Otherwise it would flash at its resting place when it turns active.
    EXPECT_EQ(panel_->transform().localPosition(), rest + MenuBoard::ShowHideShift);
    EXPECT_EQ(group_->alpha(), 0.0f);
    EXPECT_EQ(InteractableButtons(), 0);
    // At 0.125 s the delay of 0.25 s is still running, so the panel must not be active yet.
    engine::Engine::Step(Frame);
    EXPECT_FALSE(panel_->activeSelf());

    // The slide runs from 0.25 s to 0.9 s.
    engine::Engine::Step(Frame);
    engine::Engine::Step(Frame);
    EXPECT_TRUE(panel_->activeSelf());
    EXPECT_EQ(InteractableButtons(), 0);
    // The clock stands at 0.375 s, and four frames bring it to 0.875 s, just short of the end of
    // the slide. The buttons must still be locked here; the next frame reaches 1.0 s and unlocks
    // them.
    for (int frame = 0; frame < 4; ++frame) {
        engine::Engine::Step(Frame);
    }
    EXPECT_EQ(InteractableButtons(), 0);
    engine::Engine::Step(Frame);
    EXPECT_EQ(panel_->transform().localPosition(), rest);
    EXPECT_EQ(group_->alpha(), 1.0f);
    // Every button's flag follows the board, the hidden ones too.
    EXPECT_EQ(InteractableButtons(), ButtonCount);

    Click(Button(2));
    EXPECT_EQ(picks_.size(), 1u);
}

TEST_F(MenuBoardTest, HideLocksTheButtonsAtOnceAndDeactivatesAfterTheSlide) {
    panel_->SetActive(true);
    const engine::Vector3 rest = panel_->transform().localPosition();
    Fill({apple_, pear_}, *apple_);
    // The buttons have to start out unlocked, or the check after Hide would pass without Hide
    // doing anything.
    ASSERT_EQ(InteractableButtons(), ButtonCount);

    // The lock comes before any frame runs, so a click during the slide out cannot count as a
    // pick.
    board_->Hide();
    EXPECT_EQ(InteractableButtons(), 0);
    engine::Engine::Step(Frame);
    EXPECT_TRUE(panel_->activeSelf());
    EXPECT_NE(panel_->transform().localPosition(), rest);
    // The slide out is over by 0.25 s, while at 0.125 s the panel was still active and away from
    // its resting place.
    engine::Engine::Step(Frame);
    EXPECT_FALSE(panel_->activeSelf());
    EXPECT_EQ(group_->alpha(), 0.0f);
    // Put back, so the next show starts from the authored place.
    EXPECT_EQ(panel_->transform().localPosition(), rest);
}

TEST_F(MenuBoardTest, SetBoardInteractableReachesEveryButton) {
    panel_->SetActive(true);
    board_->SetBoardInteractable(false);
    EXPECT_EQ(InteractableButtons(), 0);
    board_->SetBoardInteractable(true);
    EXPECT_EQ(InteractableButtons(), ButtonCount);
    EXPECT_EQ(board_->RectTransform(), &board_->transform());
}

TEST_F(MenuBoardTest, PagesForcedTo3DDrawTheirItemsAsLiveCopies) {
    panel_->SetActive(true);
    // Builds a sprite option under the first button with a placement for live copies and an image
    // for flat icons, so that exactly one of the two should show.
    engine::GameObject& optionObject = Child("Option", Button(0).gameObject());
    ItemSpriteOption& option = optionObject.AddComponent<ItemSpriteOption>();
    UiItemPlacement& placement = Child("Placement", optionObject).AddComponent<UiItemPlacement>();
    engine::Image& flat = Child("Icon", optionObject).AddComponent<engine::Image>();
    option.SetParts(&placement, &flat, nullptr, {});
    auto* button = Button(0).Button();
    // The group and the button are passed back unchanged; the option is the one part that is new.
    Button(0).SetParts(button->Group(), &option, button);

    // Starts flat, is forced to 3D and goes back, so the last pass shows that the forced state
    // does not stick. Pear sits on the first button because it has the flat icon to return to.
    for (bool force3D : {false, true, false}) {
        SCOPED_TRACE(force3D);
        composer_->force3D = force3D;
        Fill({pear_, apple_}, *apple_);
        EXPECT_EQ(placement.gameObject().activeSelf(), force3D);
        EXPECT_EQ(flat.enabled(), !force3D);
        EXPECT_EQ(Button(0).ItemId(), pear_->Id());
    }
    // Rewired while enabled, the button still reports its picks once.
    Click(Button(0));
    EXPECT_EQ(picks_.size(), 1u);
}

TEST_F(MenuBoardTest, CopiedBoardListensToItsOwnButtons) {
    panel_->SetActive(true);
    // Copies the board with its panel and buttons while the panel is active, so the copied buttons
    // can be clicked without a Show.
    const engine::Ref<engine::GameObject> copy = engine::Instantiate(board_->gameObject());
    MenuBoard& copied = *copy->GetComponent<MenuBoard>();
    std::vector<engine::Guid> copiedPicks;
    copied.ItemSelected.Subscribe([&](engine::Guid, engine::Guid selected, MenuBoardPageStatus) {
        copiedPicks.push_back(selected);
    });
    ASSERT_EQ(copied.Items().size(), static_cast<std::size_t>(ButtonCount));
    // The copy must point at its own buttons; sharing the original's would send the clicks to the
    // wrong board.
    ASSERT_NE(copied.Items()[0].get(), &Button(0));

    composer_->offered = {pear_, apple_};
    copied.FillPage(*composer_, *apple_, *part_->TargetItems(), OrdersCategory::Burger, 0);
    Click(*copied.Items()[0]);
    // One entry shows that the copy hears its button once. The fixture's listener belongs to the
    // original and must not have come along with the copy.
    EXPECT_EQ(copiedPicks, std::vector<engine::Guid>{pear_->Id()});
    // The original's page was never filled, and it heard nothing.
    EXPECT_TRUE(picks_.empty());
}

TEST_F(MenuBoardTest, ButtonBounceInEndsInteractableAndBounceOutLocksIt) {
    panel_->SetActive(true);
    MenuBoardItem& item = Button(0);
    auto& itemGroup = *item.gameObject().GetComponent<engine::CanvasGroup>();
    // No delay, but the button is locked and transparent at once and becomes usable when the
    // bounce has ended, here within four frames or 0.5 s.
    item.Show(0.0f);
    EXPECT_FALSE(item.IsInteractable());
    EXPECT_EQ(itemGroup.alpha(), 0.0f);
    for (int frame = 0; frame < 4; ++frame) {
        engine::Engine::Step(Frame);
    }
    EXPECT_TRUE(item.IsInteractable());
    EXPECT_EQ(itemGroup.alpha(), 1.0f);
    EXPECT_FLOAT_EQ(item.gameObject().transform().localScale().x, 1.0f);

    // The lock is immediate and stays after the fade, unlike Show, which ends by unlocking the
    // button.
    item.Hide(0.0f);
    EXPECT_FALSE(item.IsInteractable());
    for (int frame = 0; frame < 4; ++frame) {
        engine::Engine::Step(Frame);
    }
    EXPECT_EQ(itemGroup.alpha(), 0.0f);
    EXPECT_FALSE(item.IsInteractable());
}

/// A level type's own composer, as a level registers it.
class LevelComposer : public MenuComposer {
public:
    using MenuComposer::MenuComposer;
};

class MenuBoardComposerTest : public menu_test::MenuFixture {
protected:
    // A setting's composer is its level type's choice.
    void SetUp() override {
        MenuFixture::SetUp();
        // Needed before a composer is asked for, because a setting without a registered maker gets
        // the fallback and a warning.
        RegisterLevelTypes();
    }
    void TearDown() override {
        MenuBoard::UnregisterComposer(TargetSetting::Blender);
        MenuFixture::TearDown();
    }
};

TEST_F(MenuBoardComposerTest, EachSettingGetsItsComposer) {
    struct Case {
        TargetSetting setting;
        // A reference is enough, as the objects typeid yields live until the program ends.
        const std::type_info& type;
    };
    const Case cases[] = {
        {TargetSetting::IceCream, typeid(MenuComposer)},
        {TargetSetting::TrashRoom, typeid(SpoiledMenuComposer)},
        {TargetSetting::BaseBoxes, typeid(LimitedMenuComposer)},
        {TargetSetting::Sweets, typeid(LimitedMenuComposer)},
        {TargetSetting::TrashBurger, typeid(LimitedMenuComposer)},
        {TargetSetting::Brew, typeid(LimitedMenuComposer)},
        {TargetSetting::CandyShovel, typeid(LimitedMenuComposer)},
        {TargetSetting::SushiCircle, typeid(LimitedMenuComposer)},
        {TargetSetting::HorrorMemorizer, typeid(LimitedMenuComposer)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.setting));
        CustomersOrder part = Part(c.setting, {});
        engine::LogCapture capture;
        const std::unique_ptr<MenuComposer> composer = MenuBoard::GetComposerFor(part);
        ASSERT_NE(composer, nullptr);
        // Applied to a reference to a polymorphic class, typeid gives the type of the object
        // behind it, not MenuComposer itself.
        const MenuComposer& made = *composer;
        EXPECT_EQ(typeid(made), c.type);
        // The composer refers to the very part it was given, so the part has to outlive it.
        EXPECT_EQ(&composer->Order(), &part);
        // Most rows expect the limited composer, which is also the fallback; an empty log tells a
        // registered choice from the fallback.
        EXPECT_TRUE(capture.lines().empty());
    }
}

TEST_F(MenuBoardComposerTest, LevelSettingsUseTheRegisteredMakerOrFallBackWithAWarning) {
    CustomersOrder part = Part(TargetSetting::Refrigerator, {});
    {
        // The inner scope ends this capture before the maker is registered, so the warning here
        // cannot reach the later capture.
        engine::LogCapture capture;
        const std::unique_ptr<MenuComposer> fallback = MenuBoard::GetComposerFor(part);
        const MenuComposer& made = *fallback;
        EXPECT_EQ(typeid(made), typeid(LimitedMenuComposer));
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_EQ(capture.lines()[0].text,
                  "No menu composer registered for 'Refrigerator'; the limited one is used");
    }
    MenuBoard::RegisterComposer(TargetSetting::Refrigerator, [](CustomersOrder& order) {
        return std::make_unique<LevelComposer>(order);
    });
    engine::LogCapture capture;
    const std::unique_ptr<MenuComposer> registered = MenuBoard::GetComposerFor(part);
    const MenuComposer& made = *registered;
    // The registered class adds nothing to its base, so its type is the one sign that the maker
    // was used, along with the empty log.
    EXPECT_EQ(typeid(made), typeid(LevelComposer));
    EXPECT_EQ(&registered->Order(), &part);
    EXPECT_TRUE(capture.lines().empty());
}

}  // namespace
