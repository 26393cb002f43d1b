/*
 * Checks the HUD's pairing of currencies with counters and its full-screen transition shade. A
 * builder wires definitions, counters and shade under an inactive root and then wakes it, since
 * the pairing happens on waking. The shade tests advance the engine in fixed frames and compare
 * fade value, enabled state and callback count at each point. Game time is stopped throughout, so
 * any movement comes from real time.
 */
#include "framework/ui/HudManager.h"

#include "framework/ui/CurrencyControl.h"
#include "framework/ui/UiIntTextValue.h"
#include "framework/ui/UiShadow.h"

#include "framework/core/CurrencyDefinition.h"

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace PlexaTools::UI::hud_test {
namespace {

// Eighths of a second keep the clocks exact; the shade runs on real time, so the game's clock
// stands still in every test.
constexpr double Frame = 0.125;

class HudManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Init();
        // Set after the engine has started and before anything is built, so no test sees game time
        // pass.
        engine::Time::SetTimeScale(0.0f);
    }
    void TearDown() override { engine::Engine::Shutdown(); }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Engine::Step(Frame);
        }
    }

    // A HUD with `definitions` currencies and `controls` counters (each showing "99" before the
    // HUD wakes) and a hidden shade.
    HudManager& Build(int definitions, int controls) {
        const engine::Ref<engine::GameObject> root = engine::GameObject::Create("Hud");
        root->SetActive(false);
        HudManager& hud = root->AddComponent<HudManager>();
        std::vector<engine::Ref<CurrencyDefinition>> defs;
        for (int i = 0; i < definitions; ++i) {
            const std::string icon = "icons/" + std::to_string(i);
            // The sprite is registered under the same path the definition is given, which is how
            // the HUD can find it by the currency's icon.
            sprites.push_back(&engine::Resources::Register<engine::Sprite>(
                icon, std::make_unique<engine::Sprite>(nullptr, engine::Rect{0, 0, 32, 32})));
            defs.emplace_back(
                &engine::Assets::Create<CurrencyDefinition>("Currency" + std::to_string(i), icon));
        }
        std::vector<engine::Ref<CurrencyControl>> counters;
        for (int i = 0; i < controls; ++i) {
            engine::GameObject& counter = Child(*root, "Counter" + std::to_string(i));
            CurrencyControl& control = counter.AddComponent<CurrencyControl>();
            engine::Image& image = Child(counter, "Icon").AddComponent<engine::Image>();
            engine::GameObject& number = Child(counter, "Number");
            engine::Text& text = number.AddComponent<engine::Text>();
            UiIntTextValue& label = number.AddComponent<UiIntTextValue>();
            label.SetText(&text);
            text.SetText("99");
            control.SetIcon(&image);
            control.SetValueText(&label);
            counters.emplace_back(&control);
            icons.push_back(&image);
            labels.push_back(&text);
        }
        hud.SetCurrencyDefinitions(defs);
        hud.SetCurrencyControls(counters);

        engine::GameObject& shadeObject = Child(*root, "Shade");
        shade = &shadeObject.AddComponent<engine::Image>();
        shade->SetEnabled(false);
        UiShadow& shadow = shadeObject.AddComponent<UiShadow>();
        shadow.SetShadow(shade);
        hud.SetShadow(&shadow);
        // Waking comes last: the counters are initialised at this point and need the lists set
        // above.
        root->SetActive(true);
        return hud;
    }

    static engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
        const engine::Ref<engine::GameObject> child = engine::GameObject::Create(name);
        child->transform().SetParent(&parent.transform(), false);
        child->AddComponent<engine::RectTransform>();
        return *child;
    }

    // Reads the material the image holds at the moment of the call; Build must have run, or there
    // is no shade to ask.
    float Fade() const { return shade->material()->GetFloat(UiShadow::Fade()); }

    // Build runs once per test, so index i in these lists belongs to currency or counter i.
    std::vector<engine::Sprite*> sprites;
    std::vector<engine::Image*> icons;
    std::vector<engine::Text*> labels;
    engine::Image* shade = nullptr;
};

TEST_F(HudManagerTest, WakeSetsEveryCounterToItsCurrencyAndZero) {
    const HudManager& hud = Build(2, 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(labels[i]->text(), "0");
        EXPECT_EQ(icons[i]->sprite(), sprites[i]);
        EXPECT_EQ(hud.GetCurrencyControl(i)->Image(), icons[i]);
        EXPECT_EQ(hud.GetCurrencyDefinition(i)->Name(), "Currency" + std::to_string(i));
    }
    EXPECT_EQ(HudManager::Instance(), &hud);
}

TEST_F(HudManagerTest, UnpairedCurrenciesLogAndInitNone) {
    engine::LogCapture log;
    Build(2, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "HUD Manager: Wrong currencies setup. Each definition should be "
                             "paired with a control!"));
    // One counter could have been paired, yet it keeps its old text too: a mismatch in counts
    // stops the whole set-up.
    EXPECT_EQ(labels[0]->text(), "99");
    EXPECT_EQ(icons[0]->sprite(), nullptr);
}

