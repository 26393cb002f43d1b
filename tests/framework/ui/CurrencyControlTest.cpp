/*
 * Checks a currency counter built from a control, an icon, a nested canvas and a number label.
 * Values go in through the control, or straight into the label for the formatting test, and are
 * read back as the text on screen. Counts advance only while Step runs the engine, so each test
 * chooses its frame count from the count's duration: four frames to a second. Build has to come
 * first, since it fills the pointers that the tests read.
 */
#include "framework/ui/CurrencyControl.h"

#include "framework/ui/UiIntTextValue.h"

#include "framework/core/CurrencyDefinition.h"

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace PlexaTools::UI::test {
namespace {

// Quarter seconds keep the clocks exact; counts run on real time, so every test stops the
// game's clock to show that they do not depend on it.
constexpr double Frame = 0.25;

class CurrencyControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Init();
        // Game time stands still from here on, so a count that used it would stay at its first
        // number.
        engine::Time::SetTimeScale(0.0f);
    }
    void TearDown() override { engine::Engine::Shutdown(); }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Engine::Step(Frame);
        }
    }

    // A counter with its icon, nested canvas and number label, woken once set.
    CurrencyControl& Build() {
        // Inactive while the parts are added and linked, so the components do not wake with
        // references still unset. Activating the root has to stay the last step.
        const engine::Ref<engine::GameObject> root = engine::GameObject::Create("Money");
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>();
        CurrencyControl& control = root->AddComponent<CurrencyControl>();
        nested = &root->AddComponent<engine::Canvas>();
        nested->SetOverrideSorting(true);
        icon = &Child(*root, "Icon").AddComponent<engine::Image>();
        engine::GameObject& number = Child(*root, "Number");
        text = &number.AddComponent<engine::Text>();
        label = &number.AddComponent<UiIntTextValue>();
        label->SetText(text);
        control.SetIcon(icon);
        control.SetValueText(label);
        control.SetRoot(root->GetComponent<engine::RectTransform>());
        control.SetChildCanvas(nested);
        root->SetActive(true);
        return control;
    }

    static engine::GameObject& Child(engine::GameObject& parent, const char* name) {
        const engine::Ref<engine::GameObject> child = engine::GameObject::Create(name);
        // Parenting comes before the components are added, so that what is added to the child
        // already sits under the inactive root.
        child->transform().SetParent(&parent.transform(), false);
        child->AddComponent<engine::RectTransform>();
        return *child;
    }

    std::string Shown() const { return text->text(); }

    // Plain pointers to components held by their game objects. Each call of Build overwrites them,
    // and destroying an object does not reset them.
    engine::Canvas* nested = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* text = nullptr;
    UiIntTextValue* label = nullptr;
};

