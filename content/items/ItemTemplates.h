#pragma once

namespace content {

// Registers every catalogue item template: the fruits, vegetables, food and money pieces.
void RegisterItemTemplates();

}  // namespace content
