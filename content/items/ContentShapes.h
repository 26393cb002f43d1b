#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

#include <string>

namespace engine {
class GameObject;
class Material;
class Mesh;
}  // namespace engine

namespace content {

// Primitive looks for authored templates. Each call makes new assets: a template is built once
// per engine run, and its copies share what the template holds.

// An axis-aligned box of that size around the local origin.
engine::Mesh& MakeBoxMesh(const std::string& name, engine::Vector3 size);
// A low-poly sphere of that radius around the local origin.
engine::Mesh& MakeSphereMesh(const std::string& name, float radius);
engine::Material& MakeColourMaterial(const std::string& name, engine::Color colour);

// A new template object under parent at that local position.
engine::GameObject& TemplateChild(engine::GameObject& parent, const std::string& name,
                                  engine::Vector3 localPosition);

// A filter and a renderer showing the mesh in that colour on the object.
void Dress(engine::GameObject& object, engine::Mesh& mesh, engine::Color colour);

}  // namespace content
