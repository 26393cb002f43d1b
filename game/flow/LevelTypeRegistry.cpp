/*
 * Keeps one description per order setting plus a fallback, and merges them aspect by aspect.
 * Registering merges the given aspects into the stored row, while For copies the fallback and lays
 * the setting's row over it, so the same Merge serves both directions. Drag processors are also
 * passed on to the drag input manager during registration. LoadTableTemplates runs For over the
 * setting values to turn template names into tables.
 */
#include "game/flow/LevelTypeRegistry.h"

#include "game/items/Table.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <utility>

namespace {

struct Registry {
    std::map<TargetSetting, LevelType> rows;
    LevelType fallback;
};

// Filled at start-up by the level types; process-wide, as the game registers once.
Registry& Types() {
    static Registry registry;
    return registry;
}

// Given means that the function or optional holds something, not that its value is true: a
// carriesElixir of false or a hand anchor of None still replaces the earlier one.
template <class Aspect>
void Take(Aspect& into, const Aspect& given) {
    if (given) {
        into = given;
    }
}

void Take(std::string& into, const std::string& given) {
    if (!given.empty()) {
        into = given;
    }
}

// An aspect added to LevelType needs its line here, or both registration and For lose it.
void Merge(LevelType& into, const LevelType& given) {
    Take(into.makeLevel, given.makeLevel);
    Take(into.pickTargets, given.pickTargets);
    Take(into.pickAdditionalItems, given.pickAdditionalItems);
    Take(into.makeAdditionalData, given.makeAdditionalData);
    Take(into.makeComposer, given.makeComposer);
    Take(into.handAnchor, given.handAnchor);
    Take(into.tableTemplate, given.tableTemplate);
    Take(into.dragProcessor, given.dragProcessor);
    Take(into.carriesElixir, given.carriesElixir);
}

void HandOverProcessor(const LevelType& type) {
    if (type.dragProcessor) {
        DragInputManager::RegisterProcessorMaker(type.dragProcessor->slot,
                                                 type.dragProcessor->make);
    }
}

Table* LoadTable(const std::string& name, std::map<std::string, Table*>& loaded) {
    const auto known = loaded.find(name);
    if (known != loaded.end()) {
        return known->second;
    }
    const engine::GameObject* object = engine::Resources::Load<engine::GameObject>(name);
    Table* table = object != nullptr ? object->GetComponent<Table>() : nullptr;
    if (table == nullptr) {
        engine::Log::Error("LevelTypeRegistry: no table template '" + name + "'");
    }
    // A failed load is remembered as null too, so settings that share a missing template cause one
    // error line rather than one each.
    loaded.emplace(name, table);
    return table;
}

}  // namespace

void LevelTypeRegistry::Register(TargetSetting setting, const LevelType& type) {
    Merge(Row(setting), type);
    HandOverProcessor(type);
}

void LevelTypeRegistry::RegisterFallback(const LevelType& type) {
    Merge(Fallback(), type);
    HandOverProcessor(type);
}

LevelType& LevelTypeRegistry::Row(TargetSetting setting) {
    return Types().rows[setting];
}

LevelType& LevelTypeRegistry::Fallback() {
    return Types().fallback;
}

void LevelTypeRegistry::Clear() {
    // Processor makers already handed to the drag input manager are not taken back.
    Types() = Registry{};
}

LevelType LevelTypeRegistry::For(TargetSetting setting) {
    const Registry& registry = Types();
    LevelType type = registry.fallback;
    // Looked up with find, since Row would add an empty description and make the setting appear in
    // Settings().
    const auto own = registry.rows.find(setting);
    if (own != registry.rows.end()) {
        Merge(type, own->second);
    }
    return type;
}

std::vector<TargetSetting> LevelTypeRegistry::Settings() {
    std::vector<TargetSetting> settings;
    for (const auto& [setting, type] : Types().rows) {
        settings.push_back(setting);
    }
    return settings;
}

std::vector<engine::Ref<Table>> LevelTypeRegistry::LoadTableTemplates() {
    int last = static_cast<int>(TargetSetting::HorrorMemorizer);
    for (const TargetSetting setting : Settings()) {
        last = std::max(last, static_cast<int>(setting));
    }
    // The list is indexed by setting value, hence the extra slot: a highest value of 23 needs 24
    // entries, and those without a template name stay null.
    std::vector<engine::Ref<Table>> templates(static_cast<std::size_t>(last) + 1);
    std::map<std::string, Table*> loaded;
    for (int value = 0; value <= last; ++value) {
        const std::string name = For(static_cast<TargetSetting>(value)).tableTemplate;
        if (!name.empty()) {
            templates[static_cast<std::size_t>(value)] =
                engine::Ref<Table>(LoadTable(name, loaded));
        }
    }
    return templates;
}
