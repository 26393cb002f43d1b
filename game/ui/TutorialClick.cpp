/*
 * Plays a looping click hint: a hand that shrinks, changes to its pressed sprite and grows back.
 * Show replaces the current hint, stores the new parameters and passes StartHint to Launch. The
 * parameter object works out where the hand belongs, from a fixed point or a followed transform in
 * game or UI space. Update asks it again on each call while snapping is enabled.
 */
#include "game/ui/TutorialClick.h"

#include "game/ui/TutorialController.h"

#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <utility>

engine::Vector2 ClickTutorial::BindToWorldPosition::GetPosition() {
    return TutorialController::GameSpaceToSurfacePoint(Position);
}

engine::Vector2 ClickTutorial::BindToObject::GetPosition() {
    if (const engine::Transform* target = Target.get()) {
        // The last computed point is kept, so the hand stays where it was if the target is
        // destroyed during the hint.
        LastPosition = TutorialController::GameSpaceToSurfacePoint(target->position() + Offset);
    }
    return LastPosition;
}

engine::Vector2 ClickTutorial::BindToUiPosition::GetPosition() {
    return TutorialController::UiToSurfacePoint(Position);
}

engine::Vector2 ClickTutorial::BindToUiObject::GetPosition() {
    if (const engine::Transform* target = Target.get()) {
        LastPosition = TutorialController::UiToSurfacePoint(target->position() + Offset);
    }
    return LastPosition;
}

void ClickTutorial::Show(std::unique_ptr<Params> parameters) {
    // The old hint goes first in every case, so passing null simply clears it.
    Destroy();
    if (parameters == nullptr) {
        return;
    }
    // Stored before Launch, because StartHint reads the click count from the current parameters.
    SetParams(std::move(parameters));
    Launch([this] { StartHint(); });
}

engine::RectTransform* ClickTutorial::HandTransform() {
    if (engine::RectTransform* authored = _handTransform.get()) {
        return authored;
    }
    // Without an authored hand the component's own transform is used; the result is null if that
    // is not a RectTransform, and PlaceHand then moves nothing.
    return dynamic_cast<engine::RectTransform*>(&transform());
}

void ClickTutorial::StartHint() {
    SetHandSprite(_handNormal.get());
    // Placed before activation, so the hand does not appear at its previous spot.
    PlaceHand();
    gameObject().SetActive(true);

    engine::Transform& hand = transform();
    engine::Sequence cycle = engine::Sequence::Create();
    // Each click adds a press and a release, and the rest follows once per cycle. Two clicks last
    // 2 * (2 * _pressTime + _pressHoldTime) + _normalHoldTime.
    const int clicks = CurrentParams()->ClicksCount;
    for (int i = 0; i < clicks; ++i) {
        cycle.Append(engine::Tween::Scale(hand, _pressScale, _pressTime))
            .AppendCallback([this] { SetHandSprite(_handPress.get()); })
            .AppendInterval(_pressHoldTime)
            .AppendCallback([this] { SetHandSprite(_handNormal.get()); })
            .Append(engine::Tween::Scale(hand, 1.0f, _pressTime));
    }
    cycle.AppendInterval(_normalHoldTime);
    // The cycle repeats until it is killed, for which it carries the hint's id.
    cycle.SetLoops(-1).SetId(HintId()).SetTarget(engine::Ref<engine::Object>(this));
}

void ClickTutorial::PlaceHand() {
    Params* params = CurrentParams();
    engine::RectTransform* hand = HandTransform();
    if (params != nullptr && hand != nullptr) {
        hand->SetAnchoredPosition(params->GetPosition());
    }
}

void ClickTutorial::SetHandSprite(engine::Sprite* sprite) {
    if (engine::Image* image = _image.get()) {
        image->SetSprite(sprite);
    }
}

void ClickTutorial::Update() {
    const Params* params = CurrentParams();
    if (params != nullptr && params->SnappingEnabled) {
        PlaceHand();
    }
}

void ClickTutorial::SetImage(engine::Image* value) {
    _image = value;
}
void ClickTutorial::SetHandNormal(engine::Sprite* value) {
    _handNormal = value;
}
void ClickTutorial::SetHandPress(engine::Sprite* value) {
    _handPress = value;
}
void ClickTutorial::SetHandTransform(engine::RectTransform* value) {
    _handTransform = value;
}
engine::Image* ClickTutorial::Image() const {
    return _image.get();
}
