/*
 * Plays the sliding hand. Show() reads both ends from the parameters, puts the transparent hand at
 * the start and passes StartSlide() to Launch(), which runs it at once or after the delay.
 * StartSlide() builds one looping sequence tagged with HintId(), which is how the base class's
 * Destroy() finds and stops it. World points become overlay points through TutorialController, on
 * its default surface.
 */
#include "game/ui/TutorialSlide.h"

#include "game/ui/TutorialController.h"

#include "game/flow/Colors.h"

#include "engine/core/Color.h"
#include "engine/core/ErrorMacros.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <utility>

namespace {

// Refreshes the caller's `last` while the target lives and returns it unchanged afterwards, so a
// vanished target still gives a usable point.
engine::Vector2 PointNear(const engine::Ref<engine::Transform>& target, engine::Vector3 offset,
                          engine::Vector2& last) {
    if (const engine::Transform* live = target.get()) {
        last = TutorialController::GameSpaceToSurfacePoint(live->position() + offset);
    }
    return last;
}

engine::TweenRef FadeTo(engine::Image& image, float alpha) {
    // The lambdas hold a Ref because the image may go away during the tween: the getter then gives
    // 0 and the setter does nothing.
    engine::Ref<engine::Image> ref(image);
    return engine::Tween::To<float>([ref] { return ref.get() != nullptr ? ref->color().a : 0.0f; },
                                    [ref](float value) {
                                        if (engine::Image* live = ref.get()) {
                                            engine::Color color = live->color();
                                            color.a = value;
                                            live->SetColor(color);
                                        }
                                    },
                                    alpha, SlideTutorial::FadeTime)
        .SetTarget(engine::Ref<engine::Object>(ref.get()));
}

}  // namespace

engine::Vector2 SlideTutorial::BindToWorldPosition::GetFromPoint() {
    return TutorialController::GameSpaceToSurfacePoint(From);
}

engine::Vector2 SlideTutorial::BindToWorldPosition::GetToPoint() {
    return TutorialController::GameSpaceToSurfacePoint(To);
}

engine::Vector2 SlideTutorial::BindToObject::GetFromPoint() {
    return PointNear(Target, FromOffset, LastFrom);
}

engine::Vector2 SlideTutorial::BindToObject::GetToPoint() {
    return PointNear(Target, ToOffset, LastTo);
}

engine::Vector2 SlideTutorial::BindToPair::GetFromPoint() {
    return PointNear(Source, FromOffset, LastFrom);
}

engine::Vector2 SlideTutorial::BindToPair::GetToPoint() {
    return PointNear(Target, ToOffset, LastTo);
}

void SlideTutorial::Show(std::unique_ptr<Params> parameters) {
    // Ends the old loop and any pending start before the parameters are replaced, and is all that
    // happens for null.
    Destroy();
    if (parameters == nullptr) {
        return;
    }
    SetParams(std::move(parameters));
    Params& params = *CurrentParams();
    const engine::Vector2 from = params.GetFromPoint();
    const engine::Vector2 to = params.GetToPoint();
    // From (0, 0) to (300, 400) is 500 units, about 1.67 seconds at the default speed of 300. The
    // test also avoids dividing by zero.
    const float duration =
        _handMovementSpeed > 0.0f ? (to - from).magnitude() / _handMovementSpeed : 0.0f;

    engine::Image* hand = HandImage();
    VENDEL_FAIL_COND(hand == nullptr, "SlideTutorial: no hand image to slide");
    // Made transparent before it is activated, so the hand stays unseen through the delay until
    // the first fade.
    hand->SetColor(Colors::TransparentWhite);
    if (engine::RectTransform* rect = hand->rectTransform()) {
        rect->SetAnchoredPosition(from);
    }
    hand->gameObject().SetActive(true);
    engine::Ref<engine::Image> handRef(hand);
    // The end point and duration are captured by value, fixing the path at show time; the image is
    // looked up again because it may be gone after the delay.
    Launch([this, handRef, to, duration] {
        if (engine::Image* live = handRef.get()) {
            StartSlide(*live, to, duration);
        }
    });
}

// One cycle is fade in, glide, fade out and pause: with a glide of 1 second and the default pause
// that is 0.2 + 1 + 0.2 + 3 = 4.4 seconds. The loop count of -1 repeats it until the tween is
// killed.
void SlideTutorial::StartSlide(engine::Image& hand, engine::Vector2 to, float duration) {
    engine::Sequence::Create()
        .Append(FadeTo(hand, 1.0f))
        .Append(engine::Tween::MoveLocal(hand.transform(), engine::Vector3(to.x, to.y, Z), duration)
                    .SetEase(engine::Ease::OutQuad))
        .Append(FadeTo(hand, 0.0f))
        .AppendInterval(_pauseIntervalBeforeRepeat)
        .SetLoops(-1)
        .SetId(HintId())
        .SetTarget(engine::Ref<engine::Object>(this));
}

void SlideTutorial::SetHandImage(engine::Image* value) {
    _handImage = value;
}

engine::Image* SlideTutorial::HandImage() const {
    if (engine::Image* authored = _handImage.get()) {
        return authored;
    }
    // Without an authored image the hand is the one on this object, or null, which Show() reports.
    return GetComponent<engine::Image>();
}
