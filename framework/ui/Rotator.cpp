/*
 * Adds a fixed z rotation on every Update; the default of -0.1 makes -6 degrees over 60 frames.
 */
#include "framework/ui/Rotator.h"

#include "engine/core/Transform.h"

namespace PlexaTools::UI {

void Rotator::Update() {
    transform().Rotate({0.0f, 0.0f, _speed});
}

}  // namespace PlexaTools::UI
