/*
 * Pours a bottle in one of two ways, depending on whether the two-argument CreateEmitterTo has
 * given it a fluid emitter. With one, FixedUpdate feeds the solver and progress is the share of
 * active particles in the target count. Without one, progress comes from the base class and
 * EmissionRoutine supplies a coroutine that emits plain particles. Both ways push progress to the
 * bar, and haptics start and stop with emission.
 */
#include "game/levels/fluids/FluidBottleModule.h"

#include "game/flow/GameCamera.h"
#include "game/ui/IScreenFluidsModule.h"

#include "framework/app/PlexaTaptic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/fluid/FluidDiskShape.h"
#include "engine/fluid/FluidEmitter.h"
#include "engine/fluid/FluidEmitterBlueprint.h"
#include "engine/fluid/FluidParticleRenderer.h"
#include "engine/fluid/FluidRendererSettings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/time/Time.h"

int FluidBottleModule::ActiveFluidParticles() const {
    const engine::FluidEmitter* emitter = fluidEmitter_.get();
    return emitter != nullptr ? emitter->activeParticleCount() : 0;
}

bool FluidBottleModule::IsTargetReached() const {
    if (!fluidEmitter_) {
        return ParticlesBottleModule::IsTargetReached();
    }
    // Uses the count of this moment, not the maximum kept for the bar, so a full bar alone does
    // not mean the target is reached.
    return ActiveFluidParticles() >= TargetParticlesCount();
}

float FluidBottleModule::TargetProgress() const {
    if (!fluidEmitter_) {
        return ParticlesBottleModule::TargetProgress();
    }
    const int target = TargetParticlesCount();
    // 40 active particles for a target of 100 give 0.4. A target of 0 gives 1 without dividing, in
    // step with IsTargetReached, which is then true at once.
    return target > 0 ? static_cast<float>(ActiveFluidParticles()) / static_cast<float>(target)
                      : 1.0f;
}

bool FluidBottleModule::TryStartEmission() {
    if (!ParticlesBottleModule::TryStartEmission()) {
        return false;
    }
    if (PlexaTools::PlexaTaptic* haptics = PlexaTools::PlexaTaptic::Instance()) {
        haptics->StartContinuous(HapticIntensity, HapticSharpness, HapticDuration);
    }
    return true;
}

bool FluidBottleModule::TryStopEmission() {
    // The haptics are left alone if this bottle was not emitting; locking all bottles calls this
    // on idle ones as well.
    if (!ParticlesBottleModule::TryStopEmission()) {
        return false;
    }
    if (PlexaTools::PlexaTaptic* haptics = PlexaTools::PlexaTaptic::Instance()) {
        haptics->StopContinuous();
    }
    return true;
}

std::optional<engine::Routine> FluidBottleModule::EmissionRoutine() {
    return PlainEmission(engine::Ref<FluidBottleModule>(*this));
}

engine::Routine FluidBottleModule::PlainEmission(engine::Ref<FluidBottleModule> self) {
    // The bottle is looked up afresh each frame, so the coroutine ends by itself once the bottle
    // is destroyed and holds no stale pointer across the wait.
    while (FluidBottleModule* bottle = self.get()) {
        if (bottle->StartDelay() > 0.0f) {
            // The frame that uses up the delay emits nothing: 0.05 s at 0.02 s a frame goes to
            // 0.03, 0.01 and -0.01, and the fourth frame emits first.
            bottle->SetStartDelay(bottle->StartDelay() - engine::Time::deltaTime());
        } else {
            engine::ParticleSystem* system = bottle->ParticleEmitter();
            const engine::Transform* point = bottle->EmitterTransform();
            if (system != nullptr && point != nullptr) {
                system->Emit(1, point->localPosition(), true);
            }
            bottle->TryApplyBarValue();
        }
        co_await engine::NextFrame();
    }
}

void FluidBottleModule::FixedUpdate() {
    engine::FluidEmitter* emitter = fluidEmitter_.get();
    if (emitter == nullptr || !IsActiveEmission()) {
        return;
    }
    for (int i = 0; i < _emissionIntensity; ++i) {
        // A refused particle ends the pour for good: the bottle is dropped and locked. The return
        // keeps the rest of this step's particles from being tried after emission has stopped.
        if (!emitter->EmitParticle(0.0f, engine::Time::fixedDeltaTime())) {
            ForceDropAndLock();
            return;
        }
        TryApplyBarValue();
    }
}

engine::FluidEmitter* FluidBottleModule::CreateEmitterTo(engine::Transform& parent, bool append) {
    const engine::Ref<engine::GameObject> object =
        engine::GameObject::Create(gameObject().name(), parent.gameObject().scene());
    object->transform().SetParent(&parent, false);
    // Set after parenting and in world space, so the pour direction does not depend on how the
    // parent is turned.
    object->transform().SetRotation(engine::Quaternion::Euler(DragRotation()));

    engine::FluidEmitter& emitter = object->AddComponent<engine::FluidEmitter>();
    emitter.SetBlueprint(_fluidBlueprint.get());
    emitter.SetSpeed(0.0f);
    emitter.SetMinPoolSize(MinPoolSize);
    emitter.SetLifespan(ParticleLifespan);
    emitter.SetUseShapeColor(false);
    fluidEmitter_ = &emitter;

    auto& renderer = object->AddComponent<engine::FluidParticleRenderer>();
    // The component does not draw itself; the camera's fluid module draws it once it is registered
    // below. Without settings, a camera or that module it stays unregistered.
    renderer.SetRender(false);
    renderer.SetRadiusScale(_particlesScale);
    renderer.SetColor(_fluidColor);
    renderer.SetShader(engine::Shader::Find(ParticleShaderName));
    fluidParticleRenderer_ = &renderer;

    engine::FluidRendererSettings* settings = _rendererData.get();
    GameCamera* camera = GameCamera::Instance();
    if (settings != nullptr && camera != nullptr) {
        // The real module of the game camera also takes renderers; the absent one does not.
        if (auto* fluids = dynamic_cast<IScreenFluidsModule*>(&camera->FluidRenderer())) {
            if (append) {
                fluids->AppendRenderer(renderer, *settings);
            } else {
                fluids->AddNewRenderer(renderer, *settings);
            }
        }
    }
    // From here on OnItemDragged finds an emitter and moves it with the spout.
    SetEmitterTransform(engine::Ref<engine::Transform>(&object->transform()));
    // A radius of 0 leaves the emitter without a disk shape.
    if (_emissionRadius != 0.0f) {
        object->AddComponent<engine::FluidDiskShape>(_emissionRadius).SetEmitter(&emitter);
    }
    return &emitter;
}

void FluidBottleModule::OnCloned() {
    ParticlesBottleModule::OnCloned();
    // A copy that kept these would count and feed the source's particles. Cleared, it takes the
    // plain way until it gets an emitter of its own.
    fluidEmitter_ = {};
    fluidParticleRenderer_ = {};
}
