#pragma once

#include "engine/core/Object.h"
#include "engine/json/Members.h"

/// Start-up settings asset kept so authored content can name it; our JSON reader reads lists of
/// any element type, so there is nothing for it to register.
class AotTypeEnforcer : public engine::Object {
public:
    VENDEL_MEMBERS(AotTypeEnforcer);
};
