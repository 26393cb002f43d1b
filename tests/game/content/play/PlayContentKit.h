#pragma once

// Shared by the play content tests: the game's registered content on a fresh engine, the play
// scene loaded the way the program loads it, and frames on the simulated clock.

#include "content/Content.h"
#include "content/play/PlayContent.h"

#include "game/levels/LevelTypes.h"

#include "tests/framework/FrameworkFixture.h"

#include "engine/anim/AnimatorControllerRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TemplateRegistry.h"

#include <functional>
#include <string>

namespace play_test {

// Twentieth-second frames: every clip length and wait of the content is a whole number of them.
constexpr double Frame = 0.05;

class PlayContentFixture : public PlexaTools::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        content::RegisterAll();
        // As the program does: the level types name the tables, anchors and composers.
        RegisterLevelTypes();
    }

    // The registries outlive the engine; the next test registers its own.
    void TearDown() override {
        FrameworkFixture::TearDown();
        engine::TemplateRegistry::Clear();
        engine::SceneRegistry::Clear();
        engine::AnimatorControllerRegistry::Clear();
    }

    // Loads the play scene, or null after a failure; `beforeStart` runs once it is built and
    // awake, before its first start pass.
    engine::Scene* LoadGameScene(std::function<void(engine::Scene&)> beforeStart = {}) {
        engine::Scene* loaded = nullptr;
        engine::Scenes::LoadAdditive(content::GameScene, [&](engine::Scene* scene) {
            loaded = scene;
            if (scene != nullptr && beforeStart) {
                beforeStart(*scene);
            }
        });
        engine::Engine::Step(Frame);
        return loaded;
    }

    // A root object of the scene by name, or null.
    static engine::GameObject* Named(engine::Scene& scene, const std::string& name) {
        for (engine::GameObject* root : scene.RootObjects()) {
            if (root->name() == name) {
                return root;
            }
        }
        return nullptr;
    }

    static void Run(double seconds) { engine::Engine::RunFor(seconds, Frame); }

    // Frames until `done` holds, at most `seconds`; the simulated time it took.
    static double RunUntil(const std::function<bool()>& done, double seconds) {
        double waited = 0.0;
        while (!done() && waited < seconds) {
            engine::Engine::Step(Frame);
            waited += Frame;
        }
        return waited;
    }
};

}  // namespace play_test
