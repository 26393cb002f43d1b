#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {

/// Shader variants to compile ahead of use; there is nothing to compile here.
class ShaderVariantCollection : public Object {
public:
    ShaderVariantCollection() : Object("ShaderVariantCollection") {}
    explicit ShaderVariantCollection(std::string name) : Object(std::move(name)) {}

    void WarmUp() {}
};

}  // namespace engine
