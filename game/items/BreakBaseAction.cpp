/*
 * Break succeeds once, then refuses while isBroken stays set.
 */
#include "game/items/BreakBaseAction.h"

bool BreakBaseAction::Break() {
    if (isBroken) {
        return false;
    }
    isBroken = true;
    return true;
}
