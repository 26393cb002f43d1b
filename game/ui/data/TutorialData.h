#pragma once

#include "engine/json/Json.h"

/// The saved first-time hint flags, nested in the saved progress. True means the hint is still
/// to be shown; whoever shows it clears its flag once the player has done the action.
struct TutorialData {
    // Tap and drag hints of the tables: cleared at the first tap flight or drag start.
    bool FirstTapInput = true;
    bool FirstDragInput = true;
    // Cleared when the first ice-cream scoop ends with a ball.
    bool FirstIceCreamSlide = true;
    // Cleared at the first tap on a map button.
    bool MetaGameTapToPin = true;
    // Cleared at the first stage card selection, purchase or failed purchase on the map.
    bool MetaGameSelectStage = true;

    friend bool operator==(const TutorialData&, const TutorialData&) = default;

    VENDEL_MEMBERS(TutorialData, VENDEL_MEMBER(FirstTapInput), VENDEL_MEMBER(FirstDragInput),
                   VENDEL_MEMBER(FirstIceCreamSlide), VENDEL_MEMBER(MetaGameTapToPin),
                   VENDEL_MEMBER(MetaGameSelectStage));
};
