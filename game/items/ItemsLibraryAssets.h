#pragma once

#include "game/items/ItemsLibraryLink.h"

#include "game/shared/LevelEnums.h"

#include "framework/ui/Vfx.h"

#include "engine/core/GameObject.h"
#include "engine/json/Members.h"

class Item;
class TargetBox;

/// The liquids of drinks and bottles; Empty is a container with nothing in it.
enum class LiquidType : int {
    Empty = -1,
    Water = 0,
    Cola = 1,
    Lemon = 2,
    Orange = 3,
    FreshOrange = 4,
};

/// The ice-cream level's looks of one flavour: its ball and the full and scooped tub surfaces.
struct IceCreamItemAssets {
    TemplateLink<Item> _ball;
    TemplateLink<engine::GameObject> _fullPlane;
    TemplateLink<engine::GameObject> _scoopedPlane;

    Item* Ball() const;
    engine::GameObject* FullPlane() const { return _fullPlane.get(); }
    engine::GameObject* ScoopedPlane() const { return _scoopedPlane.get(); }

    VENDEL_MEMBERS(IceCreamItemAssets, VENDEL_MEMBER(_ball), VENDEL_MEMBER(_fullPlane),
                   VENDEL_MEMBER(_scoopedPlane));
};

/// The effects of one liquid: drops while pouring and the spill.
struct LiquidItemAssets {
    ::LiquidType _liquidType = ::LiquidType::Empty;
    TemplateLink<PlexaTools::Vfx> _dropsVfx;
    TemplateLink<PlexaTools::Vfx> _spillVfx;

    ::LiquidType LiquidType() const { return _liquidType; }
    PlexaTools::Vfx* DropsVfx() const { return _dropsVfx.get(); }
    PlexaTools::Vfx* SpillVfx() const { return _spillVfx.get(); }

    VENDEL_MEMBERS(LiquidItemAssets, VENDEL_MEMBER(_liquidType), VENDEL_MEMBER(_dropsVfx),
                   VENDEL_MEMBER(_spillVfx));
};

/// The box template that serves one elixir.
struct ElixirBoxData {
    ElixirType elixirType{};
    TemplateLink<TargetBox> targetBox;

    VENDEL_MEMBERS(ElixirBoxData, VENDEL_MEMBER(elixirType), VENDEL_MEMBER(targetBox));
};
