/*
 * Shows the reward tip as a signed number that rises and fades, using pooled popups. The right and
 * wrong variants differ in sign and in pool type, and both go through Create, which finds the pool
 * and parent before Initialize fills in the popup and Fly animates it. The fade's completion sends
 * the popup back, so that tween runs even when there is nothing to fade.
 */
#include "game/ui/UITipAnnouncer.h"

#include "game/ui/UITipAnnouncerFactory.h"
#include "game/ui/VendelHudManager.h"

#include "game/flow/GameSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace {

// The settings' tip, or its default without a settings asset.
int RewardTip() {
    const GameSettings* settings = GameSettings::Instance();
    return settings != nullptr ? settings->ResultMoneyRewardTip() : 10;
}

}  // namespace

UITipAnnouncer* UITipAnnouncer::CreateRightTipAnnouncer(engine::Vector3 position,
                                                        engine::Transform* parent, float delay) {
    // With the default tip of 10 this reads "+10", and the wrong variant "-10".
    return Create(RightTipType, "+" + std::to_string(RewardTip()), position, parent, delay);
}

UITipAnnouncer* UITipAnnouncer::CreateWrongTipAnnouncer(engine::Vector3 position,
                                                        engine::Transform* parent, float delay) {
    return Create(WrongTipType, "-" + std::to_string(RewardTip()), position, parent, delay);
}

// The text is shown as given, so other callers can pass their own with a type index the pool
// knows. The popup comes back with its flight already scheduled.
UITipAnnouncer* UITipAnnouncer::Create(int idx, const std::string& text, engine::Vector3 position,
                                       engine::Transform* parent, float delay) {
    UITipAnnouncerFactory* factory = UITipAnnouncerFactory::Instance();
    if (factory == nullptr) {
        return nullptr;
    }
    // If there is no HUD, the parent remains null and Initialize keeps the one the popup already
    // has.
    if (parent == nullptr) {
        if (const VendelHudManager* hud = VendelHudManager::Current()) {
            parent = hud->TipAnnouncerBase();
        }
    }
    UITipAnnouncer* popup = factory->Create(idx, parent);
    if (popup == nullptr) {
        return nullptr;
    }
    popup->Initialize(text, position, parent, delay);
    return popup;
}

void UITipAnnouncer::Initialize(const std::string& text, engine::Vector3 position,
                                engine::Transform* parent, float delay) {
    engine::Transform& own = transform();
    if (parent != nullptr && own.parent() != parent) {
        own.SetParent(parent, false);
    }
    // Has to precede Fly, which takes the current height as the start of the rise.
    own.SetLocalPosition(position);
    own.SetLocalRotation(engine::Quaternion::identity());
    if (engine::Text* label = _text.get()) {
        label->SetText(text);
    }
    if (engine::CanvasGroup* group = _canvas.get()) {
        // The previous flight left a reused popup at alpha 0. It is made opaque right away, so the
        // tip is already visible while its delay runs.
        group->SetAlpha(1.0f);
    }
    Fly(delay);
}

void UITipAnnouncer::Fly(float delay) {
    engine::Transform& own = transform();
    const float y0 = own.localPosition().y;
    const engine::Ref<engine::Object> id(this);
    // The end height is absolute and fixed now: a popup placed at y = 30 rises to 150, even if
    // something moves it during the delay.
    engine::Tween::MoveLocalY(own, y0 + FlyHeight, FlyTime)
        .SetDelay(delay)
        .SetEase(engine::Ease::OutQuad)
        .SetId(id)
        .SetUpdate(engine::Clock::Real);
    const engine::Ref<engine::CanvasGroup> group(_canvas.get());
    const engine::Ref<UITipAnnouncer> self(this);
    // The fade starts at 0.6 s and lasts 0.4 s, so it ends together with the 1 s rise. Without a
    // canvas group the getter gives 0 and the setter does nothing, yet the tween still serves as
    // the timer for the return.
    engine::Tween::To<float>([group] { return group ? group->alpha() : 0.0f; },
                             [group](float value) {
                                 if (engine::CanvasGroup* live = group.get()) {
                                     live->SetAlpha(value);
                                 }
                             },
                             0.0f, FadeOutTime)
        .SetDelay(delay + FadeOutAt)
        .SetEase(engine::Ease::OutQuad)
        .SetId(id)
        .SetTarget(id)
        .SetUpdate(engine::Clock::Real)
        .OnComplete([self] {
            // The popup may have been destroyed in the meantime, in which case there is nothing to
            // hand back.
            if (UITipAnnouncer* live = self.get()) {
                live->DestroyWithDelay(ReturnDelay);
            }
        });
}
