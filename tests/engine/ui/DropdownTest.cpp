#include "engine/ui/Dropdown.h"

#include "engine/core/GameObject.h"
#include "engine/text/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

/// A dropdown 300x60 at the centre, with a caption and a template hanging below it: a list
/// whose item (a toggle with a label) is 300x50.
class DropdownTest : public test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Image& face = Make<Image>("Dropdown", {300, 60});
        dropdown = &face.gameObject().AddComponent<Dropdown>();
        caption = &Make<Text>("Label", *face.rectTransform(), {280, 50});
        dropdown->SetCaptionText(caption);

        RectTransform& shape = MakeRect("Template", *face.rectTransform(), {300, 200}, {0, -130});
        Image& item = Make<Image>("Item", shape, {300, 50}, {0, 75});
        item.gameObject().AddComponent<Toggle>();
        Make<Text>("Item Label", *item.rectTransform(), {280, 40});
        shape.gameObject().SetActive(false);
        dropdown->SetTemplate(&shape);

        dropdown->AddOptions({"Small", "Medium", "Large"});
        dropdown->onValueChanged.Subscribe([this](int value) { raised.push_back(value); });
    }

    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    std::vector<int> raised;
};

TEST_F(DropdownTest, TheValueStaysAmongTheOptionsAndRaisesOnAChange) {
    EXPECT_EQ(caption->text(), "Small");
    dropdown->SetValue(5);
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text(), "Large");
    dropdown->SetValue(2);
    dropdown->SetValueWithoutNotify(0);
    EXPECT_EQ(raised, std::vector<int>{2});
    EXPECT_EQ(caption->text(), "Small");
}

TEST_F(DropdownTest, ATapOpensTheListAndChoosingAnItemClosesIt) {
    Tap(ScreenCentre);
    ASSERT_TRUE(dropdown->IsExpanded());
    // The first item spans rows 880..930 just under the caption, each next one 50 lower.
    const Vector2 medium{540.0f, 855.0f};
    Tap(medium);

    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(raised, std::vector<int>{1});
    EXPECT_EQ(caption->text(), "Medium");
}

}  // namespace
}  // namespace engine
