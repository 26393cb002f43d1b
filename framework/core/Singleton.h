#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/scene/Find.h"

namespace PlexaTools {

/// Base of scene singletons: the first active T in the loaded scenes, found again once the cached
/// one is destroyed. It never creates one.
template <class T>
class Singleton : public engine::Behaviour {
public:
    // Null when no active T is loaded; callers that can live without one check.
    static T* Instance() {
        if (_instance.get() == nullptr) {
            _instance = engine::FindFirst<T>();
        }
        return _instance.get();
    }

private:
    // A weak handle, so a destroyed object reads as missing and a later scene's copy is found.
    static inline engine::Ref<T> _instance;
};

}  // namespace PlexaTools
