/*
 * Holds one elixir for a brew part, Beauty until another is set.
 */
#pragma once

#include "game/shared/orders/CustomersOrderAdditionalData.h"
#include "game/shared/LevelEnums.h"

/// The elixir a brew part's potion must be.
class CustomersOrderBrewData : public CustomersOrderAdditionalData {
public:
    CustomersOrderBrewData() = default;
    // The leading :: reaches the enum, since the getter of the same name hides it inside the
    // class.
    explicit CustomersOrderBrewData(::ElixirType elixirType) : elixirType_(elixirType) {}

    ::ElixirType ElixirType() const { return elixirType_; }
    void SetElixirType(::ElixirType value) { elixirType_ = value; }

private:
    ::ElixirType elixirType_ = ::ElixirType::Beauty;
};
