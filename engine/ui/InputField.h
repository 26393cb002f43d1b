#pragma once

#include <string>

#include "engine/ui/Selectable.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/EventHandlers.h"

namespace engine {

class Graphic;
class Text;

/// A one-line text entry. A click while interactable selects it in the event system and starts
/// editing; while it is the selected object, it takes the injected text each frame (a backspace
/// character deletes the last character), and a submit ends the edit: `onEndEdit`, then the
/// selection is cleared. Losing the selection otherwise ends the edit too.
class InputField : public Selectable, public IPointerClickHandler {
public:
    InputField() = default;
    InputField(const InputField& other) = default;

    const std::string& text() const { return text_; }
    // Raises `onValueChanged` when the text changes; longer text is cut to the limit.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);
    // In characters (code points); 0 means no limit.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int value);

    // Shows the text; the placeholder shows while the text is empty.
    Text* textComponent() const;
    void SetTextComponent(Text* value);
    Graphic* placeholder() const;
    void SetPlaceholder(Graphic* value);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    void OnPointerClick(PointerEventData& eventData) override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned() override { focused_ = false; }

private:
    bool IsSelected() const;
    void Show() const;
    void Type(const std::string& typed);
    void EndEdit();

    std::string text_;
    int characterLimit_ = 0;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;  // run-time state
};

}  // namespace engine
