#pragma once

// Shared by the UI content tests: the authored HUD loaded in a host scene as the play scene
// builds it, with an event system, and taps on authored buttons found by name, pushed through
// the injected touch path at the button's place on screen.

#include "tests/game/items/ItemTestKit.h"

#include "content/ui/UiContent.h"

#include "game/flow/GameSettings.h"

#include "framework/ui/UiCamera.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputInjector.h"
#include "engine/json/Json.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/services/Sdk.h"
#include "engine/services/SdkSettings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace ui_content_test {

// Eighths of a second keep scaled and real clocks exact in binary.
constexpr double Tick = 0.125;
constexpr const char* HostScene = "HudHost";

// The first object of that name in `root`'s hierarchy, inactive ones included.
inline engine::GameObject* FindIn(engine::Transform& root, const std::string& name) {
    if (root.gameObject().name() == name) {
        return &root.gameObject();
    }
    for (int i = 0; i < root.childCount(); ++i) {
        if (engine::GameObject* found = FindIn(*root.GetChild(i), name)) {
            return found;
        }
    }
    return nullptr;
}

// The first object of that name in any loaded scene.
inline engine::GameObject* Find(const std::string& name) {
    for (int i = 0; i < engine::Scenes::count(); ++i) {
        for (engine::GameObject* root : engine::Scenes::GetAt(i)->RootObjects()) {
            if (engine::GameObject* found = FindIn(root->transform(), name)) {
                return found;
            }
        }
    }
    return nullptr;
}

class UiContentFixture : public vendel::items_test::ItemFixture {
protected:
    void SetUp() override {
        ItemFixture::SetUp();
        Prepare("{}");
    }

    void TearDown() override {
        engine::TemplateRegistry::Clear();
        ItemFixture::TearDown();
    }

    // A new launch with these remote settings, for one row of a table.
    void Restart(const std::string& remoteSettings = "{}") {
        Relaunch();
        Prepare(remoteSettings);
    }

    static void StepFor(double seconds) {
        const int frames = static_cast<int>(std::lround(seconds / Tick));
        for (int i = 0; i < frames; ++i) {
            engine::Engine::Step(Tick);
        }
    }

    // Ready at the next frame; adverts play for one real second.
    static void StartSdk(engine::RewardedOutcome outcome) {
        engine::SdkSettings settings;
        settings.readyDelay = 0.0;
        settings.rewardedOutcome = outcome;
        engine::Sdk::Init(settings);
    }

    // Where the centre of the named object's rectangle shows on screen, through the UI camera.
    static engine::Vector2 ScreenPointOf(const std::string& name) {
        engine::GameObject* go = Find(name);
        EXPECT_NE(go, nullptr) << name;
        const auto* rect = go != nullptr ? go->GetComponent<engine::RectTransform>() : nullptr;
        if (rect == nullptr) {
            ADD_FAILURE() << name << " has no rectangle";
            return {-1.0f, -1.0f};
        }
        const auto corners = rect->GetWorldCorners();
        const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        const PlexaTools::UiCamera* uiCamera = PlexaTools::UiCamera::Instance();
        return engine::RectTransformUtility::WorldToScreenPoint(
            uiCamera != nullptr ? uiCamera->Camera() : nullptr, centre);
    }

    // A finger down and up on the named object: two frames.
    static void Tap(const std::string& name) {
        const engine::Vector2 point = ScreenPointOf(name);
        engine::InputInjector::Down(0, point);
        engine::Engine::Step(Tick);
        engine::InputInjector::Up(0);
        engine::Engine::Step(Tick);
    }

    engine::Scene* hostScene = nullptr;

private:
    static void BuildHost(engine::Scene& scene) { content::BuildHud(scene); }

    void Prepare(const std::string& remoteSettings) {
        // Template builders outlive the engine; each launch registers the content again.
        engine::TemplateRegistry::Clear();
        auto settings = std::make_unique<GameSettings>();
        ASSERT_TRUE(
            engine::Json::Populate(*settings, remoteSettings, engine::Json::Mode::Remote).ok());
        engine::Resources::Register<GameSettings>("GameSettings", std::move(settings));
        content::RegisterUiContent();
        engine::SceneRegistry::Register(HostScene, &BuildHost);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        hostScene = nullptr;
        engine::Scenes::LoadAdditive(HostScene,
                                     [this](engine::Scene* scene) { hostScene = scene; });
        engine::Engine::Step(Tick);
        ASSERT_NE(hostScene, nullptr);
    }
};

}  // namespace ui_content_test
