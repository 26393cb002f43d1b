#pragma once

#include "framework/core/GameDataManager.h"
#include "framework/core/IGameData.h"

#include "engine/core/TypeName.h"
#include "engine/json/Json.h"

#include <string>
#include <string_view>

namespace PlexaTools {

/// Base of saved records: `Instance()` loads the record once per run through the manager, under
/// T's full name (`engine::TypeName<T>::Full`), and the whole game mutates that one object.
/// T lists its saved members with VENDEL_MEMBERS.
template <class T>
class GameDataSingleton : public IGameData {
public:
    static T& Instance() {
        if (_instance == nullptr) {
            GameDataManager& manager = GameDataManager::Instance();
            const std::string identifier = GameDataManager::GetIdentifierFromType<T>();
            T& record = manager.Load<T>(identifier);
            record._identifier = identifier;
            _instance = &record;
            manager.AddCacheReset(&ForgetInstance);
        }
        return *_instance;
    }

    // Writes this record under the key it was loaded with; the outcome is logged by the manager.
    void Save() { GameDataManager::Instance().Save(_identifier); }

    void OnAfterLoad() override {}
    void OnBeforeSave() override {}
    void OnApplicationClose() override {}
    void OnStoredTextUnusable() override {}

    std::string_view TypeFullName() const override { return engine::TypeName<T>::Full; }
    std::string WriteJson() const override {
        return engine::Json::Write(static_cast<const T&>(*this));
    }
    // Collections the text carries replace what the constructor made, so defaults a constructor
    // puts into a list are never doubled by loading. Each member stands alone, so one bad value
    // never costs the rest of the record.
    engine::Result<void> ReadJson(std::string_view text) override {
        return engine::Json::Populate(static_cast<T&>(*this), text, engine::Json::Mode::Remote,
                                      engine::Json::BadMembers::KeepDefault, TypeFullName());
    }

    const std::string& Identifier() const { return _identifier; }

protected:
    GameDataSingleton() = default;

private:
    static void ForgetInstance() { _instance = nullptr; }

    // Borrowed from the manager, which owns the record and clears this when it ends.
    static inline T* _instance = nullptr;
    // Not in any member table, so never written into the saved JSON.
    std::string _identifier;
};

}  // namespace PlexaTools
