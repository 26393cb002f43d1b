#pragma once

#include <string_view>

namespace engine {

/// What an animator reports about one playing state.
struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;         // of "Base Layer.Sub.State"
    float normalizedTime = 0.0f;  // whole part counts the loops done
    float length = 0.0f;          // seconds: clip length / |state speed|
    float speed = 1.0f;           // the state's own speed
    bool loop = false;

    // True for the state's short name or its full path.
    bool IsName(std::string_view name) const;
};

using StateInfo = AnimatorStateInfo;

}  // namespace engine
