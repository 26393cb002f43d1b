#pragma once

#include "engine/ui/Graphic.h"

namespace PlexaTools::UI {

/// An invisible graphic that only catches pointer input over its rectangle: it never marks
/// itself for rebuild, so it never builds a mesh or a material.
class RaycastTargetArea : public engine::Graphic {
public:
    void SetVerticesDirty() override {}
    void SetMaterialDirty() override {}
};

}  // namespace PlexaTools::UI
