#pragma once

#include "engine/core/AuthoredFields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

#include <functional>
#include <memory>
#include <utility>

/// Timing shared by every hint.
struct Tutorial {
    // Seconds before a hint comes back once the player has done the action.
    static constexpr float RepeatDelay = 7.0f;
    static constexpr float UiTapDelay = 0.3f;
};

/// What the parameters of every hint share.
struct TutorialBaseParams {
    virtual ~TutorialBaseParams() = default;
    // Seconds between the show call and the start of the hint (scaled time).
    float Delay = 0.0f;
};

/// Base of the hand hints: one current parameter record (none while hidden), shown after its
/// delay. The hint object is inactive while hidden or waiting, so waits run as tweens, which do
/// not depend on the object being active.
template <class TParams>
class TutorialHint : public engine::Behaviour {
public:
    using BaseParams = TutorialBaseParams;

    TutorialHint() = default;
    // The current hint is run-time state: a copy starts hidden.
    TutorialHint(const TutorialHint& other) : engine::Behaviour(other) {
        engine::CopyAuthored(*this, other);
    }
    TutorialHint& operator=(const TutorialHint&) = delete;

    void Hide() { Destroy(); }

    // Null while hidden.
    TParams* CurrentParams() const { return _params.get(); }

    void OnDestroy() override { Destroy(); }

protected:
    // Replaces a pending start.
    void Launch(std::function<void()> callback) {
        CancelLaunch();
        const float delay = _params != nullptr ? _params->Delay : 0.0f;
        if (delay <= 0.0f) {
            callback();
            return;
        }
        _launchSequence = engine::Sequence::Create()
                              .AppendInterval(delay)
                              .AppendCallback(std::move(callback))
                              .SetTarget(engine::Ref<engine::Object>(this));
    }

    void CancelLaunch() {
        _launchSequence.Kill();
        _launchSequence = {};
    }

    void Destroy() {
        CancelLaunch();
        engine::Tweens::Kill(HintId());
        // While the object itself goes away there is nothing to switch off.
        if (!IsDestroyed()) {
            gameObject().SetActive(false);
        }
        _params.reset();
    }

    engine::TweenId HintId() { return engine::TweenId(engine::Ref<engine::Object>(this)); }

    void SetParams(std::unique_ptr<TParams> params) { _params = std::move(params); }

private:
    // Nothing authored of its own.
    // The fields a clone carries.
    friend struct engine::AuthoredAccess;
    static constexpr auto AuthoredFields() { return engine::Authored<TutorialHint>(); }
    // Run-time state
    std::unique_ptr<TParams> _params;
    engine::TweenRef _launchSequence;
};
