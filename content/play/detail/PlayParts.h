#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

#include <string>

namespace engine {
class GameObject;
class Material;
class Mesh;
class Transform;
}  // namespace engine

namespace content::detail {

// A child object of `parent`: part of the template when the parent is one, else of its scene.
engine::GameObject& Child(engine::GameObject& parent, const std::string& name,
                          engine::Vector3 localPosition = {});

// A unit cube centred on its origin, made once per engine run.
engine::Mesh& CubeMesh();

// A plain coloured material asset.
engine::Material& ColoredMaterial(const std::string& name, engine::Color color);

// A child drawn as a box of that size and colour; no collider.
engine::GameObject& BoxPart(engine::GameObject& parent, const std::string& name,
                            engine::Vector3 localPosition, engine::Vector3 size,
                            engine::Material& material);

}  // namespace content::detail
