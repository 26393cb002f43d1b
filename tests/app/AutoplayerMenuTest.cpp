/*
 * Puts the autoplayer in front of a working menu board and checks which item it picks. The fixture
 * builds an event system, a canvas and a row of buttons, so a pick has to arrive as a tap that
 * makes the board raise ItemSelected; the subscriber stores the required and the selected id in
 * picks_. A test fills a page from the fixed composer, lets RunFor alternate player updates with
 * engine frames, and then reads picks_. The page must be filled before the player runs, since an
 * unfilled board gives it nothing to pick.
 */
#include "app/Autoplayer.h"

#include "tests/game/customers/MenuComposerTestKit.h"

#include "game/customers/MenuBoard.h"
#include "game/customers/MenuBoardItem.h"
#include "game/customers/MenuComposer.h"

#include "framework/ui/PlexaButton.h"

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

/// Offers a fixed list of items on every page.
class FixedComposer : public MenuComposer {
public:
    using MenuComposer::MenuComposer;

    // Ignores the count and the page, so page 0 and page 1 show the same three items and the tests
    // know beforehand which of them is the wanted one.
    std::vector<Item*> GetMenuBoardItems(int /*count*/, Item& /*target*/,
                                         const CustomersOrder::ItemList& /*allTargets*/,
                                         int /*page*/) override {
        return offered;
    }

    std::vector<Item*> offered;
};

/// A menu board of four buttons in a row on an overlay canvas, as the HUD lays it out; the
/// autoplayer picks on it through taps.
class AutoplayerMenuTest : public menu_test::MenuFixture {
protected:
    // An eighth of a second is exact in binary, so adding it up in RunFor gathers no rounding
    // error: 3.0 seconds are exactly 24 frames.
    static constexpr double Frame = 0.125;

    void SetUp() override {
        MenuFixture::SetUp();
        apple_ = &Add("Apple", ItemCategory::Fruits);
        pear_ = &Add("Pear", ItemCategory::Fruits);
        plum_ = &Add("Plum", ItemCategory::Fruits);
        Build();

        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject& canvas = *engine::GameObject::Create("Hud");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::GraphicRaycaster>();
        engine::GameObject& boardObject = Child("MenuBoard", canvas, {1000.0f, 300.0f}, {});
        board_ = &boardObject.AddComponent<MenuBoard>();
        std::vector<MenuBoardItem*> items;
        for (int i = 0; i < 4; ++i) {
            // The centres fall at -375, -125, 125 and 375. With buttons 200 wide that leaves gaps
            // of 50 and keeps the row inside the board's 1000, so no tap point belongs to two
            // buttons.
            engine::GameObject& buttonObject =
                Child("MenuItem" + std::to_string(i), boardObject, {200.0f, 200.0f},
                      {-375.0f + 250.0f * i, 0.0f});
            buttonObject.AddComponent<engine::Image>();
            auto& group = buttonObject.AddComponent<engine::CanvasGroup>();
            auto& button = buttonObject.AddComponent<PlexaTools::UI::PlexaButton>();
            button.SetGroup(&group);
            items.push_back(&buttonObject.AddComponent<MenuBoardItem>());
            // The button and the board item are given the same canvas group, so whatever either
            // does to it holds for both. The second part stays null, as these tests need only the
            // group and the button.
            items.back()->SetParts(&group, nullptr, &button);
        }
        board_->SetParts(&boardObject.AddComponent<engine::CanvasGroup>(),
                         &Child("Title", boardObject, {}, {}).AddComponent<engine::Text>(), items);
        // The page status is dropped. The tuple keeps the event's order, required id first and
        // selected id second, which the tests rely on when they read it with std::get.
        board_->ItemSelected.Subscribe(
            [this](engine::Guid required, engine::Guid selected, MenuBoardPageStatus) {
                picks_.emplace_back(required, selected);
            });
        part_ = std::make_unique<CustomersOrder>(Part(TargetSetting::BaseBoxes, {apple_}));
        // The composer is built from the part, so the part has to exist first and TearDown
        // releases the two in the opposite order.
        composer_ = std::make_unique<FixedComposer>(*part_);
        composer_->offered = {pear_, apple_, plum_};
    }

    void TearDown() override {
        composer_.reset();
        part_.reset();
        MenuFixture::TearDown();
    }

    static engine::GameObject& Child(const std::string& name, engine::GameObject& parent,
                                     engine::Vector2 size, engine::Vector2 offset) {
        engine::GameObject& child = *engine::GameObject::Create(name);
        child.transform().SetParent(&parent.transform(), false);
        auto& rect = child.AddComponent<engine::RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(offset);
        return child;
    }

    // Updates the player before each frame, so a tap it starts is handled by the step that
    // follows.
    void RunFor(app::Autoplayer& player, double seconds) {
        for (double t = 0.0; t < seconds; t += Frame) {
            player.Update();
            engine::Engine::Step(Frame);
        }
    }

    Item* apple_ = nullptr;
    Item* pear_ = nullptr;
    Item* plum_ = nullptr;
    MenuBoard* board_ = nullptr;
    std::unique_ptr<CustomersOrder> part_;
    std::unique_ptr<FixedComposer> composer_;
    std::vector<std::tuple<engine::Guid, engine::Guid>> picks_;
    std::ostringstream out_;
};

// Both cases share one board, so picks_ is cleared and a new player made for each; a wrong pick
// made in one case then cannot count against the other. Within a case the same player meets both
// pages. With a chance of 1.0 it takes pear or plum on page 0 and still has to take apple on page
// 1.
TEST_F(AutoplayerMenuTest, PicksTheWantedItemOrNowAndThenAnotherOnce) {
    struct Case {
        const char* name;
        float wrongChance;
        bool right;
    };
    const Case cases[] = {{"right", 0.0f, true}, {"wrong", 1.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        picks_.clear();
        app::Autoplayer::Settings settings;
        settings.wrongPickChance = c.wrongChance;
        app::Autoplayer player(settings, out_);
        board_->FillPage(*composer_, *apple_, *part_->TargetItems(), OrdersCategory::Burger, 0);
        RunFor(player, 3.0);
        // The run goes on for 24 frames although one pick is enough, so a second tap on the same
        // page would show up in the count. The check stops the test because the lines below index
        // picks_[0].
        ASSERT_EQ(picks_.size(), 1u) << "one pick per page";
        EXPECT_EQ(std::get<0>(picks_[0]), apple_->Id());
        EXPECT_EQ(std::get<1>(picks_[0]) == apple_->Id(), c.right);
        // The next page of the same order is picked right: one wrong pick an order at most.
        board_->FillPage(*composer_, *apple_, *part_->TargetItems(), OrdersCategory::Burger, 1);
        RunFor(player, 3.0);
        ASSERT_EQ(picks_.size(), 2u);
        EXPECT_EQ(std::get<1>(picks_[1]), apple_->Id());
    }
}

// The board stands in the scene with its buttons but no page was ever filled, so a tap by the
// player during these 24 frames would be a mistake even if a button could take it.
TEST_F(AutoplayerMenuTest, LeavesABoardThatWaitsForNoPickAlone) {
    app::Autoplayer player(app::Autoplayer::Settings{}, out_);
    RunFor(player, 3.0);
    EXPECT_TRUE(picks_.empty());
}

}  // namespace
