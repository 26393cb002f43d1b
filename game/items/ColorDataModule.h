#pragma once

#include "game/items/ItemDataModule.h"

#include "engine/core/Color.h"

/// The colour an item gives to juice and splashes.
class ColorDataModule : public ItemDataModule<engine::Color> {};