TEST_F(CurrencyControlTest, LabelShowsPrefixValueAndPostfixWithNoSeparator) {
    Build();
    struct Case {
        const char* prefix;
        const char* postfix;
        std::int64_t value;
        const char* shown;
    };
    const Case cases[] = {
        {"", "", 7, "7"},
        {"x", "", 7, "x7"},
        {"", " left", -3, "-3 left"},
        {"$ ", "!", 5'000'000'000, "$ 5000000000!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // Prefix and postfix are set before the value, because the text is read after SetValue has
        // written it. Spaces belong to the affixes themselves, as in " left" and "$ ".
        label->SetPrefix(c.prefix);
        label->SetPostfix(c.postfix);
        label->SetValue(c.value);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(label->Value(), c.value);
    }
    // Written every time, also with the same value.
    text->SetText("stale");
    label->SetValue(5'000'000'000);
    EXPECT_EQ(Shown(), "$ 5000000000!");
}

TEST_F(CurrencyControlTest, CountEasesOutOnRealTime) {
    CurrencyControl& control = Build();
    // At t = 0.25 the formula gives 1000 x (1 - 0.2373) = 762.7, shown as 763; t = 0.5 gives
    // 968.75, shown as 969.
    control.SetValueTo(1000, 1.0f);
    EXPECT_TRUE(label->IsCounting());
    // 1000 x (1 - (1 - t)^5), halves to even.
    const char* const expected[] = {"763", "969", "999", "1000"};
    for (const char* shown : expected) {
        Step();
        EXPECT_EQ(Shown(), shown);
    }
    EXPECT_FALSE(label->IsCounting());
    // Frames after the end must leave the final number as it is.
    Step(3);
    EXPECT_EQ(Shown(), "1000");
}

TEST_F(CurrencyControlTest, ValueSetAtOnceStopsARunningCount) {
    struct Case {
        const char* name;
        float duration;
    };
    // Half of the smallest float rounds to zero. NaN compares false with every number, so a plain
    // check for duration <= 0 would let it through; it too has to count as no duration.
    const Case cases[] = {
        {"zero", 0.0f},
        {"negative", -1.0f},
        {"below the smallest float", std::numeric_limits<float>::denorm_min() / 2.0f},
        {"not a number", std::nanf("")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh engine, so a count left over from the previous case cannot affect
        // it. The clock is stopped again as in SetUp, and Build renews the pointers.
        engine::Engine::Shutdown();
        engine::Engine::Init();
        engine::Time::SetTimeScale(0.0f);
        CurrencyControl& control = Build();
        control.SetValueTo(1000, 1.0f);
        Step();
        control.SetValueTo(50, c.duration);
        EXPECT_EQ(Shown(), "50");
        EXPECT_FALSE(label->IsCounting());
        // Five frames are 1.25 s, longer than the replaced count of 1 s, which would have
        // overwritten the 50 had it gone on.
        Step(5);
        EXPECT_EQ(Shown(), "50");
    }
}

TEST_F(CurrencyControlTest, NewCountStartsFromTheNumberShown) {
    CurrencyControl& control = Build();
    control.SetValueTo(1000, 1.0f);
    Step();
    ASSERT_EQ(Shown(), "763");
    // The second count must begin at the 763 on screen. Beginning at the old target of 1000 would
    // show 237 after one frame instead of 181.
    control.SetValueTo(0, 1.0f);
    Step();
    // 763 x (1 - 0.7626953125) = 181.06
    EXPECT_EQ(Shown(), "181");
    Step(3);
    EXPECT_EQ(Shown(), "0");
}

TEST_F(CurrencyControlTest, CountsBeyond32BitsEndExactly) {
    CurrencyControl& control = Build();
    control.SetValueTo(4'000'000'000, 0.0f);
    // The target exceeds 32 bits and is odd. A float near 9 billion can only hold multiples of
    // 1024, so a count that ended on a float result would miss the last digits.
    control.SetValueTo(9'000'000'123, 0.5f);
    Step(2);
    EXPECT_EQ(Shown(), "9000000123");
    EXPECT_EQ(label->Value(), 9'000'000'123);
}

TEST_F(CurrencyControlTest, DestroyedLabelEndsItsCount) {
    CurrencyControl& control = Build();
    control.SetValueTo(1000, 1.0f);
    Step();
    // The count still has 0.75 s to go. From here the label is looked up only through the control,
    // because the fixture's own pointer keeps its old value.
    engine::Destroy(&label->gameObject());
    Step(5);
    EXPECT_EQ(control.ValueText(), nullptr);
    // The counter logs and leaves the missing label alone.
    engine::LogCapture log;
    // The capture begins after the label is gone, so the single error comes from this call.
    control.SetValueTo(5, 1.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(CurrencyControlTest, InitShowsTheCurrencyIconAndValueAtOnce) {
    // The definition below names the same path, so the icon must end up as this very sprite. Only
    // addresses are compared, which is why a sprite without a texture is enough.
    engine::Sprite& sprite = engine::Resources::Register<engine::Sprite>(
        "icons/bucks", std::make_unique<engine::Sprite>(nullptr, engine::Rect{0, 0, 64, 64}));
    const CurrencyDefinition& bucks =
        engine::Assets::Create<CurrencyDefinition>("Bucks", "icons/bucks");
    CurrencyControl& control = Build();
    // Leaves a count to 900 pending, so the test also shows that Init ends it: the text must still
    // be 120 after 1.25 s.
    control.SetValueTo(900, 1.0f);
    control.Init(bucks, 120);
    EXPECT_EQ(icon->sprite(), &sprite);
    EXPECT_EQ(Shown(), "120");
    EXPECT_EQ(control.Image(), icon);
    EXPECT_EQ(control.RectTransform(), control.gameObject().GetComponent<engine::RectTransform>());
    Step(5);
    EXPECT_EQ(Shown(), "120");
}

TEST_F(CurrencyControlTest, OnTopLiftsTheNestedCanvas) {
    CurrencyControl& control = Build();
    control.SetOnTop(true);
    EXPECT_EQ(nested->sortingOrder(), CurrencyControl::InitialOnTopSorting);
    control.SetOnTop(false);
    EXPECT_EQ(nested->sortingOrder(), CurrencyControl::InitialDefaultSorting);
    // Replaces the sorting order for the raised state; it is read after the next SetOnTop(true).
    control.SetOnTopSorting(300);
    control.SetOnTop(true);
    EXPECT_EQ(nested->sortingOrder(), 300);
}

}  // namespace
}  // namespace PlexaTools::UI::test
