/*
 * Bounces a backdrop in and out through its canvas group. Show and Hide first kill the group's
 * running tweens, so the latest call wins. When a hide ends, the object is destroyed or only
 * switched off, depending on whether it was marked for destruction, and then the caller's callback
 * runs.
 */
#include "game/ui/ContainerBackground.h"

#include "framework/tween/TweenPresets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tweens.h"

#include <utility>

using PlexaTools::Extensions::TweenPresets;

void ContainerBackground::KillGroupTweens() const {
    if (engine::CanvasGroup* group = _group.get()) {
        engine::Tweens::Kill(engine::Ref<engine::CanvasGroup>(group));
    }
}

void ContainerBackground::Show(float delay) {
    KillGroupTweens();
    gameObject().SetActive(true);
    engine::CanvasGroup* group = _group.get();
    if (group == nullptr) {
        return;
    }
    // A hide cut short can leave the group scaled, so the bounce starts again from full size.
    group->transform().SetLocalScale(engine::Vector3::one());
    TweenPresets::TweenShowBounce(*group, ShowDuration, 1.2f, delay);
}

void ContainerBackground::Hide(float delay, std::function<void()> callback) {
    KillGroupTweens();
    engine::CanvasGroup* group = _group.get();
    const engine::Ref<ContainerBackground> self(this);
    // The destroy mark is read when the hide ends, so MarkForDestroy still counts if called during
    // the animation. The callback sits outside the live check and runs even if the backdrop has
    // already gone.
    auto done = [self, callback = std::move(callback)] {
        if (ContainerBackground* live = self.get()) {
            if (live->_destroyAfterHide) {
                engine::Destroy(&live->gameObject());
            } else {
                live->gameObject().SetActive(false);
            }
        }
        if (callback) {
            callback();
        }
    };
    // With no group there is nothing to animate, so the end step runs at once and the delay is not
    // waited for.
    if (group == nullptr) {
        done();
        return;
    }
    TweenPresets::TweenHideBounce(*group, HideDuration, 1.1f, delay).first.OnComplete(done);
}

void ContainerBackground::HideImmediate() {
    gameObject().SetActive(false);
}

void ContainerBackground::OnDestroy() {
    KillGroupTweens();
}
