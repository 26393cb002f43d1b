/*
 * The empty override keeps TargetBox's own order initialisation from running.
 */
#include "game/items/NoInitTargetBox.h"

void NoInitTargetBox::InitWith(const CustomersOrder& /*order*/) {}
