/*
 * Keeps a text, its label and its placeholder in step with what is typed. Activation selects the
 * object in the event system and sets the focus flag; Update then passes each piece of input
 * through Type to SetText, which cuts, stores, shows and announces it. The flag is checked against
 * the event system's selection on each Update, so a selection lost elsewhere ends the edit there.
 */
#include "engine/ui/InputField.h"

#include <utility>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/text/detail/Utf8.h"

namespace engine {
namespace {

constexpr char32_t Backspace = U'\b';

// Cut after `limit` code points; no limit at 0 or less.
std::string Limited(std::string value, int limit) {
    if (limit <= 0) {
        return value;
    }
    std::size_t at = 0;
    // Steps by whole characters, so the cut does not fall inside one: a limit of 2 on "éab" keeps
    // 3 bytes.
    for (int count = 0; count < limit && at < value.size(); ++count) {
        at += detail::DecodeUtf8At(value, at).length;
    }
    value.resize(at);
    return value;
}

void EraseLastCharacter(std::string& text) {
    // Continuation bytes go with the lead byte before them.
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        // Continuation bytes look like 10xxxxxx. For "é" (C3 A9) the loop drops A9, goes on, drops
        // C3 and stops.
        if ((byte & 0xC0U) != 0x80U) {
            return;
        }
    }
}

}  // namespace

void InputField::SetText(std::string value) {
    // Cut before comparing, so text that differs only past the limit raises nothing.
    value = Limited(std::move(value), characterLimit_);
    if (value == text_) {
        return;
    }
    text_ = std::move(value);
    Show();
    onValueChanged.Raise(text_);
}

void InputField::SetTextWithoutNotify(std::string value) {
    text_ = Limited(std::move(value), characterLimit_);
    Show();
}

void InputField::SetCharacterLimit(int value) {
    // Negative limits become 0, no limit. The current text is then cut again without an event.
    characterLimit_ = value < 0 ? 0 : value;
    SetTextWithoutNotify(text_);
}

Text* InputField::textComponent() const {
    return textComponent_.get();
}

void InputField::SetTextComponent(Text* value) {
    textComponent_ = value;
    Show();
}

Graphic* InputField::placeholder() const {
    return placeholder_.get();
}

void InputField::SetPlaceholder(Graphic* value) {
    placeholder_ = value;
    Show();
}

bool InputField::IsSelected() const {
    const EventSystem* eventSystem = EventSystem::current();
    return eventSystem != nullptr && eventSystem->currentSelectedGameObject() == &gameObject();
}

void InputField::ActivateInputField() {
    EventSystem* eventSystem = EventSystem::current();
    // Without an event system nothing could be selected, and the next Update would end the edit at
    // once.
    if (!IsInteractable() || eventSystem == nullptr) {
        return;
    }
    eventSystem->SetSelectedGameObject(&gameObject());
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) {
        return;
    }
    // Leaves another object's selection alone, and a true result also means there is a current
    // event system. The selection is cleared before `onEndEdit` is raised, so a handler may select
    // something else and keep it.
    if (IsSelected()) {
        EventSystem::current()->SetSelectedGameObject(nullptr);
    }
    EndEdit();
}

void InputField::OnPointerClick(PointerEventData& /*eventData*/) {
    ActivateInputField();
}

void InputField::Update() {
    if (!focused_) {
        return;
    }
    if (!IsSelected() || !IsInteractable()) {
        EndEdit();
        return;
    }
    for (const TextInput& input : Input::TakeTextInputs()) {
        if (input.kind == TextInput::Kind::Submit) {
            // Whatever was typed after the submit is dropped with the selection.
            DeactivateInputField();
            return;
        }
        Type(input.text);
    }
}

void InputField::Type(const std::string& typed) {
    // Edits a copy and sets it once, so one piece of input raises at most one change. The limit
    // applies only to the result: "abc" at limit 3 with "d" and a backspace typed ends as "abc",
    // unchanged.
    std::string next = text_;
    for (std::size_t at = 0; at < typed.size();) {
        const detail::Utf8Step step = detail::DecodeUtf8At(typed, at);
        if (step.codePoint == Backspace) {
            EraseLastCharacter(next);
        } else if (step.codePoint != U'\n' && step.codePoint != U'\r') {
            next.append(typed, at, step.length);
        }
        at += step.length;
    }
    SetText(std::move(next));
}

void InputField::EndEdit() {
    // Cleared before the event, so a handler calling DeactivateInputField returns early instead of
    // raising it again.
    focused_ = false;
    onEndEdit.Raise(text_);
}

void InputField::OnEnable() {
    Show();
}

// Quietly: a field switched off mid-edit has not been submitted.
void InputField::OnDisable() {
    focused_ = false;
}

void InputField::Show() const {
    if (Text* shown = textComponent()) {
        shown->SetText(text_);
    }
    if (Graphic* hint = placeholder()) {
        hint->SetEnabled(text_.empty());
    }
}

}  // namespace engine
