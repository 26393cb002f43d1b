/*
 * Checks when a press on a button counts as a click. Pointer input is injected at screen positions
 * and processed frame by frame, and a subscriber to onClick counts the results. The button sits on
 * an Image, which gives the pointer something to hit.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/engine/input/PointerTestKit.h"
#include "tests/engine/ui/UiTestKit.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

class ButtonTest : public test::UiFixture {};

struct ClickCase {
    const char* name;
    bool interactable;
    bool enabled;
    bool groupInteractable;
    int clicks;
};

TEST_F(ButtonTest, ClicksNeedTheButtonAndItsGroupsInteractable) {
    const ClickCase cases[] = {
        {"interactable", true, true, true, 1},
        {"not interactable", false, true, true, 0},
        {"under a non-interactable group", true, true, false, 0},
        {"disabled", true, false, true, 0},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& panel = MakeRect("Panel", {400, 400});
        // The group sits on the parent, so the third row shows that a group above the button can
        // refuse the click.
        panel.gameObject().AddComponent<CanvasGroup>().SetInteractable(c.groupInteractable);
        Image& face = Make<Image>("Button", panel, {200, 100});
        Button& button = face.gameObject().AddComponent<Button>();
        button.SetInteractable(c.interactable);
        button.SetEnabled(c.enabled);
        test::EventLog log;
        face.gameObject().AddComponent<test::EventRecorder>(log, "sound");
        int clicks = 0;
        button.onClick.Subscribe([&] { ++clicks; });

        Tap(ScreenCentre);

        EXPECT_EQ(clicks, c.clicks);
        // The press sound hears the press whatever the button allows.
        EXPECT_EQ(log, (test::EventLog{"sound.enter", "sound.down", "sound.up", "sound.click",
                                       "sound.exit"}));
        // The next row puts its button at the same spot, so the old one has to be gone first.
        // Destruction takes effect during the frame, and it also removes the recorder before the
        // log it refers to goes out of scope.
        Destroy(&panel.gameObject());
        Frame();
    }
}

TEST_F(ButtonTest, ADragOffTheButtonIsNoClick) {
    Button& button = Make<Image>("Button", {200, 100}).gameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.Subscribe([&] { ++clicks; });

    InputInjector::Down(0, ScreenCentre);
    Frame();
    // The button spans rows 910 to 1010, so row 1400 lies well outside it when the pointer is
    // released.
    InputInjector::Move(0, {540.0f, 1400.0f});
    Frame();
    InputInjector::Up(0);
    Frame();

    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace engine
