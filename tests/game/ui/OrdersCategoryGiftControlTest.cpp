/*
 * Checks a control that shows a category's fill progress: its percentage label, its choice of gift
 * model, the animated fill with its completion effects, the confetti, and the texture the gift
 * view draws into. Make builds a canvas and hands it to the kit, which returns pointers to the
 * control and its parts. Tests that look at the gift set the category first, then set progress and
 * advance time in frames of 0.125 s. Timed effects are therefore checked a whole number of frames
 * before and after they are due.
 */
#include "game/ui/OrdersCategoryGiftControl.h"

#include "tests/game/ui/GiftKit.h"

#include "game/customers/CategoryNames.h"

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace screens_test {
namespace {

class OrdersCategoryGiftControlTest : public ScreenFixture {
protected:
    // The list is indexed by category value, and the fallback is used where the entry is null.
    // Each call creates another canvas, so table rows that share one engine still get separate
    // controls.
    GiftParts Make(const std::vector<Ui3dGiftView*>& gifts, Ui3dGiftView* fallback) {
        engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        return MakeGiftControl(canvas.transform(), gifts, fallback);
    }
};

TEST_F(OrdersCategoryGiftControlTest, LabelShowsTheTruncatedPercentage) {
    const GiftParts parts = Make({&MakeGiftTemplate("Gift")}, nullptr);
    parts.control->SetOrdersCategory(OrdersCategory::Burger);
    struct Case {
        float progress;
        const char* label;
        float viewProgress;
    };
    // The label truncates and has no upper cap, while the view's progress is capped at 1. So 0.999
    // reads 99% rather than 100%, and 1.5 reads 150% although Progress returns 1.0.
    const Case cases[] = {
        {0.5f, "50%", 0.5f}, {0.999f, "99%", 0.999f}, {0.0f, "0%", 0.0f}, {1.5f, "150%", 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        parts.control->SetProgress(c.progress);
        EXPECT_EQ(parts.label->Text()->text(), c.label);
        EXPECT_FLOAT_EQ(parts.control->Progress(), c.viewProgress);
    }
}

TEST_F(OrdersCategoryGiftControlTest, CategoryPicksItsTemplateTheLastOneOrTheDefault) {
    Ui3dGiftView& fallback = MakeGiftTemplate("Fallback");
    Ui3dGiftView& burger = MakeGiftTemplate("BurgerGift");
    Ui3dGiftView& last = MakeGiftTemplate("LastGift");
    // Values 0..4: burger at 2, nothing at 3, the last template at 4.
    const std::vector<Ui3dGiftView*> gifts{&burger, &burger, &burger, nullptr, &last};
    struct Case {
        OrdersCategory category;
        const char* expected;
        bool warns;
    };
    const Case cases[] = {{OrdersCategory::Burger, "BurgerGift", false},
                          {OrdersCategory::Juice, "Fallback", true},
                          {OrdersCategory::Brew, "LastGift", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        const GiftParts parts = Make(gifts, &fallback);
        engine::LogCapture capture;
        parts.control->SetOrdersCategory(c.category);
        Ui3dGiftView* gift = parts.control->Gift();
        ASSERT_NE(gift, nullptr);
        // A search with rfind limited to position 0 can only match at the start, so an instance
        // name that adds a suffix to the template's name still passes.
        EXPECT_EQ(gift->gameObject().name().rfind(c.expected, 0), 0u) << gift->gameObject().name();
        EXPECT_EQ(gift->transform().parent(), &parts.control->transform());
        const engine::RectTransform* rect = gift->rectTransform();
        // Anchors on the parent's opposite corners with zero offsets make the gift fill the
        // control's rect, whatever its size.
        EXPECT_EQ(rect->anchorMin(), (engine::Vector2{0.0f, 0.0f}));
        EXPECT_EQ(rect->anchorMax(), (engine::Vector2{1.0f, 1.0f}));
        EXPECT_EQ(rect->offsetMin(), (engine::Vector2{0.0f, 0.0f}));
        EXPECT_EQ(rect->offsetMax(), (engine::Vector2{0.0f, 0.0f}));
        if (c.warns) {
            // The count is asserted before index 0 is read. A null entry costs one log line, while
            // a found template logs nothing.
            ASSERT_EQ(capture.lines().size(), 1u);
            EXPECT_NE(capture.lines()[0].text.find("Failed to get gift view of 'Juice'"),
                      std::string::npos);
        } else {
            EXPECT_TRUE(capture.lines().empty());
        }
    }
}

TEST_F(OrdersCategoryGiftControlTest, CompletionEffectsRunOnlyForAFullTarget) {
    struct Case {
        const char* name;
        float target;
        bool completes;
    };
    const Case cases[] = {
        {"half", 0.5f, false}, {"exactly full", 1.0f, true}, {"past full", 1.3f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a new engine, so a spin or confetti left by the previous row cannot
        // satisfy this one. The parts must be made after the restart.
        Restart();
        const GiftParts parts = Make({&MakeGiftTemplate("Gift")}, nullptr);
        parts.control->SetOrdersCategory(OrdersCategory::Sweets);
        parts.control->SetProgress(0.0f);
        int done = 0;
        // The two times add up to 0.75 s. The callback must still be pending at that point and
        // must have run exactly once by 1.125 s, three frames later.
        parts.control->SetProgressWithAnimation(c.target, 0.25f, 0.5f, [&done] { ++done; });
        StepFor(0.75);
        EXPECT_EQ(done, 0);
        StepFor(0.375);
        EXPECT_EQ(done, 1);
        EXPECT_FLOAT_EQ(parts.control->Progress(), std::min(c.target, 1.0f));
        // The effects follow the fill, so they get another second. A target of 0.5 must leave the
        // model still, the name empty and both confetti systems idle.
        StepFor(1.0);
        EXPECT_EQ(parts.control->IsSpinning(), c.completes);
        EXPECT_EQ(parts.name->text(),
                  c.completes ? std::string(CategoryNames::GetFor(OrdersCategory::Sweets)) : "");
        EXPECT_EQ(parts.left->isPlaying() || parts.right->isPlaying(), c.completes);
    }
}

TEST_F(OrdersCategoryGiftControlTest, NamelessCategoryStillBlinksAndSpins) {
    const GiftParts parts = Make({&MakeGiftTemplate("Gift")}, &MakeGiftTemplate("Fallback"));
    engine::LogCapture capture;
    // This value has no settings name. The name text then stays empty, but the blink and the spin
    // must not depend on it.
    parts.control->SetOrdersCategory(static_cast<OrdersCategory>(40));
    EXPECT_TRUE(parts.control->SettingsName().empty());
    parts.control->SetProgress(0.2f);
    parts.control->SetProgressWithAnimation(1.0f, 0.0f, 0.25f, {});
    // The fill takes 0.25 s with no delay, so 0.375 s is one frame past its end.
    StepFor(0.375);
    // The blink is halfway up.
    EXPECT_GT(parts.control->Gift()->OverlayIntensity(), 0.0f);
    StepFor(1.0);
    EXPECT_TRUE(parts.control->IsSpinning());
    EXPECT_TRUE(parts.name->text().empty());
    EXPECT_FLOAT_EQ(parts.control->Gift()->OverlayIntensity(), 0.0f);
    engine::Transform* model = parts.control->Gift()->GiftObjectTransform();
    const float before = model->localEulerAngles().y;
    StepFor(Frame);
    // One frame at 90 degrees per second turns the model by 90 * 0.125 = 11.25 degrees.
    EXPECT_NEAR(model->localEulerAngles().y - before, 90.0f * Frame, 1e-3);
}

TEST_F(OrdersCategoryGiftControlTest, SecondConfettiBurstStartsFromTheFirstOnesEnd) {
    const GiftParts parts = Make({}, nullptr);
    // A start speed of 10 differs from the 2 that the burst ends on, which shows that the burst
    // itself changed it.
    parts.left->main().startSpeed = 10.0f;
    parts.confetti->Show();
    StepFor(1.25);
    EXPECT_FLOAT_EQ(parts.left->shape().rotation.z, -30.0f);
    EXPECT_FLOAT_EQ(parts.right->shape().rotation.z, 30.0f);
    EXPECT_FLOAT_EQ(parts.left->main().startSpeed.constant(), 2.0f);
    // The second burst must not go back to the speed of 10 or to the first rotation: half a second
    // in, both values are still where the first one left them.
    parts.confetti->Show();
    StepFor(0.5);
    EXPECT_FLOAT_EQ(parts.left->shape().rotation.z, -30.0f);
    EXPECT_FLOAT_EQ(parts.left->main().startSpeed.constant(), 2.0f);
}

TEST_F(OrdersCategoryGiftControlTest, GiftViewOwnsItsTextureWhileEnabled) {
    const GiftParts parts = Make({&MakeGiftTemplate("Gift")}, nullptr);
    parts.control->SetOrdersCategory(OrdersCategory::Burger);
    Ui3dGiftView& view = *parts.control->Gift();
    engine::RenderTexture* texture = view.RenderTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->descriptor().width, 512);
    EXPECT_EQ(texture->depth(), 16);
    EXPECT_EQ(texture->antiAliasing(), 2);
    EXPECT_EQ(view.texture(), texture);
    view.SetTopBound(0.8f);
    view.SetBottomBound(0.2f);
    // Progress runs between the two bounds. Halfway from 0.2 to 0.8 is 0.2 + 0.6 * 0.5 = 0.5, the
    // fill value expected in the material.
    view.SetProgress(0.5f);
    engine::Material* material = view.GetModifiedMaterial(view.material());
    ASSERT_NE(material, nullptr);
    EXPECT_NE(material, view.material());
    EXPECT_FLOAT_EQ(material->GetFloat("_FillProgress"), 0.5f);
    EXPECT_EQ(material->GetColor("OverlayColor"), engine::Color::white());

    // A Ref reads as null once its object is destroyed, so it can be queried after the view is
    // disabled, when the raw pointer would dangle. It has to be taken while the material still
    // exists.
    const engine::Ref<engine::Material> instance(material);
    view.SetEnabled(false);
    EXPECT_EQ(view.texture(), nullptr);
    EXPECT_EQ(view.RenderTexture(), nullptr);
    EXPECT_EQ(instance.get(), nullptr);
}

}  // namespace
}  // namespace screens_test
