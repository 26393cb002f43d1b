#pragma once

#include "game/items/ItemDataModule.h"
#include "game/items/ItemsLibraryLink.h"

class Item;

/// The template of the item's cut half.
class HalfItemDataModule : public ItemDataModule<TemplateLink<Item>> {};
