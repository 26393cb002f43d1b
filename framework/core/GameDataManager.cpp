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
const int ManagerSystemKey = 0;

// A storage failure is a refused read or write, not an exception: an error line.
void LogFailure(const std::string& message) {
    engine::Log::Error("GameDataManager: " + message);
}

}  // namespace

GameDataManager& GameDataManager::Instance() {
    if (_instance == nullptr) {
        _instance = std::make_unique<GameDataManager>(ConstructionKey{});
        engine::detail::EnsureSystem(
            &ManagerSystemKey, engine::detail::Phase::EndOfFrame, [] {}, [] { _instance.reset(); });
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
    for (void (*reset)() : cacheResets_) {
        reset();
    }
}

std::string GameDataManager::GetIdentifierFromType(const IGameData& record) {
    return std::string(record.TypeFullName());
}

bool GameDataManager::IsBlank(std::string_view identifier) {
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
    const engine::Result<bool> stored = _dataStorage->Load(identifier, *record);
    if (!stored.ok()) {
        LogFailure(stored.error());
        // The failed read may have filled part of it.
        record = make();
    }
    IGameData& loaded = *record;
    _dataObjects.emplace_back(identifier, std::move(record));
    loaded.OnAfterLoad();
    return loaded;
}

bool GameDataManager::Save(const std::string& identifier) {
    IGameData* data = GetData(identifier);
    return data != nullptr && Save(identifier, *data);
}

bool GameDataManager::Save(std::string identifier, IGameData& data) {
    data.OnBeforeSave();
    if (IsBlank(identifier)) {
        identifier = GetIdentifierFromType(data);
    }
    const engine::Result<void> saved = _dataStorage->Save(identifier, data);
    if (!saved.ok()) {
        LogFailure(saved.error());
        return false;
    }
    return true;
}

void GameDataManager::SaveAll() {
    // A hook may load another record while this runs; index, so growth cannot invalidate.
    for (std::size_t i = 0; i < _dataObjects.size(); ++i) {
        Save(_dataObjects[i].first, *_dataObjects[i].second);
    }
}

void GameDataManager::OnApplicationClosing() {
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
