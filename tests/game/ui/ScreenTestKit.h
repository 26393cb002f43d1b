#pragma once

// Shared by the screen tests: a fresh engine with preferences in a temporary folder, game
// settings made from JSON, a UI camera, and screens built in code under their scene names.

#include "tests/framework/FrameworkFixture.h"

#include "game/flow/GameSettings.h"

#include "framework/app/IBackButtonPressedEventArgs.h"
#include "framework/ui/PlexaButton.h"
#include "framework/ui/UiCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/PointerEventData.h"
#include "engine/json/Json.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/services/Sdk.h"
#include "engine/services/SdkSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace screens_test {

// Eighths of a second keep scaled and real clocks exact in binary.
constexpr double Frame = 0.125;

/// A back-key press as the back-key stack hands it to a handler.
class BackPress : public PlexaTools::IBackButtonPressedEventArgs {
public:
    PlexaTools::BackButtonPressedEventResult Result() const override {
        return result.value_or(PlexaTools::BackButtonPressedEventResult::None);
    }
    void SetResult(PlexaTools::BackButtonPressedEventResult value) override { result = value; }
    std::optional<PlexaTools::BackButtonPressedEventResult> result;
};

class ScreenFixture : public PlexaTools::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        Prepare("{}");
    }

    // A new launch with these settings, for one row of a table.
    void Restart(const std::string& remoteSettings = "{}") {
        Relaunch();
        Prepare(remoteSettings);
    }

    // The screen scenes the suite builds, registered again on every launch.
    virtual void RegisterScenes() {}

    // Settings made of remote-configurable fields, in place of the shipped asset.
    static void InstallSettings(const std::string& remote) {
        auto made = std::make_unique<GameSettings>();
        ASSERT_TRUE(engine::Json::Populate(*made, remote, engine::Json::Mode::Remote).ok());
        engine::Resources::Register<GameSettings>("GameSettings", std::move(made));
    }

    void Prepare(const std::string& remoteSettings) {
        InstallSettings(remoteSettings);
        const engine::Ref<engine::GameObject> cameraObject = engine::GameObject::Create("UiCamera");
        cameraObject->AddComponent<engine::Camera>();
        cameraObject->AddComponent<PlexaTools::UiCamera>();
        RegisterScenes();
    }

    // Ready at the next frame; adverts play for one real second.
    static void StartSdk(engine::RewardedOutcome outcome) {
        engine::SdkSettings settings;
        settings.readyDelay = 0.0;
        settings.rewardedOutcome = outcome;
        engine::Sdk::Init(settings);
    }

    static void StepFor(double seconds) {
        const int frames = static_cast<int>(std::lround(seconds / Frame));
        for (int i = 0; i < frames; ++i) {
            engine::Engine::Step(Frame);
        }
    }

    // A click as the event system delivers it to the button's object.
    static void Click(const engine::Component* button) {
        ASSERT_NE(button, nullptr);
        engine::PointerEventData data;
        engine::ExecuteEvents::Execute<engine::IPointerClickHandler>(
            engine::Ref<engine::GameObject>(&button->gameObject()), data);
    }
};

// A child rect under `parent`.
inline engine::GameObject& MakeChild(const std::string& name, engine::Transform& parent) {
    engine::GameObject& go = *engine::GameObject::Create(name);
    go.transform().SetParent(&parent, false);
    go.AddComponent<engine::RectTransform>();
    return go;
}

// A framework button with its canvas group, as the editor makes one.
inline PlexaTools::UI::PlexaButton& MakeButton(const std::string& name, engine::Transform& parent) {
    engine::GameObject& go = MakeChild(name, parent);
    engine::CanvasGroup& group = go.AddComponent<engine::CanvasGroup>();
    PlexaTools::UI::PlexaButton& button = go.AddComponent<PlexaTools::UI::PlexaButton>();
    button.SetGroup(&group);
    return button;
}

inline engine::Text& MakeText(const std::string& name, engine::Transform& parent) {
    return MakeChild(name, parent).AddComponent<engine::Text>();
}

// The root every screen scene has: canvas, raycaster and the root group, then the screen.
template <class T>
T& MakeScreenRoot(const std::string& name) {
    engine::GameObject& root = *engine::GameObject::Create(name);
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::GraphicRaycaster>();
    engine::CanvasGroup& group = root.AddComponent<engine::CanvasGroup>();
    T& screen = root.AddComponent<T>();
    screen.SetRootGroup(&group);
    return screen;
}

inline bool Active(const engine::Component* component) {
    return component != nullptr && component->gameObject().activeSelf();
}

}  // namespace screens_test
