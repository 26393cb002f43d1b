#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

/// A plane through three authored scene points; usable only while all three exist.
struct TransformPlane {
    engine::Ref<engine::Transform> _a;
    engine::Ref<engine::Transform> _b;
    engine::Ref<engine::Transform> _c;

    bool IsInited() const {
        return _a.get() != nullptr && _b.get() != nullptr && _c.get() != nullptr;
    }

    // World positions; callers check IsInited first.
    engine::Vector3 A() const { return _a->position(); }
    engine::Vector3 B() const { return _b->position(); }
    engine::Vector3 C() const { return _c->position(); }
    engine::Vector3 BA() const { return A() - B(); }
    engine::Vector3 CB() const { return B() - C(); }
    engine::Vector3 AC() const { return C() - A(); }
};
