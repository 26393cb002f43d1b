#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Resources.h"

#include <string>

namespace PlexaTools {

/// Base of settings assets loaded from the resources under their short class name
/// (`engine::TypeName<T>::Short`, so "AudioLibrary" for `PlexaTools::AudioLibrary`).
template <class T>
class ScriptableSingleton : public engine::Object {
public:
    // Null while the resource is missing; a miss is looked up again at the next read, silently.
    static T* Instance() {
        if (_instance.get() == nullptr) {
            _instance = engine::Resources::Load<T>(std::string(engine::TypeName<T>::Short));
        }
        return _instance.get();
    }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace PlexaTools
