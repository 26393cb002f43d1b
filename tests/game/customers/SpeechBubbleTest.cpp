/*
 * Checks how a speech bubble pops in, shrinks away and calls back, and how text and icon bubbles
 * fill in their content. The fixture builds an inactive text bubble whose child group carries the
 * animated scale. Show activates the object and grows the group, Hide shrinks it and then
 * deactivates the object. Callbacks made by Note add a word to a shared list, so a test can check
 * both that they ran and in which order.
 */
#include "game/customers/SpeechBubble.h"

#include "tests/game/customers/MenuComposerTestKit.h"

#include "game/customers/IconSpeechBubble.h"
#include "game/customers/TextSpeechBubble.h"
#include "game/items/ItemSpriteOption.h"
#include "game/items/UiItemPlacement.h"

#include "engine/core/Color.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A hidden text bubble whose animated root is a child group, as the HUD authors it.
class SpeechBubbleTest : public menu_test::MenuFixture {
protected:
    // An eighth of a second is exact in binary, so adding up frames brings no rounding drift to
    // the timed checks.
    static constexpr double Frame = 0.125;

    void SetUp() override {
        MenuFixture::SetUp();
        object_ = &*engine::GameObject::Create("Bubble");
        // Show plays its pop-in only on an inactive bubble, so the fixture starts from that state.
        object_->SetActive(false);
        bubble_ = &object_->AddComponent<TextSpeechBubble>();
        engine::GameObject& root = Child("Root", *object_);
        group_ = &root.AddComponent<engine::CanvasGroup>();
        background_ = &Child("Background", root).AddComponent<engine::Image>();
        pointer_ = &Child("Pointer", root).AddComponent<engine::Image>();
        text_ = &Child("Text", root).AddComponent<engine::Text>();
        bubble_->SetParts(group_, background_, pointer_);
        bubble_->SetTextLabel(text_);
    }

    static engine::GameObject& Child(const std::string& name, engine::GameObject& parent) {
        engine::GameObject& child = *engine::GameObject::Create(name);
        child.transform().SetParent(&parent.transform(), false);
        return child;
    }

    // The tests scale the group evenly on all axes, so x stands for the whole scale.
    float Scale() const { return group_->transform().localScale().x; }
    SpeechBubble::Callback Note(const std::string& what) {
        // The text is copied but the fixture is held by pointer, so the callback may run only
        // while the test is alive.
        return [this, what] { calls_.push_back(what); };
    }
    static void Run(double seconds) {
        // Steps whole frames until the time is covered: 0.875 s takes 7 frames, and 0.3 s would
        // take 3, or 0.375 s. The small margin prevents an extra frame when the sum lands just
        // under the target.
        for (double t = 0.0; t < seconds - 1e-9; t += Frame) {
            engine::Engine::Step(Frame);
        }
    }

    engine::GameObject* object_ = nullptr;
    TextSpeechBubble* bubble_ = nullptr;
    engine::CanvasGroup* group_ = nullptr;
    engine::Image* background_ = nullptr;
    engine::Image* pointer_ = nullptr;
    engine::Text* text_ = nullptr;
    std::vector<std::string> calls_;
};

TEST_F(SpeechBubbleTest, ShowPopsInAfterItsDelayThenCallsBack) {
    // An odd leftover scale shows that Show resets the group before its delay starts.
    group_->transform().SetLocalScale(engine::Vector3{0.3f, 0.3f, 0.3f});
    bubble_->Show(1.0f, Note("shown"));

    EXPECT_TRUE(object_->activeSelf());
    EXPECT_FLOAT_EQ(Scale(), SpeechBubble::BounceMinScale);
    // Still inside the delay of 1 s, so the scale must not have moved.
    Run(0.875);
    EXPECT_FLOAT_EQ(Scale(), SpeechBubble::BounceMinScale);
    // Up to 1.3 by 1.3 s, back to 1 by 1.6 s.
    Run(0.5);
    EXPECT_GT(Scale(), 1.0f);
    EXPECT_TRUE(calls_.empty());
    // This reaches 1.625 s, just past the delay of 1 s plus the default duration of 0.6 s.
    Run(0.25);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(calls_, std::vector<std::string>{"shown"});
}

TEST_F(SpeechBubbleTest, ShowOnAShownBubbleOnlyCallsBack) {
    object_->SetActive(true);
    // A running pop-in would move the scale away from 0.5, so finding it unchanged a second later
    // proves that none was started.
    group_->transform().SetLocalScale(engine::Vector3{0.5f, 0.5f, 0.5f});
    bubble_->Show(0.0f, Note("shown"));

    EXPECT_EQ(calls_, std::vector<std::string>{"shown"});
    Run(1.0);
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    bubble_->Show(0.0f);
    EXPECT_EQ(calls_.size(), 1u);
}

TEST_F(SpeechBubbleTest, HideShrinksAfterItsDelayDeactivatesThenCallsBack) {
    bubble_->SetHideDuration(0.5f);
    bubble_->Show(0.0f);
    Run(1.0);
    // The delay of 0.25 s and the duration of 0.5 s end at 0.75 s, so the three runs stop at the
    // end of the delay, halfway through the shrinking and at its end.
    bubble_->Hide(0.25f, Note("hidden"));

    Run(0.25);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    Run(0.25);
    EXPECT_TRUE(object_->activeSelf());
    EXPECT_TRUE(calls_.empty());
    Run(0.25);
    EXPECT_FALSE(object_->activeSelf());
    EXPECT_FLOAT_EQ(Scale(), SpeechBubble::HiddenScale);
    EXPECT_EQ(calls_, std::vector<std::string>{"hidden"});
}

