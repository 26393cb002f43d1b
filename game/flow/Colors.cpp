#include "game/flow/Colors.h"
