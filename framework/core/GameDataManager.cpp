/*
 * Keeps one live object per record identifier and moves the records between memory and the
 * storage. A load gives back the registered object if there is one; otherwise it makes a record,
 * fills it from the storage, registers it and runs its after-load hook. Saves run the before-save
 * hook first, then leave out identifiers in the refused set, which a load fills when the stored
 * text must not be replaced. At quit the events handler's event leads to the close hooks and one
 * save of all records.
 */
#include "framework/core/GameDataManager.h"

#include "framework/core/GameDataManagerEventsHandler.h"
#include "framework/core/PreferencesGameDataStorage.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <cctype>

namespace PlexaTools {
namespace {

// The manager of this engine run; the engine's shutdown ends it with its surviving handler.
std::unique_ptr<GameDataManager> _instance;

// A storage failure is a refused read or write, not an exception: an error line.
void LogFailure(const std::string& message) {
    engine::Log::Error("GameDataManager: " + message);
}

}  // namespace

GameDataManager& GameDataManager::Instance() {
    if (_instance == nullptr) {
        _instance = std::make_unique<GameDataManager>(ConstructionKey{});
        engine::Engine::OnShutdown([] { _instance.reset(); });
    }
    return *_instance;
}

GameDataManager::GameDataManager(ConstructionKey)
    : _dataStorage(std::make_unique<PreferencesGameDataStorage>()) {
    engine::Ref<engine::GameObject> handlerObject =
        engine::GameObject::Create("GameDataManagerEventsHandler");
    auto& handler = handlerObject->AddComponent<GameDataManagerEventsHandler>();
    engine::SurviveSceneLoads(*handlerObject);
    handler.ApplicationClosing.Subscribe([this] { OnApplicationClosing(); });
    eventsHandler_ = handler;
}

GameDataManager::~GameDataManager() {
    // The body runs before the members are destroyed, so the static pointers to the records are
    // cleared while those records still exist.
    for (void (*reset)() : cacheResets_) {
        reset();
    }
}

std::string GameDataManager::GetIdentifierFromType(const IGameData& record) {
    return std::string(record.TypeFullName());
}

bool GameDataManager::IsBlank(std::string_view identifier) {
    // An empty identifier counts as blank too, since all_of is true for an empty range. The
    // unsigned char parameter matters: isspace is undefined for negative values, which a plain
    // char can hold.
    return std::all_of(identifier.begin(), identifier.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

IGameData* GameDataManager::GetData(const std::string& identifier) const {
    const auto it = std::find_if(_dataObjects.begin(), _dataObjects.end(),
                                 [&](const auto& entry) { return entry.first == identifier; });
    return it != _dataObjects.end() ? it->second.get() : nullptr;
}

IGameData& GameDataManager::LoadRecord(const std::string& identifier,
                                       const std::function<std::unique_ptr<IGameData>()>& make) {
    if (IGameData* registered = GetData(identifier)) {
        return *registered;
    }
    std::unique_ptr<IGameData> record = make();
    const LoadOutcome outcome = _dataStorage->Load(identifier, *record);
    switch (outcome.kind) {
        case LoadOutcome::Kind::NothingStored:
        case LoadOutcome::Kind::Read:
            break;
        case LoadOutcome::Kind::Unreadable:
            LogFailure(outcome.problem);
            break;
        case LoadOutcome::Kind::Untouchable:
            engine::Log::Error("GameDataManager: " + outcome.problem +
                               "; its saves are refused for this run");
            saveRefused_.insert(identifier);
            break;
    }
    // Both kinds start again from a fresh record, but only Untouchable refuses later saves: for
    // Unreadable the old text has a copy under another key, so writing over the entry loses
    // nothing.
    if (outcome.kind == LoadOutcome::Kind::Unreadable ||
        outcome.kind == LoadOutcome::Kind::Untouchable) {
        // The failed read may have filled part of it.
        record = make();
        record->OnStoredTextUnusable();
    }
    IGameData& loaded = *record;
    // Registered before the hook runs, so a hook that asks for this same identifier gets this
    // object instead of loading a second one. The reference stays good after the move because the
    // record itself lives on the heap.
    _dataObjects.emplace_back(identifier, std::move(record));
    loaded.OnAfterLoad();
    return loaded;
}

bool GameDataManager::Save(const std::string& identifier) {
    IGameData* data = GetData(identifier);
    return data != nullptr && Save(identifier, *data);
}

bool GameDataManager::Save(std::string identifier, IGameData& data) {
    // Runs even when the save is then refused, so the hook cannot take its call as proof of a
    // write.
    data.OnBeforeSave();
    if (IsBlank(identifier)) {
        identifier = GetIdentifierFromType(data);
    }
    if (IsSaveRefused(identifier)) {
        return false;
    }
    const engine::Result<void> saved = _dataStorage->Save(identifier, data);
    if (!saved.ok()) {
        LogFailure(saved.error());
        return false;
    }
    return true;
}

bool GameDataManager::SaveTogether(std::span<const std::string> identifiers) {
    std::vector<std::pair<std::string, IGameData*>> records;
    bool all = true;
    for (const std::string& identifier : identifiers) {
        IGameData* data = GetData(identifier);
        all = all && data != nullptr;
        if (data != nullptr) {
            records.emplace_back(identifier, data);
        }
    }
    // The write stands first on purpose: with `all` in front, one unknown identifier would skip
    // the write of the others. As it is, they are written and the result is still false.
    return WriteTogether(records) && all;
}

void GameDataManager::SaveAll() {
    // A separate list, because a before-save hook may load a record and grow `_dataObjects` during
    // the walk. A record loaded that way is not part of this save.
    std::vector<std::pair<std::string, IGameData*>> records;
    records.reserve(_dataObjects.size());
    for (const auto& [identifier, data] : _dataObjects) {
        records.emplace_back(identifier, data.get());
    }
    WriteTogether(records);
}

bool GameDataManager::IsSaveRefused(const std::string& identifier) const {
    return saveRefused_.count(identifier) > 0;
}

bool GameDataManager::WriteTogether(
    const std::vector<std::pair<std::string, IGameData*>>& records) {
    // A hook may load another record; the pointers stay valid, the manager owns every record.
    for (const auto& [identifier, data] : records) {
        data->OnBeforeSave();
    }
    // Built after all the hooks have run, so a change that one record's hook makes to another
    // record in the list is in the same write.
    std::vector<IGameDataStorage::Entry> entries;
    for (const auto& [identifier, data] : records) {
        if (!IsSaveRefused(identifier)) {
            entries.emplace_back(identifier, data);
        }
    }
    const engine::Result<void> saved = _dataStorage->SaveTogether(entries);
    if (!saved.ok()) {
        LogFailure(saved.error());
        return false;
    }
    // With three records and one of them refused, two are written and the answer is false.
    return entries.size() == records.size();
}

void GameDataManager::OnApplicationClosing() {
    // Goes by index and reads the size again each time: a close hook may load a record, which can
    // reallocate the vector and would break iterators. The added record gets its close hook as
    // well.
    for (std::size_t i = 0; i < _dataObjects.size(); ++i) {
        _dataObjects[i].second->OnApplicationClose();
    }
    SaveAll();
}

void GameDataManager::AddCacheReset(void (*reset)()) {
    if (std::find(cacheResets_.begin(), cacheResets_.end(), reset) == cacheResets_.end()) {
        cacheResets_.push_back(reset);
    }
}

}  // namespace PlexaTools
