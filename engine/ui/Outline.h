#pragma once

#include "engine/ui/Shadow.h"

namespace engine {

/// Four shadows, one towards each diagonal, so the graphic gets an outline.
class Outline : public Shadow {
public:
    Outline() = default;
    Outline(const Outline& other) = default;

    void ModifyMesh(VertexHelper& vh) override;
};

}  // namespace engine
