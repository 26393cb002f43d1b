#include "framework/core/PreferencesGameDataStorage.h"

#include "engine/prefs/Prefs.h"

namespace PlexaTools {
namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

engine::Result<bool> PreferencesGameDataStorage::Load(const std::string& identifier,
                                                      IGameData& record) {
    // A closed store is not an empty one: answering "nothing stored" would let the next save
    // replace the player's progress with a fresh record.
    if (!engine::Prefs::IsOpen()) {
        return engine::Failure{"saved record " + Quoted(identifier) +
                               " cannot be read: no preference store is open"};
    }
    if (!engine::Prefs::HasKey(identifier)) {
        return false;
    }
    const std::string text = engine::Prefs::GetString(identifier);
    const engine::Result<void> read = record.ReadJson(text);
    if (read.ok()) {
        return true;
    }
    const std::string backupKey = identifier + std::string(UnreadableSuffix);
    const bool kept = engine::Prefs::SetString(backupKey, text);
    return engine::Failure{
        "saved record " + Quoted(identifier) + " is unreadable (" + read.error() + "); its text " +
        (kept ? "is kept under " : "could not be kept under ") + Quoted(backupKey)};
}

engine::Result<void> PreferencesGameDataStorage::Save(const std::string& identifier,
                                                      const IGameData& data) {
    if (!engine::Prefs::SetString(identifier, data.WriteJson())) {
        return engine::Failure{"saved record " + Quoted(identifier) + " could not be written"};
    }
    return {};
}

}  // namespace PlexaTools
