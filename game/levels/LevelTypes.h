#pragma once

// Registers every level type's description, by setting, with the level type registry; the
// program and test kits call it before the first order loads. Calling it again changes nothing.
void RegisterLevelTypes();
