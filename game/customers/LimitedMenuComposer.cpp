#include "game/customers/LimitedMenuComposer.h"

#include "game/flow/GameSaveData.h"

int LimitedMenuComposer::LimitProcessedTargets() const {
    // New players are asked for every target, so they learn the board on short orders.
    return GameSaveData::Instance().UnlockedOrdersCategories().empty() ? -1 : 2;
}
