#pragma once

#include "game/items/ItemDataModule.h"
#include "game/items/ItemsLibraryLink.h"

class Item;

/// The template of the item's spoiled variant.
class SpoiledItemDataModule : public ItemDataModule<TemplateLink<Item>> {};
