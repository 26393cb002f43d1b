#pragma once

#include "game/items/DragInputManager.h"
#include "game/shared/ItemCategory.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BaseLevel;
class CustomersOrder;
class CustomersOrderAdditionalData;
class Item;
class MenuComposer;
class OrderTargetPickers;

/// Everything that makes one order setting's mini-game, registered by the level type's own
/// folder: the level object, how the part's items are drawn, the menu board's strategy, where
/// the customer holds the result, the table and the drag processor the type brings. An empty
/// aspect means "not decided here": the registry's fallback answers for it.
struct LevelType {
    using Items = std::vector<Item*>;
    using LevelMaker = std::function<std::unique_ptr<BaseLevel>()>;
    using TargetPicker =
        std::function<Items(const OrderTargetPickers&, const std::vector<ItemCategory>&)>;
    using AdditionalItemsPicker = std::function<std::optional<Items>(const OrderTargetPickers&)>;
    using AdditionalDataMaker = std::function<std::unique_ptr<CustomersOrderAdditionalData>(
        const OrderTargetPickers&, const Items& targets, const std::optional<Items>& additional)>;
    using ComposerMaker = std::function<std::unique_ptr<MenuComposer>(CustomersOrder&)>;

    /// Which of the customer's hand anchors takes the handed container.
    enum class HandAnchor { None, Box, Burger, Juice, Candy };

    /// A processor of the drag input manager's array that the type brings.
    struct DragProcessor {
        DragInputManager::Processor slot = DragInputManager::Processor::Magnet;
        DragInputManager::ProcessorMaker make{};
    };

    LevelMaker makeLevel{};
    TargetPicker pickTargets{};
    AdditionalItemsPicker pickAdditionalItems{};
    AdditionalDataMaker makeAdditionalData{};
    ComposerMaker makeComposer{};
    // None warns and uses the anchors' own object.
    std::optional<HandAnchor> handAnchor{};
    // Resource name of the table template; a setting without one has no table.
    std::string tableTemplate{};
    std::optional<DragProcessor> dragProcessor{};
    // The part carries an elixir, which the factories draw before its items.
    std::optional<bool> carriesElixir{};
};
