#pragma once

#include "game/items/ItemModule.h"
#include "game/items/ItemsLibraryLink.h"

#include <string>
#include <vector>

/// The variants of one item, authored on the group's head; every other member is nested and
/// stays out of the catalogue's flat lists.
class ItemsGroup : public ItemModule {
public:
    const std::string& Name() const { return _name; }
    // The members that resolve, in authored order.
    std::vector<::Item*> Items() const;

    // Authoring in code.
    void SetName(std::string name) { _name = std::move(name); }
    void SetItems(std::vector<TemplateLink<::Item>> items) { _items = std::move(items); }

private:
    std::string _name;
    std::vector<TemplateLink<::Item>> _items;
};
