#include "framework/core/CurrencyDefinition.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"

#include <utility>

namespace PlexaTools {

CurrencyDefinition::CurrencyDefinition(std::string name, std::string iconPath)
    : _name(std::move(name)), _icon(std::move(iconPath)) {}

engine::Sprite* CurrencyDefinition::Icon() const {
    // Resources cache what they find, so this is one lookup after the first.
    return _icon.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(_icon);
}

}  // namespace PlexaTools
