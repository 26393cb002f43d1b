#pragma once

// Shared by the UI tests: a fresh engine with a screen-pixel overlay canvas, UI objects made in
// one call, and taps through the injected touch path.

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::test {

/// A fresh engine with an event system and an overlay canvas over the default 1080x1920 screen:
/// with no scaler one canvas unit is one pixel, and the canvas centre is pixel (540, 960).
class UiFixture : public EngineFixture {
protected:
    static constexpr double FrameSeconds = 0.1;
    static constexpr Vector2 ScreenCentre{540.0f, 960.0f};

    void SetUp() override {
        EngineFixture::SetUp();
        eventSystem = &GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        canvas = &MakeCanvas("Canvas");
    }

    static void Frame() { Engine::Step(FrameSeconds); }

    // A root canvas with a graphic raycaster.
    static Canvas& MakeCanvas(const std::string& name) {
        const Ref<GameObject> go = GameObject::Create(name);
        Canvas& made = go->AddComponent<Canvas>();
        go->AddComponent<GraphicRaycaster>();
        return made;
    }

    // A child with a rect transform of `size`, centred on its parent's centre plus `offset`.
    static RectTransform& MakeRect(const std::string& name, Transform& parent,
                                   Vector2 size = {100.0f, 100.0f}, Vector2 offset = {}) {
        const Ref<GameObject> go = GameObject::Create(name);
        go->transform().SetParent(&parent, false);
        RectTransform& rect = go->AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(offset);
        return rect;
    }

    RectTransform& MakeRect(const std::string& name, Vector2 size = {100.0f, 100.0f},
                            Vector2 offset = {}) {
        return MakeRect(name, canvas->transform(), size, offset);
    }

    // A graphic of type T on a new rect under `parent`.
    template <class T>
    static T& Make(const std::string& name, Transform& parent, Vector2 size = {100.0f, 100.0f},
                   Vector2 offset = {}) {
        return MakeRect(name, parent, size, offset).gameObject().template AddComponent<T>();
    }

    template <class T>
    T& Make(const std::string& name, Vector2 size = {100.0f, 100.0f}, Vector2 offset = {}) {
        return Make<T>(name, canvas->transform(), size, offset);
    }

    // Down, then up a frame later, at one screen point: two frames.
    static void Tap(Vector2 at) {
        InputInjector::Down(0, at);
        Frame();
        InputInjector::Up(0);
        Frame();
    }

    // The rect as its parent sees it: the local position plus the rect, in parent units.
    static Rect InParent(const RectTransform& rect) {
        const Rect own = rect.rect();
        const Vector3 local = rect.localPosition();
        return {local.x + own.x, local.y + own.y, own.width, own.height};
    }

    EventSystem* eventSystem = nullptr;
    Canvas* canvas = nullptr;
};

inline ::testing::AssertionResult Near(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
    if (Vector2::Distance(actual, expected) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not ("
                                         << expected.x << ", " << expected.y << ")";
}

inline ::testing::AssertionResult Near(const Rect& actual, const Rect& expected,
                                       float tolerance = 1e-3f) {
    const bool close = Vector2::Distance(actual.position(), expected.position()) <= tolerance &&
                       Vector2::Distance(actual.size(), expected.size()) <= tolerance;
    if (close) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.width << ", " << actual.height
           << ") is not (" << expected.x << ", " << expected.y << ", " << expected.width << ", "
           << expected.height << ")";
}

}  // namespace engine::test
