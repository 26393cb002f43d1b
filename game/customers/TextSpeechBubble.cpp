/*
 * Fills a speech bubble's label with text and, on request, colours; without a label the text is
 * skipped but the background is still coloured.
 */
#include "game/customers/TextSpeechBubble.h"

#include "engine/ui/Text.h"

void TextSpeechBubble::Init(const std::string& text) {
    if (engine::Text* label = _text.get()) {
        label->SetText(text);
    }
}

void TextSpeechBubble::Init(const std::string& text, engine::Color textColor,
                            engine::Color backgroundColor) {
    Init(text);
    if (engine::Text* label = _text.get()) {
        label->SetColor(textColor);
    }
    SetBackgroundColor(backgroundColor);
}
