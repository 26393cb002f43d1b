/*
 * Clicks a button that carries a purchase module and checks the money left, the two purchase
 * events and the saved data. A click travels from the button to the module, which compares the
 * cost given to Init with the balance in PlexaSaveData and then raises either SuccessPurchase or
 * NotEnough. The balance therefore has to be set before the click, and the module must be added to
 * an object that already has its button. The save data is a shared instance, so the table of
 * purchases relaunches before each case.
 */
#include "framework/ui/CurrencyPlexaButtonModule.h"

#include "tests/framework/ui/PlexaControlsFixture.h"

#include "framework/core/CurrencyDefinition.h"
#include "framework/core/PlexaSaveData.h"
#include "framework/ui/HudManager.h"
#include "framework/ui/PlexaButton.h"

#include "engine/prefs/Prefs.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace PlexaTools::UI {
namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;

class CurrencyPlexaButtonModuleTest : public test::PlexaControlsFixture {
protected:
    // A button with its module, the module's cost label, and the recorders of both events.
    CurrencyPlexaButtonModule& Make() {
        GameObject& go = *GameObject::Create("Buy");
        // The button goes on first because the module looks for one while it is being added;
        // without one it logs an error and Button() stays null.
        button = &go.AddComponent<PlexaButton>();
        auto& module = go.AddComponent<CurrencyPlexaButtonModule>();
        costText = &GameObject::Create("Cost")->AddComponent<engine::Text>();
        module.SetCostText(costText);
        // Both recorders write to the fixture, so their results add up across several calls of
        // Make until a test clears them.
        module.SuccessPurchase.Subscribe([this] { ++successes; });
        module.NotEnough.Subscribe([this](std::int64_t missing) { missing_.push_back(missing); });
        return module;
    }

    void ClickTimes(int count) const {
        for (int i = 0; i < count; ++i) {
            Click(button->gameObject());
        }
    }

    // Refers to the button of the latest Make, which is the one that ClickTimes presses.
    PlexaButton* button = nullptr;
    engine::Text* costText = nullptr;
    int successes = 0;
    std::vector<std::int64_t> missing_;
};

