/*
 * Shows one line of outlined text with a bounce and takes it away again, either after a set time
 * or on request. The phrase methods pick a random line and pass it to Show, which restarts the
 * label and outline animations and may schedule Hide. Hide plays the reverse and switches the
 * object off when the label has finished. Awake has to run before the first Show, because it
 * stores the authored outline width that Show animates back to.
 */
#include "game/ui/Announcer.h"

#include "framework/tween/TweenPresets.h"

#include "engine/core/Delayed.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

using PlexaTools::Extensions::TweenPresets;

namespace {

engine::Color WithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

// Outline alpha and distance together, both on the outline's id.
void TweenOutline(engine::Outline& outline, float alpha, float distance, float delay,
                  engine::Ease ease) {
    // The tweens hold weak references and test them on every step, so an outline destroyed halfway
    // through is skipped instead of being dereferenced.
    const engine::Ref<engine::Outline> ref(outline);
    const engine::Ref<engine::Object> id(&outline);
    // Reading the present alpha as the start value lets a hide that interrupts a show continue
    // from where the outline is.
    engine::Tween::To<float>([ref] { return ref ? ref->effectColor().a : 0.0f; },
                             [ref](float value) {
                                 if (engine::Outline* live = ref.get()) {
                                     live->SetEffectColor(WithAlpha(live->effectColor(), value));
                                 }
                             },
                             alpha, 0.2f)
        .SetDelay(delay)
        .SetEase(ease)
        .SetId(id)
        .SetTarget(id);
    engine::Tween::To<float>([ref] { return ref ? ref->effectDistance().x : 0.0f; },
                             [ref](float value) {
                                 // The x distance drives both axes, so an outline authored with
                                 // different x and y ends up with x on both.
                                 if (engine::Outline* live = ref.get()) {
                                     live->SetEffectDistance({value, value});
                                 }
                             },
                             distance, 0.2f)
        .SetDelay(delay)
        .SetEase(ease)
        .SetId(id)
        .SetTarget(id);
}

}  // namespace

void Announcer::Awake() {
    if (engine::Text* label = _text.get()) {
        label->SetColor(WithAlpha(label->color(), 0.0f));
    }
    if (engine::Outline* outline = _outline.get()) {
        outline->SetEffectColor(WithAlpha(outline->effectColor(), 0.0f));
        // The width must be saved before the next line sets the distance to zero, or Show would
        // have nothing to grow back to.
        _outlineWidth = outline->effectDistance().x;
        outline->SetEffectDistance({0.0f, 0.0f});
    }
}

void Announcer::Show(const std::string& text, float time,
                     std::optional<engine::Color> outlineColor) {
    const engine::Color color = outlineColor.value_or(_goodOutlineColor);
    gameObject().SetActive(true);
    // Cancels a pending automatic hide.
    StopAllRoutines();
    engine::Text* label = _text.get();
    if (label != nullptr) {
        // The label may still be in the middle of a hide, whose last step would switch the object
        // off under the new text.
        engine::Tweens::Kill(engine::Ref<engine::Text>(label));
        label->SetText(text);
        // An interrupted bounce can leave the label at any scale, so each show begins from full
        // size.
        label->transform().SetLocalScale(engine::Vector3::one());
        TweenPresets::TweenShowBounce(*label, ShowDuration, 1.2f);
    }
    if (engine::Outline* outline = _outline.get()) {
        KillOutlineTweens();
        // Takes the new colour at zero alpha, so a change from good to bad is not visible before
        // the fade begins. The fade waits 0.1 s and lasts 0.2 s, ending before the label's 0.4 s
        // bounce.
        outline->SetEffectColor(WithAlpha(color, 0.0f));
        TweenOutline(*outline, 1.0f, _outlineWidth, 0.1f, engine::Ease::InQuad);
    }
    if (time > 0.0f) {
        // The show animation is added to the requested time: a phrase with 0.8 s starts to hide
        // 1.2 s after Show.
        engine::Delayed(
            *this, [this] { Hide(); }, time + ShowDuration);
    }
}

void Announcer::ShowRandom(const std::vector<std::string>& phrases, float time,
                           engine::Color color) {
    // The draw below indexes the list, so an empty one has to leave first.
    if (phrases.empty()) {
        engine::Log::Warning(gameObject().name() + ": no phrases to announce");
        return;
    }
    const int index = engine::Random::Range(0, static_cast<int>(phrases.size()));
    Show(phrases[static_cast<std::size_t>(index)], time, color);
}

void Announcer::ShowGood() {
    ShowRandom(_good, PhraseTime, _goodOutlineColor);
}

void Announcer::ShowBad() {
    ShowRandom(_bad, PhraseTime, _badOutlineColor);
}

void Announcer::ShowGoodInfinite() {
    // A negative time fails the test in Show, so no automatic hide is scheduled and the phrase
    // stays.
    ShowRandom(_good, -1.0f, _goodOutlineColor);
}

void Announcer::Hide() {
    // The completion step runs later and may outlive this object, so it goes through a weak
    // reference.
    const engine::Ref<Announcer> self(this);
    if (engine::Text* label = _text.get()) {
        engine::Tweens::Kill(engine::Ref<engine::Text>(label));
        TweenPresets::TweenHideBounce(*label, HideDuration).first.OnComplete([self] {
            if (Announcer* live = self.get()) {
                live->gameObject().SetActive(false);
            }
        });
    } else {
        // Without a label there is no animation to wait for, so the object goes off at once.
        gameObject().SetActive(false);
    }
    if (engine::Outline* outline = _outline.get()) {
        KillOutlineTweens();
        // The fade takes 0.2 s without delay, as long as the label's hide, so both finish before
        // the object is switched off.
        TweenOutline(*outline, 0.0f, 0.0f, 0.0f, engine::Ease::OutQuad);
    }
}

void Announcer::KillOutlineTweens() const {
    if (engine::Outline* outline = _outline.get()) {
        // Both outline tweens carry the outline itself as their id, so this one call ends the
        // alpha and the distance tween and leaves the label's alone.
        engine::Tweens::Kill(engine::Ref<engine::Object>(outline));
    }
}

void Announcer::OnDestroy() {
    KillOutlineTweens();
}
