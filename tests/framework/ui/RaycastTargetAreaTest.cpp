/*
 * Checks that an invisible area catches taps meant for a button behind it. Each tap goes through
 * injected input, the event system and the canvas raycaster, so the click count tells which
 * graphic was hit. The button and the area are equal squares under one canvas, centred on the
 * tapped point.
 */
#include "framework/ui/RaycastTargetArea.h"

#include "tests/framework/FrameworkFixture.h"

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace PlexaTools::UI {
namespace {

using engine::GameObject;

// The default 1080 x 1920 screen; an overlay canvas without a scaler is one unit a pixel.
constexpr engine::Vector2 ScreenCentre{540.0f, 960.0f};

class RaycastTargetAreaTest : public test::FrameworkFixture {
protected:
    // The base fixture goes first, because the objects created here need a running engine.
    void SetUp() override {
        test::FrameworkFixture::SetUp();
        GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        GameObject& canvasObject = *GameObject::Create("Canvas");
        canvasObject.AddComponent<engine::Canvas>();
        canvasObject.AddComponent<engine::GraphicRaycaster>();
        canvas = &canvasObject.transform();
    }

    // The parent is set without keeping the world position, so the rect lands at the canvas
    // centre, where Tap() presses.
    engine::RectTransform& MakeRect(const char* name) const {
        GameObject& go = *GameObject::Create(name);
        go.transform().SetParent(canvas, false);
        auto& rect = go.AddComponent<engine::RectTransform>();
        rect.SetSizeDelta({300.0f, 300.0f});
        return rect;
    }

    // Press and release fall in separate frames, so the event system sees each of them.
    static void Tap() {
        engine::InputInjector::Down(0, ScreenCentre);
        engine::Engine::Step(0.1);
        engine::InputInjector::Up(0);
        engine::Engine::Step(0.1);
    }

    engine::Transform* canvas = nullptr;
};

TEST_F(RaycastTargetAreaTest, BlocksTheButtonBehindWhileDrawingNothing) {
    engine::RectTransform& buttonRect = MakeRect("Button");
    buttonRect.gameObject().AddComponent<engine::Image>();
    auto& button = buttonRect.gameObject().AddComponent<engine::Button>();
    int clicks = 0;
    button.onClick.Subscribe([&] { ++clicks; });
    Tap();
    ASSERT_EQ(clicks, 1);

    // Later siblings are on top.
    auto& area = MakeRect("Blocker").gameObject().AddComponent<RaycastTargetArea>();
    // An opaque colour makes sure that the empty mesh comes from the area itself and not from a
    // transparent tint.
    area.SetColor(engine::Color::red());
    Tap();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(area.mesh().currentVertCount(), 0);
    EXPECT_EQ(area.materialForRendering(), area.material());

    // With the raycast target off, the tap passes through to the button again, although the area
    // still lies on top.
    area.SetRaycastTarget(false);
    Tap();
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace PlexaTools::UI
