#pragma once

// The settings whose level types are not built yet: what each already decides (how its items
// are drawn, its menu composer, its hand anchor, the controller's answers); they play as classic
// sorting meanwhile. A family that is built registers its own row and leaves this table.
void RegisterPendingLevelTypes();