TEST_F(CurrencyPlexaButtonModuleTest, ClickChargesOrReportsTheMissingAmount) {
    struct Case {
        const char* name;
        std::int64_t have;
        std::int64_t cost;
        bool oneTime;
        bool autoCharge;
        bool init;
        int clicks;
        std::int64_t left;
        int successes;
        // One entry for each refused click, in order, holding cost minus balance.
        std::vector<std::int64_t> missing;
    };
    // The repeatable case goes 100, 60, 20 and then lacks 40 - 20 = 20 on its third click. The
    // second click of the one-time case raises neither event. Without auto charge the purchase
    // succeeds but the balance stays at 100, since paying is left to the subscriber.
    const Case cases[] = {
        {"one-time charges once", 100, 40, true, true, true, 2, 60, 1, {}},
        {"repeatable charges every click that can pay", 100, 40, false, true, true, 3, 20, 2, {20}},
        {"exact money leaves zero", 40, 40, true, true, true, 1, 0, 1, {}},
        {"not enough changes nothing", 30, 40, true, true, true, 2, 30, 0, {10, 10}},
        {"subscriber pays without auto charge", 100, 40, true, false, true, 1, 100, 1, {}},
        {"before Init it is free", 0, 0, true, true, false, 1, 0, 1, {}},
        {"64-bit amounts", 5'000'000'000, 3'000'000'000, true, true, true, 1, 2'000'000'000, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Relaunch();
        // The counters belong to the fixture rather than to the engine, so they are reset by hand.
        successes = 0;
        missing_.clear();
        PlexaSaveData::Instance().SetCurrency(0, c.have, "test");
        CurrencyPlexaButtonModule& module = Make();
        module.SetIsOneTimePurchase(c.oneTime);
        module.SetIsAutoCharge(c.autoCharge);
        if (c.init) {
            module.Init(0, c.cost);
        }
        ClickTimes(c.clicks);
        EXPECT_EQ(PlexaSaveData::Instance().GetCurrency(0), c.left);
        EXPECT_EQ(successes, c.successes);
        EXPECT_EQ(missing_, c.missing);
        // Repeatable purchases count as bought too, and a refused one does not.
        EXPECT_EQ(module.IsBought(), c.successes > 0);
    }
}

TEST_F(CurrencyPlexaButtonModuleTest, ChargeIsSavedAtOnceWithThePlacement) {
    PlexaSaveData::Instance().SetCurrency(1, 500, "test");
    CurrencyPlexaButtonModule& module = Make();
    module.SetPlacement("shop_item");
    module.Init(1, 120);
    // Subscribed after the starting balance is set, so the list holds only the change made by the
    // purchase.
    std::vector<std::string> placements;
    PlexaSaveData::Instance().CurrencyChanged.Subscribe(
        [&](int, std::int64_t, std::int64_t, const std::string& placement) {
            placements.push_back(placement);
        });
    // Read inside the event to fix the order: the charge must already be in the prefs when
    // subscribers hear of the purchase. Currency 1 goes from 500 to 500 - 120 = 380, and currency
    // 0 stays at 0.
    bool savedWhenReported = false;
    module.SuccessPurchase.Subscribe([&] {
        savedWhenReported =
            engine::Prefs::GetString("PlexaSaveData") == R"({"_currencies":[0,380]})";
    });
    ClickTimes(1);
    EXPECT_TRUE(savedWhenReported);
    EXPECT_EQ(placements, std::vector<std::string>{"shop_item"});
}

TEST_F(CurrencyPlexaButtonModuleTest, RefusedCurrencyIsLoggedAndNothingIsBought) {
    CurrencyPlexaButtonModule& module = Make();
    // The cost of 0 rules out a lack of money, so the refusal comes from the index -1 alone. This
    // differs from a module without Init, whose click succeeds for free.
    module.Init(-1, 0);
    LogCapture capture;
    ClickTimes(1);
    EXPECT_EQ(successes, 0);
    EXPECT_FALSE(module.IsBought());
    EXPECT_EQ(capture.CountContaining(LogLevel::Error, "cannot be charged"), 1u);
}

TEST_F(CurrencyPlexaButtonModuleTest, NotEnoughSavesNothing) {
    CurrencyPlexaButtonModule& module = Make();
    // No balance is set first, because doing so could write the save data whose absence is checked
    // below. The balance is thus 0 and the whole cost of 10 is missing.
    module.Init(0, 10);
    ClickTimes(1);
    EXPECT_EQ(missing_, std::vector<std::int64_t>{10});
    EXPECT_FALSE(engine::Prefs::HasKey("PlexaSaveData"));
}

TEST_F(CurrencyPlexaButtonModuleTest, InitShowsTheCostAndTakesTheHudIconOnlyWhenItHasNone) {
    auto& texture = engine::Assets::Create<engine::Texture2D>(8, 8);
    // Despite its name this is the sprite that the second case gives to the button itself. The
    // HUD's sprite is the one registered under the definition's path.
    engine::Sprite& hudIcon = engine::Sprite::Create(&texture, {0.0f, 0.0f, 8.0f, 8.0f});
    engine::Resources::Register<engine::Sprite>(
        "icons/coin",
        std::make_unique<engine::Sprite>(&texture, engine::Rect{0.0f, 0.0f, 8.0f, 8.0f}));
    auto& definition = engine::Assets::Create<CurrencyDefinition>("Coins", "icons/coin");
    // Made once for both cases, which is why the loop does not relaunch: the HUD has to live on
    // for the module to find its definition.
    auto& hud = GameObject::Create("Hud")->AddComponent<HudManager>();
    hud.SetCurrencyDefinitions({engine::Ref<CurrencyDefinition>(&definition)});

    struct Case {
        const char* name;
        engine::Sprite* own;
        bool expectHud;
    };
    const Case cases[] = {{"no sprite takes the HUD's", nullptr, true},
                          {"own sprite stays", &hudIcon, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrencyPlexaButtonModule& module = Make();
        auto& icon = GameObject::Create("Icon")->AddComponent<engine::Image>();
        icon.SetSprite(c.own);
        // The image has to be set before Init, which is where an empty one receives the HUD's
        // sprite.
        module.SetIcon(&icon);
        module.Init(0, 1250);
        EXPECT_EQ(costText->text(), "1250");
        EXPECT_EQ(icon.sprite(), c.expectHud ? definition.Icon() : &hudIcon);
        // Guards the comparison above, which would also hold if the definition had no icon and
        // both sides were null.
        EXPECT_NE(icon.sprite(), nullptr);
    }
}

TEST_F(CurrencyPlexaButtonModuleTest, WithoutAButtonItLogsAndStaysPassive) {
    // Capturing starts before the module is added, since the error is logged during AddComponent.
    LogCapture capture;
    auto& module = GameObject::Create("Lonely")->AddComponent<CurrencyPlexaButtonModule>();
    EXPECT_EQ(module.Button(), nullptr);
    EXPECT_TRUE(capture.Contains(
        LogLevel::Error,
        "PlexaTools.UI.CurrencyPlexaButtonModule requires an any PlexaButton to bind to."));
}

TEST_F(CurrencyPlexaButtonModuleTest, DisabledModuleIgnoresClicks) {
    PlexaSaveData::Instance().SetCurrency(0, 100, "test");
    CurrencyPlexaButtonModule& module = Make();
    // With a one-time purchase, a first click wrongly accepted would block the second and the
    // count would still be 1. As a repeatable one it would show 2 purchases and 80 left instead of
    // 1 and 90.
    module.SetIsOneTimePurchase(false);
    module.Init(0, 10);
    module.SetEnabled(false);
    ClickTimes(1);
    // Enabling again must restore exactly one reaction to a click; a doubled one would charge 20.
    module.SetEnabled(true);
    ClickTimes(1);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(PlexaSaveData::Instance().GetCurrency(0), 90);
}

}  // namespace
}  // namespace PlexaTools::UI
