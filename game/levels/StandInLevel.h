#pragma once

#include "game/levels/sorting/OldSortingLevel.h"

#include <optional>

/// Plays a setting whose own level type is not built yet as classic sorting, keeping the few
/// answers that type gives the controller.
class StandInLevel : public OldSortingLevel {
public:
    struct Answers {
        bool autoCatchesItems = true;
        // The part's brew data names the elixir its customer drinks.
        bool servesBrewElixir = false;
    };

    explicit StandInLevel(Answers answers) : answers_(answers) {}

    bool AutoCatchesItems() const override { return answers_.autoCatchesItems; }
    std::optional<ElixirType> Elixir(const CustomersOrder& part) const override;

private:
    Answers answers_;
};
