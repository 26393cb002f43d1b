#pragma once

#include "engine/tween/Tween.h"
#include "engine/tween/TweenId.h"

#include <string>

namespace engine {
class CanvasGroup;
class Image;
class Component;
class Object;
class Text;
}  // namespace engine

/// Small null-tolerant steps the screens share: authored references may be left empty.
namespace UiHelpers {

// The tween id of an object; the empty id for none.
engine::TweenId IdOf(engine::Object* object);
bool IsActive(const engine::Component* component);
void SetActive(engine::Component* component, bool active);
void SetText(engine::Text* label, const std::string& text);
// Tweens the group's alpha; the tween is keyed and targeted on the group, so killing the
// group's id stops it and a destroyed group ends it.
engine::TweenRef Fade(engine::CanvasGroup& group, float to, float duration);
// The same on an image's colour alpha.
engine::TweenRef FadeImage(engine::Image& image, float to, float duration);

}  // namespace UiHelpers