TEST_F(SpeechBubbleTest, HideOnAHiddenBubbleCallsBackInTheSameCall) {
    // No frame is stepped before the check, so the callback has to come from inside Hide.
    bubble_->Hide(0.0f, Note("hidden"));
    EXPECT_EQ(calls_, std::vector<std::string>{"hidden"});
    EXPECT_FALSE(object_->activeSelf());
    // Without a callback the call must simply get through, even with a delay.
    bubble_->Hide(1.0f);
}

TEST_F(SpeechBubbleTest, ShowDuringAHideCallsBackAndTheHideStillEnds) {
    bubble_->Show(0.0f);
    Run(1.0);
    bubble_->Hide(0.0f, Note("hidden"));
    engine::Engine::Step(Frame);
    // The object is still active one frame into the hide, so Show treats the bubble as shown: it
    // calls back at once and leaves the hide running.
    bubble_->Show(0.0f, Note("shown"));

    EXPECT_EQ(calls_, std::vector<std::string>{"shown"});
    EXPECT_TRUE(object_->activeSelf());
    Run(0.25);
    EXPECT_FALSE(object_->activeSelf());
    EXPECT_EQ(calls_, (std::vector<std::string>{"shown", "hidden"}));
}

TEST_F(SpeechBubbleTest, RefreshByHidingAndShowingFromTheHideCallback) {
    bubble_->Show(0.0f);
    Run(1.0);
    // The hide callback runs after the object was deactivated. That is why Show inside it starts a
    // real pop-in instead of only calling back.
    bubble_->Hide(0.0f, [this] {
        bubble_->Init("Second");
        bubble_->Show(0.0f, Note("shown again"));
    });
    Run(0.25);
    EXPECT_TRUE(object_->activeSelf());
    EXPECT_EQ(text_->text(), "Second");
    // Five frames make 0.625 s, just past the default show duration of 0.6 s.
    Run(0.625);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(calls_, std::vector<std::string>{"shown again"});
}

TEST_F(SpeechBubbleTest, DestroyedBubbleStopsItsTweensAndNeverCallsBack) {
    bubble_->Show(0.0f, Note("shown"));
    engine::Engine::Step(Frame);
    // Destroyed one frame into the pop-in, while its callback is still pending.
    engine::Destroy(object_);
    Run(1.0);
    EXPECT_TRUE(calls_.empty());
}

TEST_F(SpeechBubbleTest, KillAllTweensFreezesTheBubbleWhereItIs) {
    bubble_->Show(0.0f, Note("shown"));
    engine::Engine::Step(Frame);
    // Taken in the middle of the animation, so a tween that survived would move the scale on from
    // this value.
    const float frozen = Scale();
    bubble_->KillAllTweens();
    Run(1.0);
    EXPECT_FLOAT_EQ(Scale(), frozen);
    EXPECT_TRUE(calls_.empty());
}

TEST_F(SpeechBubbleTest, TextInitSetsTextAndTintsBackgroundAndPointer) {
    bubble_->Init("Hello");
    EXPECT_EQ(text_->text(), "Hello");

    // The first colour goes to the text, the second to both the background and the pointer.
    bubble_->Init("Boo", engine::Color::red(), engine::Color::green());
    EXPECT_EQ(text_->text(), "Boo");
    EXPECT_EQ(text_->color(), engine::Color::red());
    EXPECT_EQ(background_->color(), engine::Color::green());
    EXPECT_EQ(pointer_->color(), engine::Color::green());
    EXPECT_EQ(bubble_->BackgroundColor(), engine::Color::green());
}

TEST_F(SpeechBubbleTest, DurationsStartAtTheirDefaults) {
    EXPECT_FLOAT_EQ(bubble_->ShowDuration(), SpeechBubble::DefaultShowDuration);
    EXPECT_FLOAT_EQ(bubble_->HideDuration(), SpeechBubble::DefaultHideDuration);
    // The timed tests count frames from these numbers, so changing a default means reworking their
    // waits too.
    EXPECT_FLOAT_EQ(SpeechBubble::DefaultShowDuration, 0.6f);
    EXPECT_FLOAT_EQ(SpeechBubble::DefaultHideDuration, 0.25f);
}

TEST_F(SpeechBubbleTest, IconBubbleDrawsTheItemThroughItsPlacement) {
    Item& apple = Add("Apple", ItemCategory::Fruits);
    // The catalogue's cache is built after the item is added and before Init asks for its icon.
    Build();
    engine::GameObject& iconObject = *engine::GameObject::Create("IconBubble");
    IconSpeechBubble& icon = iconObject.AddComponent<IconSpeechBubble>();
    engine::GameObject& optionObject = Child("Option", iconObject);
    ItemSpriteOption& option = optionObject.AddComponent<ItemSpriteOption>();
    UiItemPlacement& placement = Child("Placement", optionObject).AddComponent<UiItemPlacement>();
    engine::Image& flat = Child("Icon", optionObject).AddComponent<engine::Image>();
    option.SetParts(&placement, &flat, nullptr, {});
    icon.SetIconPlacement(&option);

    // No flat icon in the catalogue: the live 3D copy stands in either way.
    for (bool force3D : {false, true}) {
        SCOPED_TRACE(force3D);
        icon.Init(apple, force3D);
        // Placement and flat image exclude each other: the active placement shows the 3D copy
        // while the image stays disabled.
        EXPECT_TRUE(placement.gameObject().activeSelf());
        EXPECT_FALSE(flat.enabled());
    }
}

}  // namespace
