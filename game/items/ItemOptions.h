#pragma once

#include "game/items/ItemsLibraryLink.h"

#include "engine/core/Guid.h"
#include "engine/json/Members.h"

#include <vector>

class Item;

/// One ingredient of a generated burger: its candidate templates, amount range and whether every
/// order asks for it; the concrete template is chosen on first read and kept.
class ItemOptions {
public:
    ItemOptions() = default;

    // A single candidate, not required, already chosen.
    static ItemOptions Create(::Item& item, int minAmount, int maxAmount);
    // A copy of source whose choice is item.
    static ItemOptions OverrideItem(const ItemOptions& source, ::Item& item);

    // Whether item has the id of one of the candidates.
    bool IsMatched(const ::Item& item) const;

    std::vector<::Item*> Items() const;
    bool IsRequired() const { return _isRequired; }
    int MinAmount() const { return _minAmount; }
    int MaxAmount() const { return _maxAmount; }
    // The chosen candidate: on first read a uniform pick among the available ones; null when
    // none is available (nothing is kept then, so a later read tries again).
    ::Item* Item();

    // Authoring in code.
    void SetItems(std::vector<TemplateLink<::Item>> items) { _items = std::move(items); }
    void SetIsRequired(bool value) { _isRequired = value; }
    void SetAmounts(int minAmount, int maxAmount) {
        _minAmount = minAmount;
        _maxAmount = maxAmount;
    }

    VENDEL_MEMBERS(ItemOptions, VENDEL_MEMBER(_items), VENDEL_MEMBER(_isRequired),
                   VENDEL_MEMBER(_minAmount), VENDEL_MEMBER(_maxAmount));

private:
    std::vector<TemplateLink<::Item>> _items;
    bool _isRequired = false;
    int _minAmount = 0;
    int _maxAmount = 0;
    TemplateLink<::Item> _item;
};

/// The amount options of one kind of generated burger: a default range and per-ingredient
/// overrides.
class ItemsOptions {
public:
    // A copy of the first override listing the item (by id), chosen as that item; else the
    // item alone with the default range.
    ItemOptions GetItemOptions(::Item& item) const;
    // The overrides marked required, in list order.
    std::vector<ItemOptions> GetRequiredItemsOptions() const;

    int MinAmount() const { return _minAmount; }
    int MaxAmount() const { return _maxAmount; }
    const std::vector<ItemOptions>& Overrides() const { return _overrides; }

    void SetAmounts(int minAmount, int maxAmount) {
        _minAmount = minAmount;
        _maxAmount = maxAmount;
    }
    void SetOverrides(std::vector<ItemOptions> overrides) { _overrides = std::move(overrides); }

    VENDEL_MEMBERS(ItemsOptions, VENDEL_MEMBER(_minAmount), VENDEL_MEMBER(_maxAmount),
                   VENDEL_MEMBER(_overrides));

private:
    int _minAmount = 0;
    int _maxAmount = 0;
    std::vector<ItemOptions> _overrides;
};
