#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace PlexaTools::UI {

class PlexaButton;

/// Base of behaviours that sit beside a `PlexaButton` and hook its click.
class PlexaButtonModule : public engine::Behaviour {
public:
    PlexaButton* Button() const { return button.get(); }
    void SetButton(PlexaButton* value) { button = value; }

    // What the editor does when the component is added: bind the button on this object.
    virtual void Reset();
    void OnEnable() override;

protected:
    // The module's full type name, for its log lines.
    virtual std::string_view TypeFullName() const = 0;

    // Authored, else found on this object.
    engine::Ref<PlexaButton> button;

private:
    void BindButton();
};

}  // namespace PlexaTools::UI
