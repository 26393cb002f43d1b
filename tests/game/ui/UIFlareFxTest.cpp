/*
 * Follows the horizontal position of a flare that sweeps across a target, both when it starts by
 * itself and when it is disabled, stopped or played by hand. The fixture builds a button with a
 * target and a flare child, hands both to the effect and activates it. The tests then step the
 * engine and compare the flare's x with its waiting place on the left.
 */
#include "game/ui/UIFlareFx.h"

#include "tests/engine/EngineFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

// Target 200 wide and flare 40 wide, both centred: the flare waits at x -120 and sweeps to 120.
constexpr float LeftOfTarget = -120.0f;

class UIFlareFxTest : public engine::test::EngineFixture {
protected:
    static constexpr float Dt = 0.02f;

    void SetUp() override {
        EngineFixture::SetUp();
        engine::Ref<engine::GameObject> object = engine::GameObject::Create("Button");
        // The object stays inactive while it is put together, so the effect has both transforms
        // before activation starts autoplay.
        object->SetActive(false);
        object->AddComponent<engine::RectTransform>();
        target = &Child(*object, "Target", {200.0f, 50.0f});
        flare = &Child(*object, "Flare", {40.0f, 40.0f});
        fx = &object->AddComponent<UIFlareFx>();
        fx->SetTargetTransform(target);
        fx->SetFlareTransform(flare);
        object->SetActive(true);
    }

    static engine::RectTransform& Child(engine::GameObject& parent, const char* name,
                                        engine::Vector2 size) {
        engine::Ref<engine::GameObject> child = engine::GameObject::Create(name);
        child->transform().SetParent(&parent.transform(), false);
        auto& rect = child->AddComponent<engine::RectTransform>();
        rect.SetSizeDelta(size);
        return rect;
    }

    static void Advance(float seconds) {
        // Adding 0.5 rounds to the nearest whole step, so 0.96 s gives 48 steps even if the float
        // division lands slightly below 48.
        for (int i = 0, n = static_cast<int>(seconds / Dt + 0.5f); i < n; ++i) {
            engine::Engine::Step(Dt);
        }
    }

    float FlareX() const { return flare->anchoredPosition().x; }

    UIFlareFx* fx = nullptr;
    engine::RectTransform* target = nullptr;
    engine::RectTransform* flare = nullptr;
};

TEST_F(UIFlareFxTest, AutoplayWaitsItsPredelayThenSweepsAcross) {
    EXPECT_TRUE(fx->IsRunning());
    EXPECT_FLOAT_EQ(FlareX(), LeftOfTarget);
    Advance(0.96f);
    EXPECT_FLOAT_EQ(FlareX(), LeftOfTarget);
    Advance(0.6f);
    EXPECT_NEAR(FlareX(), 120.0f, 1e-3f);
    EXPECT_NEAR(target->localScale().x, 1.0f, 1e-3f);
    // The flare waits at the right until the next sweep, 2.5 s after the first began.
    Advance(1.8f);
    EXPECT_NEAR(FlareX(), 120.0f, 1e-3f);
    // This is 3.6 s after the start. A negative x means that the flare has jumped back and is in
    // the left half of its second sweep.
    Advance(0.24f);
    EXPECT_LT(FlareX(), 0.0f);
}

TEST_F(UIFlareFxTest, DisabledMidSweepResetsAndResumesWithoutThePredelay) {
    Advance(1.26f);
    EXPECT_GT(FlareX(), LeftOfTarget);
    // Disabling in mid-sweep puts the flare back and ends the sweep, yet the effect still counts
    // as running. That is why enabling it below moves the flare within 0.1 s.
    fx->SetEnabled(false);
    EXPECT_FLOAT_EQ(FlareX(), LeftOfTarget);
    EXPECT_FALSE(fx->IsSweeping());
    EXPECT_TRUE(fx->IsRunning());
    Advance(0.5f);
    EXPECT_FLOAT_EQ(FlareX(), LeftOfTarget);

    fx->SetEnabled(true);
    Advance(0.1f);
    EXPECT_GT(FlareX(), LeftOfTarget);
}

TEST_F(UIFlareFxTest, StoppedFlareStaysStoppedWhenEnabledAgain) {
    fx->StopFx();
    EXPECT_FALSE(fx->IsRunning());
    // Autoplay is switched off before the effect is enabled again, so nothing but the earlier run
    // could restart it. Three seconds would be enough for a first sweep to show.
    fx->SetAutoplayEnabled(false);
    fx->SetEnabled(false);
    fx->SetEnabled(true);
    Advance(3.0f);
    EXPECT_FLOAT_EQ(FlareX(), LeftOfTarget);
    fx->PlayFx(0.0f);
    Advance(0.1f);
    EXPECT_GT(FlareX(), LeftOfTarget);
}

}  // namespace
