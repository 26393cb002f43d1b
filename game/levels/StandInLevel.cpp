/*
 * Reads the elixir from a part's brew data, but only if the answers given at construction allow
 * it; otherwise returns no value.
 */
#include "game/levels/StandInLevel.h"

#include "game/customers/CustomersOrder.h"
#include "game/shared/orders/CustomersOrderBrewData.h"

std::optional<ElixirType> StandInLevel::Elixir(const CustomersOrder& part) const {
    if (!answers_.servesBrewElixir) {
        return std::nullopt;
    }
    const auto* brew = part.AdditionalDataAs<CustomersOrderBrewData>();
    if (brew == nullptr) {
        return std::nullopt;
    }
    return brew->ElixirType();
}