TEST_F(HudManagerTest, IndicesOutsideTheListsLogAndGiveNothing) {
    const HudManager& hud = Build(1, 1);
    // With one entry, 1 is the first index past the end; -1 covers the lower side.
    for (const int idx : {-1, 1, 40}) {
        SCOPED_TRACE(idx);
        engine::LogCapture log;
        EXPECT_EQ(hud.GetCurrencyControl(idx), nullptr);
        EXPECT_EQ(hud.GetCurrencyDefinition(idx), nullptr);
        // One error from each of the two getters.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    }
}

TEST_F(HudManagerTest, ShadeCoversAfterSevenTenthsOfARealSecond) {
    HudManager& hud = Build(0, 0);
    int covered = 0;
    hud.ShowTransitShadow([&] { ++covered; }, 0.0f);
    EXPECT_FALSE(shade->enabled());  // everything happens on the shade's own clock

    Step();
    EXPECT_TRUE(shade->enabled());
    Step();  // 0.25 s of 0.5, ease out-sine
    // Halfway through the fade, ease out-sine gives sin(pi / 4), about 0.707, where a linear fade
    // would give 0.5.
    EXPECT_NEAR(Fade(), std::sin(0.5f * std::numbers::pi_v<float> / 2.0f), 1e-5f);
    Step(2);
    EXPECT_EQ(Fade(), 1.0f);
    Step();  // 0.625 s: still holding
    EXPECT_EQ(covered, 0);
    // The sixth frame reaches 0.75 s, the first frame time past 0.7 s, so the callback comes here.
    Step();
    EXPECT_EQ(covered, 1);
    // Another full second shows that the callback does not repeat and that the shade stays up
    // until it is hidden.
    Step(8);
    EXPECT_EQ(covered, 1);
    EXPECT_TRUE(shade->enabled());
}

TEST_F(HudManagerTest, ShadeWaitsForItsDelay) {
    HudManager& hud = Build(0, 0);
    int covered = 0;
    hud.ShowTransitShadow([&] { ++covered; }, 0.5f);
    Step(3);
    EXPECT_FALSE(shade->enabled());
    // The fourth frame ends the 0.5 s delay exactly: the shade is switched on but the fade has not
    // moved yet.
    Step();
    EXPECT_TRUE(shade->enabled());
    EXPECT_EQ(Fade(), 0.0f);
    Step(5);  // 1.125 s
    EXPECT_EQ(covered, 0);
    // The delay moves the end to 0.5 + 0.7 = 1.2 s; the tenth frame, at 1.25 s, is the first one
    // past it.
    Step();
    EXPECT_EQ(covered, 1);
}

TEST_F(HudManagerTest, HideCoversAtOnceThenFadesAndDisables) {
    HudManager& hud = Build(0, 0);
    int gone = 0;
    hud.HideTransitShadow([&] { ++gone; });
    // No frame has run yet, so full cover is set inside the call itself and the screen cannot
    // flash through.
    EXPECT_TRUE(shade->enabled());
    EXPECT_EQ(Fade(), 1.0f);
    Step(2);  // 0.25 s of 0.55, ease in-sine
    // Fading from 1 to 0 with ease in-sine is 1 - (1 - cos(x)), which leaves the cosine; here
    // about 0.756.
    EXPECT_NEAR(Fade(), std::cos(0.25f / 0.55f * std::numbers::pi_v<float> / 2.0f), 1e-5f);
    Step(3);  // 0.625 s: faded, holding
    EXPECT_EQ(Fade(), 0.0f);
    EXPECT_TRUE(shade->enabled());
    EXPECT_EQ(gone, 0);
    // At 0.75 s the hold is over; the shade is disabled and the callback made in the same frame.
    Step();
    EXPECT_FALSE(shade->enabled());
    EXPECT_EQ(gone, 1);
}

TEST_F(HudManagerTest, ShadeFadesItsOwnMaterialOnly) {
    HudManager& hud = Build(0, 0);
    engine::Material& shared = engine::Graphic::defaultGraphicMaterial();
    // The shade must already have its own material, or fading it would change every graphic that
    // uses the default one.
    ASSERT_NE(shade->material(), &shared);
    // An empty callback is allowed, so the fade has to run to its end without one.
    hud.ShowTransitShadow({}, 0.0f);
    Step(8);
    EXPECT_EQ(Fade(), 1.0f);
    EXPECT_EQ(shared.GetFloat(UiShadow::Fade()), 0.0f);

    // The copy goes with the shade.
    const engine::Ref<engine::Material> copy = shade->material();
    engine::Destroy(hud.Shadow());
    Step();
    EXPECT_FALSE(copy);
}

TEST_F(HudManagerTest, MissingShadeLogsAndCallsBackAtOnce) {
    // Nothing is assigned to this HUD, which leaves it without a shade.
    HudManager& hud = engine::GameObject::Create("Hud")->AddComponent<HudManager>();
    engine::LogCapture log;
    int calls = 0;
    hud.ShowTransitShadow([&] { ++calls; }, 0.0f);
    hud.HideTransitShadow([&] { ++calls; });
    // Both callbacks ran without a single frame, so a caller waiting for the transition is not
    // left hanging.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Error, "Hud: HUD Manager has no transit shade"),
              2u);
}

}  // namespace
}  // namespace PlexaTools::UI::hud_test
