/*
 * Assembles a working HUD in code and exposes its parts to derived tests as plain pointers. SetUp
 * empties the template registry, creates the popup pools, then builds the HUD under an inactive
 * root that is switched on once everything is connected. Tests act on the HUD or its parts, move
 * time forward with the inherited stepping helpers, and read results through Money, CoinCount or
 * the pointers. A test that needs coins or the vignette must register that template itself before
 * triggering the effect.
 */
#pragma once

// The gameplay HUD as the play scene authors it, for the HUD and popup tests: a money counter,
// a counters host with a Jointed container, the menu board, the bottle bar, the emoji root and
// the two popup pools.

#include "game/ui/Announcer.h"
#include "game/ui/JointedCountersContainer.h"
#include "game/ui/UIEmojiAnnouncerFactory.h"
#include "game/ui/UITipAnnouncerFactory.h"
#include "game/ui/VendelHudManager.h"

#include "game/customers/MenuBoard.h"

#include "tests/game/ui/HudTestKit.h"

#include "framework/core/CurrencyDefinition.h"
#include "framework/ui/CurrencyControl.h"
#include "framework/ui/ProgressBar.h"
#include "framework/ui/UiIntTextValue.h"

#include "engine/core/Assets.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hud_test {

class HudScene : public HudFixture {
protected:
    // The bar is placed here during building, so a test can compare against it to tell whether the
    // bar has moved from or returned to its resting place.
    static constexpr engine::Vector2 BarHome{0.0f, -300.0f};
    static constexpr engine::Vector2 TipRootSize{400.0f, 300.0f};

    void SetUp() override {
        HudFixture::SetUp();
        // Template builders outlive the engine; each test registers the ones it wants.
        engine::TemplateRegistry::Clear();
        // The pools come before the HUD so that they already exist when the HUD root is activated
        // at the end of BuildHud.
        BuildPools();
        BuildHud();
    }

    void TearDown() override {
        // Clearing again here keeps this test's builders from leaking into a later fixture that
        // does not empty the registry itself. The base teardown runs last, the reverse of SetUp.
        engine::TemplateRegistry::Clear();
        HudFixture::TearDown();
    }

    // Image templates the HUD loads by name.
    static void RegisterCoin() {
        // The builder is handed an empty root and adds the components to it. CoinCount searches
        // for this same name, so the two strings have to change together.
        engine::TemplateRegistry::Register("MoneyParticleItem", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<engine::Image>();
        });
    }
    static void RegisterVignette() {
        engine::TemplateRegistry::Register("Vignette_ScreenEffect", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<engine::Image>();
        });
    }

    // Reads the number held by the label, which is what the player sees, and not a balance stored
    // elsewhere.
    std::int64_t Money() const { return label->Value(); }

    // Coins flying under the money counter.
    int CoinCount() const {
        int coins = 0;
        engine::Transform& counter = money->transform();
        for (int i = 0; i < counter.childCount(); ++i) {
            const engine::GameObject& child = counter.GetChild(i)->gameObject();
            // A destroyed coin can still be listed among the children, so it is skipped
            // explicitly. The name is searched for, not compared whole, so a copy with something
            // added to its name still counts. The icon, number and squeeze children fall out by
            // name.
            if (!child.IsDestroyed() &&
                child.name().find("MoneyParticleItem") != std::string::npos) {
                ++coins;
            }
        }
        return coins;
    }

    // These pointers are set during SetUp and own nothing. They are null in a test's constructor
    // and must not be used after TearDown.
    VendelHudManager* hud = nullptr;
    PlexaTools::UI::CurrencyControl* money = nullptr;
    PlexaTools::UI::UiIntTextValue* label = nullptr;
    engine::RectTransform* moneyRoot = nullptr;
    ContainersCountersManager* host = nullptr;
    MenuBoard* board = nullptr;
    PlexaTools::UI::ProgressBar* bar = nullptr;
    engine::RectTransform* tipRoot = nullptr;
    UIEmojiAnnouncerFactory* emojiPool = nullptr;
    UITipAnnouncerFactory* tipPool = nullptr;

