#pragma once

#include "game/customers/SpeechBubble.h"

#include "engine/core/Color.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Text;
}  // namespace engine

/// The bubble that shows a VIP customer's quote.
class TextSpeechBubble : public SpeechBubble {
public:
    // Scene wiring.
    void SetTextLabel(engine::Text* text) { _text = text; }

    void Init(const std::string& text);
    void Init(const std::string& text, engine::Color textColor, engine::Color backgroundColor);

private:
    engine::Ref<engine::Text> _text;
};
