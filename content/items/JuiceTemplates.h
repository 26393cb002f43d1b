#pragma once

namespace content {

// Resource names of the juice level's boxes; the catalogue JSON uses the same.
inline constexpr const char* BlenderTemplate = "boxes/Blender";
inline constexpr const char* JuiceGlassTemplate = "boxes/JuiceGlass";

// Registers the blender, the juice glass and the juice table.
void RegisterJuiceTemplates();

}  // namespace content