private:
    void BuildPools() {
        engine::Ref<engine::GameObject> pools = engine::GameObject::Create("Pools");
        emojiPool = &pools->AddComponent<UIEmojiAnnouncerFactory>();
        engine::Ref<engine::GameObject> emojiTemplate = engine::GameObject::CreateTemplate("Emoji");
        emojiTemplate->AddComponent<engine::RectTransform>();
        // The argument is the popup's type, passed to its constructor. The emoji pool gets a
        // single template, for type 0.
        UIEmojiAnnouncer& popup = emojiTemplate->AddComponent<UIEmojiAnnouncer>(0);
        popup.SetCanvas(&emojiTemplate->AddComponent<engine::CanvasGroup>());
        // The face is a child while the canvas group is on the root, so fading the group fades the
        // face with it.
        popup.SetEmoji(&Child(*emojiTemplate, "Face").AddComponent<engine::Image>());
        emojiPool->templates.emplace_back(popup);

        tipPool = &pools->AddComponent<UITipAnnouncerFactory>();
        // One template is made for each of the two tip types, and both go into the same pool.
        // Unlike the emoji, a tip carries its text on the root object itself.
        for (int type : {0, 1}) {
            engine::Ref<engine::GameObject> tipTemplate = engine::GameObject::CreateTemplate("Tip");
            tipTemplate->AddComponent<engine::RectTransform>();
            UITipAnnouncer& tip = tipTemplate->AddComponent<UITipAnnouncer>(type);
            tip.SetCanvas(&tipTemplate->AddComponent<engine::CanvasGroup>());
            tip.SetText(&tipTemplate->AddComponent<engine::Text>());
            tipPool->templates.emplace_back(tip);
        }
    }

    void BuildHud() {
        engine::Ref<engine::GameObject> root = engine::GameObject::Create("Hud");
        // Components added under an inactive root do not wake yet. This lets the references below
        // be set in any convenient order without a component starting up half connected.
        root->SetActive(false);
        auto& rootRect = root->AddComponent<engine::RectTransform>();
        hud = &root->AddComponent<VendelHudManager>();
        hud->SetRootTransform(&rootRect);

        engine::GameObject& moneyObject = Child(*root, "Money");
        money = &moneyObject.AddComponent<PlexaTools::UI::CurrencyControl>();
        engine::GameObject& icon = Child(moneyObject, "Icon");
        // The flying coin tests use these same coordinates as their target, so the two should be
        // kept in step.
        icon.transform().SetLocalPosition({100.0f, 400.0f, 0.0f});
        money->SetIcon(&icon.AddComponent<engine::Image>());
        engine::GameObject& number = Child(moneyObject, "Number");
        // The value component and the text it writes to share one object, and the currency control
        // is given the same component that Money reads.
        label = &number.AddComponent<PlexaTools::UI::UiIntTextValue>();
        label->SetText(&number.AddComponent<engine::Text>());
        money->SetValueText(label);
        // Child adds a RectTransform to whatever it creates, so this cast and the similar ones
        // below do not yield null.
        moneyRoot =
            dynamic_cast<engine::RectTransform*>(&Child(moneyObject, "Squeeze").transform());
        money->SetRoot(moneyRoot);
        // One definition and one control are supplied, so Bucks is the sole currency this HUD can
        // show.
        hud->SetCurrencyDefinitions(
            {&engine::Assets::Create<PlexaTools::CurrencyDefinition>("Bucks", "")});
        hud->SetCurrencyControls({money});

        auto& container =
            ContainerTemplate<JointedCountersContainer>(CounterTemplate<IconTargetCounter>());
        engine::GameObject& hostObject = Child(*root, "Counters");
        // Stretched over the HUD, as the scene lays it out.
        auto& hostRect = dynamic_cast<engine::RectTransform&>(hostObject.transform());
        hostRect.SetAnchorMin({0.0f, 0.0f});
        hostRect.SetAnchorMax({1.0f, 1.0f});
        hostRect.SetOffsetMin({0.0f, 0.0f});
        hostRect.SetOffsetMax({0.0f, 0.0f});
        host = &hostObject.AddComponent<ContainersCountersManager>();
        // Jointed is the only container type linked, so a test that needs another type has to
        // replace the links.
        host->SetContainerLinks({{UIContainerType::Jointed, &container}});
        hud->SetContainersCountersManager(host);

        board = &Child(*root, "MenuBoard").AddComponent<MenuBoard>();
        hud->SetMenuBoard(board);

        engine::GameObject& barObject = Child(*root, "Bar");
        dynamic_cast<engine::RectTransform&>(barObject.transform()).SetAnchoredPosition(BarHome);
        bar = &barObject.AddComponent<PlexaTools::UI::ProgressBar>();
        bar->SetGroup(&barObject.AddComponent<engine::CanvasGroup>());
        // The bar is switched off on its own object, so activating the root below does not reveal
        // it. It stays hidden until something turns it on.
        barObject.SetActive(false);
        hud->SetBottleProgressBar(bar);

        engine::GameObject& tips = Child(*root, "Tips");
        tipRoot = dynamic_cast<engine::RectTransform*>(&tips.transform());
        tipRoot->SetSizeDelta(TipRootSize);
        hud->SetTipAnnouncerBase(tipRoot);

        // Everything is connected by now, so the components wake with their references in place.
        // New parts belong above this line.
        root->SetActive(true);
    }
};

}  // namespace hud_test
