#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

namespace PlexaTools::UI {

/// A label that shows a value between a fixed prefix and postfix ("x" + 3 + " left").
template <class T>
class UiTextValue : public engine::Behaviour {
public:
    T Value() const { return _value; }
    // Stores the value and rewrites the label, also when the value did not change.
    virtual void SetValue(T value) { WriteValue(std::move(value)); }

    // Authored
    engine::Text* Text() const { return _text.get(); }
    void SetText(engine::Text* value) { _text = value; }
    const std::string& Prefix() const { return _prefix; }
    void SetPrefix(std::string value) { _prefix = std::move(value); }
    const std::string& Postfix() const { return _postfix; }
    void SetPostfix(std::string value) { _postfix = std::move(value); }

    void Awake() override {
        if (_text.get() == nullptr) {
            // Said once here: every later write simply has no label to go to.
            engine::Log::Error(gameObject().name() + ": UiTextValue has no text label");
        }
    }

protected:
    void WriteValue(T value) {
        _value = std::move(value);
        if (engine::Text* const label = _text.get()) {
            label->SetText(engine::Format("{0}{1}{2}", _prefix, _value, _postfix));
        }
    }

private:
    engine::Ref<engine::Text> _text;
    std::string _prefix;
    std::string _postfix;
    T _value{};
};

}  // namespace PlexaTools::UI
