#pragma once

// The pouring levels' fluid renderers for the game camera and the well-done screen.
void RegisterFluidsLevelTypes();
