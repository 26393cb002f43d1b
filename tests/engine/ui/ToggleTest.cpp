/*
 * Checks when a toggle changes its value, when it tells its subscribers, and that its check mark's
 * alpha follows the value. SetUp puts the Toggle on a background image with the mark as a child,
 * and logs each raised value in a list that the tests compare with the exact sequence they expect.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestKit.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

class ToggleTest : public test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Image& background = Make<Image>("Toggle", {200, 100});
        toggle = &background.gameObject().AddComponent<Toggle>();
        mark = &Make<Image>("Checkmark", *background.rectTransform(), {50, 50});
        // The mark covers the tapped centre, so it is taken out of raycasts and the background
        // with the Toggle gets the hit.
        mark->SetRaycastTarget(false);
        toggle->SetGraphic(mark);
        toggle->onValueChanged.Subscribe([this](bool isOn) { raised.push_back(isOn); });
    }

    Toggle* toggle = nullptr;
    Image* mark = nullptr;
    std::vector<bool> raised;
};

TEST_F(ToggleTest, ValueEventsComeOnlyOnAChange) {
    ASSERT_TRUE(toggle->isOn());
    toggle->SetIsOn(true);
    EXPECT_TRUE(raised.empty());

    toggle->SetIsOn(false);
    EXPECT_EQ(raised, std::vector<bool>{false});
    EXPECT_FLOAT_EQ(mark->rendererAlpha(), 0.0f);

    // Value and mark change here, but the log must stay as it was.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(raised, std::vector<bool>{false});
    EXPECT_FLOAT_EQ(mark->rendererAlpha(), 1.0f);
}

TEST_F(ToggleTest, AClickFlipsItOnlyWhileInteractable) {
    Tap(ScreenCentre);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(raised, std::vector<bool>{false});

    toggle->SetInteractable(false);
    Tap(ScreenCentre);
    EXPECT_FALSE(toggle->isOn());
    // Still one entry, from the first tap: the refused tap raised nothing.
    EXPECT_EQ(raised.size(), 1u);

    toggle->SetInteractable(true);
    Tap(ScreenCentre);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
    EXPECT_EQ(toggle->colors().normalColor, Color::white());
}

}  // namespace
}  // namespace engine
