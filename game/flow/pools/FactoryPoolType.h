#pragma once

/// What a pool does with a product that comes back.
enum class FactoryPoolType : int {
    Default = 0,     // deactivated and kept for reuse
    Unloadable = 1,  // as Default, and also listed for a later unload
    Disabled = 2,    // no pooling: every request makes an object, every return destroys it
};
