#pragma once

#include "framework/core/IGameData.h"
#include "framework/core/IGameDataStorage.h"

#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/core/UsageError.h"

#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace PlexaTools {

class GameDataManagerEventsHandler;

/// Owns every saved record loaded in this run, keyed by identifier in the order of first load,
/// and moves them to and from the preferences. Made on first use; a running engine is needed,
/// because it leaves a surviving "GameDataManagerEventsHandler" object that saves on pause and
/// at quit. The engine's shutdown ends it.
class GameDataManager {
public:
    static GameDataManager& Instance();

    template <class T>
    static std::string GetIdentifierFromType() {
        return std::string(engine::TypeName<T>::Full);
    }
    static std::string GetIdentifierFromType(const IGameData& record);

    // The registered record, or null.
    IGameData* GetData(const std::string& identifier) const;
    // A record of another type under the identifier is a programming error.
    template <class T>
    T* GetData(const std::string& identifier) const {
        IGameData* data = GetData(identifier);
        return data != nullptr ? &Cast<T>(*data, identifier) : nullptr;
    }

    // The registered record, else the stored one, else a fresh one; a blank identifier means T's
    // full name. An unreadable stored record is logged and replaced by a fresh one. When the
    // store could not be read, the fresh record's saves are refused for the run, so the stored
    // text is never written over.
    template <class T>
    T& Load(std::string identifier) {
        static_assert(std::is_base_of_v<IGameData, T> && std::is_default_constructible_v<T>);
        if (IsBlank(identifier)) {
            identifier = GetIdentifierFromType<T>();
        }
        IGameData& record = LoadRecord(identifier, [] { return std::make_unique<T>(); });
        return Cast<T>(record, identifier);
    }

    // False when nothing is registered under the identifier, when its saves are refused, or
    // when the write failed.
    bool Save(const std::string& identifier);
    // A blank identifier means the full name of the record's run-time type.
    bool Save(std::string identifier, IGameData& data);
    // The registered records under these identifiers in one transaction, so none of them
    // reaches the store without the others; a refused record stays out. False unless every one
    // was written.
    bool SaveTogether(std::span<const std::string> identifiers);
    // Every registered record, in one transaction.
    void SaveAll();
    // Whether the record's saves are refused for this run.
    bool IsSaveRefused(const std::string& identifier) const;

    // The close hook of every record, then a save of them all.
    void OnApplicationClosing();

    // Runs when this manager ends, so caches of its records (the records' static instances)
    // never outlive it.
    void AddCacheReset(void (*reset)());

    /// Only `Instance()` can make a manager.
    class ConstructionKey {
        ConstructionKey() = default;
        friend class GameDataManager;
    };
    explicit GameDataManager(ConstructionKey);
    GameDataManager(const GameDataManager&) = delete;
    GameDataManager& operator=(const GameDataManager&) = delete;
    ~GameDataManager();

private:
    static bool IsBlank(std::string_view identifier);
    template <class T>
    static T& Cast(IGameData& data, const std::string& identifier) {
        T* typed = dynamic_cast<T*>(&data);
        if (typed == nullptr) {
            throw engine::UsageError("GameDataManager: the record under \"" + identifier +
                                     "\" is a " + std::string(data.TypeFullName()) + ", not a " +
                                     std::string(engine::TypeName<T>::Full));
        }
        return *typed;
    }

    IGameData& LoadRecord(const std::string& identifier,
                          const std::function<std::unique_ptr<IGameData>()>& make);
    bool WriteTogether(const std::vector<std::pair<std::string, IGameData*>>& records);

    // Registration order is the save order.
    std::vector<std::pair<std::string, std::unique_ptr<IGameData>>> _dataObjects;
    std::unique_ptr<IGameDataStorage> _dataStorage;
    engine::Ref<GameDataManagerEventsHandler> eventsHandler_;
    std::vector<void (*)()> cacheResets_;
    // Records whose stored text could not be read, or not kept aside, this run.
    std::set<std::string> saveRefused_;
};

}  // namespace PlexaTools
