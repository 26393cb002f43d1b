#pragma once

// A fluid scene for tests: one solver stepped by an updater on a "Fluids" object, emitters made
// under it, and boxes made solid for the liquid.

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fluid/FluidCollider.h"
#include "engine/fluid/FluidEmitter.h"
#include "engine/fluid/FluidEmitterBlueprint.h"
#include "engine/fluid/FluidSolver.h"
#include "engine/fluid/FluidUpdater.h"
#include "engine/physics/BoxCollider.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace engine::test {

/// A fresh engine with one solver stepped each fixed step.
class FluidFixture : public EngineFixture {
protected:
    static constexpr float Radius = 0.05f;
    static constexpr double Step = 0.02;  // one fixed step a frame

    void SetUp() override {
        EngineFixture::SetUp();
        NewSolver("Fluids", Vector3::zero());
    }

    // Another solver with its own updater; the helpers below work on it from here on.
    void NewSolver(const std::string& name, Vector3 position) {
        Ref<GameObject> go = GameObject::Create(name);
        go->transform().SetPosition(position);
        solver = &go->AddComponent<FluidSolver>();
        updater = &go->AddComponent<FluidUpdater>();
        updater->SetSolvers({solver});
    }

    // Parameters pushed at once; tests that check the push itself set them by hand.
    void Configure(Vector3 gravity, float damping) {
        solver->SetGravity(gravity);
        solver->SetDamping(damping);
        solver->PushParameters();
    }

    FluidEmitter& AddEmitter(const std::string& name, Vector3 position, int capacity,
                             float radius = Radius) {
        Ref<GameObject> go = GameObject::Create(name);
        go->transform().SetParent(&solver->transform(), false);
        go->transform().SetPosition(position);
        auto& emitter = go->AddComponent<FluidEmitter>();
        emitter.SetBlueprint(&Assets::Create<FluidEmitterBlueprint>(capacity, radius));
        emitter.SetLifespan(1000.0f);
        solver->AddActor(emitter);
        return emitter;
    }

    // A box collider with a fluid collider over it.
    FluidCollider& AddSolidBox(const std::string& name, Vector3 position, Vector3 size) {
        Ref<GameObject> go = GameObject::Create(name);
        go->transform().SetPosition(position);
        go->AddComponent<BoxCollider>(Vector3::zero(), size);
        return go->AddComponent<FluidCollider>();
    }

    // Emits one particle at the start of each of `count` frames.
    void Pour(FluidEmitter& emitter, int count) {
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(emitter.EmitParticle(0.0f, static_cast<float>(Step)));
            Engine::Step(Step);
        }
    }

    FluidSolver* solver = nullptr;
    FluidUpdater* updater = nullptr;
};

}  // namespace engine::test
