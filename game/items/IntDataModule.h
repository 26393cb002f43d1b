#pragma once

#include "game/items/ItemDataModule.h"

/// The money value of a cash item.
class IntDataModule : public ItemDataModule<int> {};
