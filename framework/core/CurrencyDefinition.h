#pragma once

#include "framework/core/ICurrency.h"

#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/json/Members.h"

#include <string>
#include <string_view>

namespace engine {
class Sprite;
}

namespace PlexaTools {

/// An authored currency description (settings asset) that the HUD pairs with a currency counter.
class CurrencyDefinition : public engine::Object, public ICurrency {
public:
    CurrencyDefinition() = default;
    // `iconPath` is the icon sprite's resource path.
    CurrencyDefinition(std::string name, std::string iconPath);

    const std::string& Name() const override { return _name; }
    engine::Sprite* Icon() const override;

private:
    std::string _name;
    // The sprite's resource path: assets are named in settings files, never embedded.
    std::string _icon;

    VENDEL_MEMBERS(CurrencyDefinition, VENDEL_MEMBER(_name), VENDEL_MEMBER(_icon));
};

}  // namespace PlexaTools

template <>
struct engine::TypeName<PlexaTools::CurrencyDefinition> {
    static constexpr std::string_view Short = "CurrencyDefinition";
    static constexpr std::string_view Full = "PlexaTools.CurrencyDefinition";
};
