/*
 * Wraps common UI steps so that screens can pass empty references to them, and builds alpha fades
 * for canvas groups and images. The pointer helpers treat null as inactive or as nothing to do,
 * while the fades take references and so need a live object. Each fade carries its object as the
 * id, so a caller can stop it through IdOf.
 */
#include "game/ui/UiHelpers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace UiHelpers {

engine::TweenId IdOf(engine::Object* object) {
    return object != nullptr ? engine::TweenId(engine::Ref<engine::Object>(object))
                             : engine::TweenId();
}

bool IsActive(const engine::Component* component) {
    // Looks at the object's own flag only, so it can be true under an inactive parent.
    return component != nullptr && component->gameObject().activeSelf();
}

void SetActive(engine::Component* component, bool active) {
    if (component != nullptr) {
        component->gameObject().SetActive(active);
    }
}

void SetText(engine::Text* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}

// Does not stop an earlier fade on the same group; a caller replacing one should kill the group's
// id first. The returned tween can still be given a delay, ease or callback.
engine::TweenRef Fade(engine::CanvasGroup& group, float to, float duration) {
    const engine::Ref<engine::CanvasGroup> target(&group);
    return engine::Tween::To<float>([target] { return target ? target->alpha() : 0.0f; },
                                    [target](float value) {
                                        if (engine::CanvasGroup* live = target.get()) {
                                            live->SetAlpha(value);
                                        }
                                    },
                                    to, duration)
        .SetId(engine::TweenId(target))
        .SetTarget(engine::Ref<engine::Object>(target));
}

engine::TweenRef FadeImage(engine::Image& image, float to, float duration) {
    const engine::Ref<engine::Image> target(&image);
    return engine::Tween::To<float>([target] { return target ? target->color().a : 0.0f; },
                                    [target](float value) {
                                        if (engine::Image* live = target.get()) {
                                            // The colour is read anew at each step and only its
                                            // alpha replaced, so a tint changed during the fade is
                                            // kept.
                                            engine::Color color = live->color();
                                            color.a = value;
                                            live->SetColor(color);
                                        }
                                    },
                                    to, duration)
        .SetId(engine::TweenId(target))
        .SetTarget(engine::Ref<engine::Object>(target));
}

}  // namespace UiHelpers
