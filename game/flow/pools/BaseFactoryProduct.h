#pragma once

#include "game/flow/pools/IBaseFactoryProduct.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Delayed.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"

/// A component on a pooled object that hands itself back instead of being destroyed; what then
/// happens is the pool's choice. T is the product type the events carry.
template <class T>
class BaseFactoryProduct : public engine::Behaviour, public IBaseFactoryProduct {
public:
    // Kills the product's tweens where they are, then tells the pool.
    void Destroy() override {
        KillTweens();
        ReturnedToFactory.Raise(static_cast<T*>(this));
    }

    void Unload() override {
        KillTweens();
        Unloaded.Raise(static_cast<T*>(this));
    }

    engine::GameObject& SceneObject() override { return gameObject(); }

    // Seconds of scaled game time; an inactive product goes back at once, since it could run
    // no routine.
    void DestroyWithDelay(float seconds) {
        if (!gameObject().activeInHierarchy()) {
            Destroy();
            return;
        }
        engine::Delayed(
            *this, [this] { Destroy(); }, seconds);
    }

    engine::Event<T*> ReturnedToFactory;
    engine::Event<T*> Unloaded;

private:
    // The popups' fly-up tweens target the product or its transform.
    void KillTweens() {
        engine::Tweens::KillTarget(engine::Ref<engine::Object>(this));
        engine::Tweens::KillTarget(engine::Ref<engine::Object>(&transform()));
    }
};
