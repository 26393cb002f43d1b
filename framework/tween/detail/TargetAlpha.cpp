/*
 * Turns a graphic, a canvas group or a control into one getter and setter pair, so a tween can
 * drive the alpha without knowing the type behind it. It also derives the id by which an object's
 * tweens are named.
 */
#include "framework/tween/detail/TargetAlpha.h"

#include "libs/extensions/ColorExtensions.h"

#include "engine/core/Ref.h"
#include "engine/core/UsageError.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace PlexaTools::Extensions::detail {

TargetAlpha AlphaOf(engine::Graphic& graphic) {
    const engine::Ref<engine::Graphic> target(graphic);
    return {[target] {
                const engine::Graphic* live = target.get();
                return live != nullptr ? live->color().a : 0.0f;
            },
            [target](float alpha) {
                if (engine::Graphic* live = target.get()) {
                    // The colour is read afresh on each write, so a change of red, green or blue
                    // made while the tween runs is kept.
                    live->SetColor(Tovik::Extensions::ColorExtensions::SetA(live->color(), alpha));
                }
            }};
}

TargetAlpha AlphaOf(engine::CanvasGroup& group) {
    const engine::Ref<engine::CanvasGroup> target(group);
    return {[target] {
                const engine::CanvasGroup* live = target.get();
                return live != nullptr ? live->alpha() : 0.0f;
            },
            [target](float alpha) {
                if (engine::CanvasGroup* live = target.get()) {
                    live->SetAlpha(alpha);
                }
            }};
}

TargetAlpha AlphaOf(UI::IPlexaUi& control) {
    // The interface alone gives no handle to track, so the control's engine object is found first;
    // a control without one throws here, before any callback exists.
    const engine::Ref<engine::Object> owner(ControlObject(control));
    UI::IPlexaUi* face = &control;  // used only while `owner` lives
    return {[owner, face] { return owner ? face->alpha() : 0.0f; },
            [owner, face](float alpha) {
                if (owner) {
                    face->SetAlpha(alpha);
                }
            }};
}

engine::Object& ControlObject(UI::IPlexaUi& control) {
    // A cross-cast from the interface to a class it need not derive from, which only a run-time
    // check can settle.
    auto* object = dynamic_cast<engine::Object*>(&control);
    if (object == nullptr) {
        throw engine::UsageError("TweenPresets: a control must be an engine component");
    }
    return *object;
}

engine::TweenId IdOf(engine::Object& object) {
    return engine::TweenId(engine::Ref<engine::Object>(object));
}

}  // namespace PlexaTools::Extensions::detail
