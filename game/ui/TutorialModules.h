#pragma once

// Installs the game's table hint kinds (tap and drag) as the tables' module makers. Called once
// at start-up, before the first table is set up.
void RegisterTutorialModules();
