/*
 * Looks up the ItemsGenerator of its own object in Awake and keeps it for subclasses; without one
 * the module destroys itself.
 */
#include "game/items/GeneratorModule.h"

#include "game/items/ItemsGenerator.h"

#include "libs/extensions/EngineClassesExtensions.h"

#include "engine/core/GameObject.h"

ItemsGenerator* GeneratorModule::Generator() const {
    return generator.get();
}

void GeneratorModule::Awake() {
    generator = Tovik::Extensions::EngineClassesExtensions::GetRequiredComponent<ItemsGenerator>(
        gameObject());
    if (!generator) {
        engine::Destroy(this);
    }
}
