#include "game/shared/Layers.h"
