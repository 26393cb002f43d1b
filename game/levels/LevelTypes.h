#pragma once

// Registers every level type with the level factory; the program and test kits call it once
// before the first order loads.
void RegisterLevelTypes();
