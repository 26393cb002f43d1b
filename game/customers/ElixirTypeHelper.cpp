/*
 * Binds the shared elixir rotation to the saved game. Checks, marks and draws hand the save's
 * shown list to ElixirTypeRotation, which applies the rules, so no state is kept here.
 */
#include "game/customers/ElixirTypeHelper.h"

#include "game/flow/GameSaveData.h"
#include "game/shared/orders/ElixirTypeRotation.h"

const std::vector<ElixirType>& ElixirTypeHelper::ElixirTypes() {
    return ElixirTypeRotation::ElixirTypes();
}

bool ElixirTypeHelper::IsElixirShown(ElixirType type) {
    return ElixirTypeRotation::IsShown(GameSaveData::Instance().ShownElixirs(), type);
}

void ElixirTypeHelper::MarkElixirShown(ElixirType type) {
    ElixirTypeRotation::MarkShown(GameSaveData::Instance().ShownElixirs(), type);
}

ElixirType ElixirTypeHelper::GetNextRandomElixir() {
    return ElixirTypeRotation::NextRandom(GameSaveData::Instance().ShownElixirs());
}
