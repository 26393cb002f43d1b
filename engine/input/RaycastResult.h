#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class BaseRaycaster;

/// One object under a pointer, with what the event system needs to order it among the others.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<BaseRaycaster> module;  // the raycaster that found it; filled in by the event system
    Vector3 worldPosition;
    Vector3 worldNormal;
    float distance = 0.0f;  // from the camera, world units; nearer first among equals
    Vector2 screenPosition;
    // Canvas order: the sorting layer's value and the canvas's sorting order, higher on top.
    int sortingLayer = 0;
    int sortingOrder = 0;
    // Draw order within its canvas: higher was drawn later, so it lies on top.
    int depth = 0;

    bool isValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace engine
