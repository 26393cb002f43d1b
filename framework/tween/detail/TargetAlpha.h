#pragma once

#include "framework/ui/IPlexaUi.h"

#include "engine/core/Object.h"
#include "engine/tween/TweenId.h"

#include <functional>

namespace engine {
class CanvasGroup;
class Graphic;
}  // namespace engine

namespace PlexaTools::Extensions::detail {

/// Reads and writes one target's alpha. Both hold a weak handle, so a tween that outlives its
/// target reads 0 and writes nothing.
struct TargetAlpha {
    std::function<float()> get;
    std::function<void(float)> set;
};

// A graphic's alpha is its colour's alpha; red, green and blue stay.
TargetAlpha AlphaOf(engine::Graphic& graphic);
TargetAlpha AlphaOf(engine::CanvasGroup& group);
TargetAlpha AlphaOf(UI::IPlexaUi& control);

// Controls are components; anything else cannot name its tweens and is a programming error.
engine::Object& ControlObject(UI::IPlexaUi& control);

engine::TweenId IdOf(engine::Object& object);

}  // namespace PlexaTools::Extensions::detail
