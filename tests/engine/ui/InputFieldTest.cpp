/*
 * Drives an InputField with taps and injected text and checks its text, its events and the event
 * system's selection. SetUp builds a box with the field, its label and its placeholder, and
 * records both events in vectors that the tests compare. Injected text is checked after a Frame(),
 * and reaches the field only once a Tap() on the box has selected it.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputInjector.h"
#include "engine/text/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class InputFieldTest : public test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Image& box = Make<Image>("Name field", {400, 80});
        field = &box.gameObject().AddComponent<InputField>();
        label = &Make<Text>("Text", *box.rectTransform(), {380, 60});
        label->SetFont(&Font::CreateFixedMetric(24, 28, 12));
        hint = &Make<Text>("Placeholder", *box.rectTransform(), {380, 60});
        field->SetTextComponent(label);
        field->SetPlaceholder(hint);
        field->onValueChanged.Subscribe(
            [this](const std::string& text) { changes.push_back(text); });
        field->onEndEdit.Subscribe([this](const std::string& text) { ends.push_back(text); });
    }

    InputField* field = nullptr;
    Text* label = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, ItTakesInjectedTextOnlyWhileSelected) {
    InputInjector::Text("ignored");
    Frame();
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(hint->enabled());

    Tap(ScreenCentre);
    ASSERT_EQ(eventSystem->currentSelectedGameObject(), &field->gameObject());
    EXPECT_TRUE(field->isFocused());
    InputInjector::Text("Zoë");
    Frame();
    // A backspace removes a whole character, not a byte: Zoë, Zoëy, Zoë, Zo, Zo!. All of it lands
    // in one frame and raises one change.
    InputInjector::Text("y\b\b!");
    Frame();

    EXPECT_EQ(field->text(), "Zo!");
    EXPECT_EQ(changes, (std::vector<std::string>{"Zoë", "Zo!"}));
    EXPECT_EQ(label->text(), "Zo!");
    EXPECT_FALSE(hint->enabled());
    EXPECT_TRUE(ends.empty());
}

TEST_F(InputFieldTest, SubmitEndsTheEditAndDropsTheSelection) {
    Tap(ScreenCentre);
    InputInjector::Text("Ann");
    InputInjector::Submit();
    // Injected in the same frame but behind the submit, so the field has already let go when it
    // arrives.
    InputInjector::Text("late");
    Frame();

    EXPECT_EQ(field->text(), "Ann");
    EXPECT_EQ(ends, std::vector<std::string>{"Ann"});
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr);
    EXPECT_FALSE(field->isFocused());
    InputInjector::Text("more");
    Frame();
    EXPECT_EQ(field->text(), "Ann");
}

TEST_F(InputFieldTest, TheLimitAndTheQuietSetterHold) {
    field->SetCharacterLimit(3);
    field->SetText("abcdef");
    EXPECT_EQ(field->text(), "abc");
    // The limit counts characters: these three accented letters take six bytes in UTF-8 and still
    // all fit.
    field->SetTextWithoutNotify("éèà!");
    EXPECT_EQ(field->text(), "éèà");
    // The one notice carries the text as cut, and the quiet setter adds none.
    EXPECT_EQ(changes, std::vector<std::string>{"abc"});

    field->SetInteractable(false);
    Tap(ScreenCentre);
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr);
}

}  // namespace
}  // namespace engine
