/*
 * Keeps each record as JSON text in the preferences, with the record's identifier as the key. A
 * load tells apart a key with no entry, an entry that cannot be read and a text the record cannot
 * be filled from. In the last case the text is first copied to a side key, and the outcome depends
 * on whether that copy succeeded, because the caller will write over the original entry later.
 */
#include "framework/core/PreferencesGameDataStorage.h"

#include "engine/prefs/Prefs.h"

#include <optional>
#include <utility>
#include <vector>

namespace PlexaTools {
namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Copies the text to the first copy key that is free or already holds it; the key used.
engine::Result<std::string> KeepAside(const std::string& identifier, const std::string& text) {
    using Storage = PreferencesGameDataStorage;
    // A key that holds a different text is passed over, not written over, so earlier copies
    // survive. The limit keeps damaged texts from filling the preferences without end.
    for (int n = 1; n <= Storage::MaxUnreadableCopies; ++n) {
        const std::string key = Storage::UnreadableKey(identifier, n);
        const engine::Result<std::optional<std::string>> held = engine::Prefs::ReadString(key);
        // What this key holds is unknown after a failed read, so it cannot be taken as free; the
        // search ends here as a failure.
        if (!held.ok()) {
            return engine::Failure{held.error()};
        }
        if (!held.value()) {
            if (!engine::Prefs::SetString(key, text)) {
                return engine::Failure{"the copy under " + Quoted(key) + " could not be written"};
            }
            return key;
        }
        // The same text read again on a later launch needs no second copy.
        if (*held.value() == text) {
            return key;
        }
    }
    return engine::Failure{
        "every copy key up to " +
        Quoted(Storage::UnreadableKey(identifier, Storage::MaxUnreadableCopies)) + " is taken"};
}

}  // namespace

std::string PreferencesGameDataStorage::UnreadableKey(const std::string& identifier, int n) {
    const std::string key = identifier + std::string(UnreadableSuffix);
    // The first copy has no number: 1 gives the identifier with the suffix, 2 gives the same
    // followed by "-2".
    return n <= 1 ? key : key + "-" + std::to_string(n);
}

LoadOutcome PreferencesGameDataStorage::Load(const std::string& identifier, IGameData& record) {
    using Kind = LoadOutcome::Kind;
    const std::string name = "saved record " + Quoted(identifier);
    // A store that cannot be read is not an empty one: answering "nothing stored" would let
    // the next save replace the player's progress with a fresh record.
    const engine::Result<std::optional<std::string>> stored = engine::Prefs::ReadString(identifier);
    if (!stored.ok()) {
        return {Kind::Untouchable, name + " cannot be read: " + stored.error()};
    }
    if (!stored.value()) {
        return {Kind::NothingStored, {}};
    }
    // Refers into `stored`, which has to live until KeepAside has copied the text.
    const std::string& text = *stored.value();
    const engine::Result<void> read = record.ReadJson(text);
    if (read.ok()) {
        return {Kind::Read, {}};
    }
    const engine::Result<std::string> kept = KeepAside(identifier, text);
    // Without a copy, the entry itself holds the last of the player's text. Untouchable makes the
    // manager refuse saves under this identifier, where Unreadable would let the next save replace
    // it.
    if (!kept.ok()) {
        return {Kind::Untouchable, name + " is unreadable (" + read.error() +
                                       ") and its text could not be kept aside: " + kept.error()};
    }
    return {Kind::Unreadable, name + " is unreadable (" + read.error() +
                                  "); its text is kept under " + Quoted(kept.value())};
}

engine::Result<void> PreferencesGameDataStorage::Save(const std::string& identifier,
                                                      const IGameData& data) {
    if (!engine::Prefs::SetString(identifier, data.WriteJson())) {
        return engine::Failure{"saved record " + Quoted(identifier) + " could not be written"};
    }
    return {};
}

engine::Result<void> PreferencesGameDataStorage::SaveTogether(std::span<const Entry> records) {
    std::vector<std::pair<std::string, std::string>> entries;
    std::string names;
    for (const auto& [identifier, data] : records) {
        entries.emplace_back(identifier, data->WriteJson());
        names += (names.empty() ? "" : ", ") + Quoted(identifier);
    }
    // All texts are made before this one call, so no record is written while another is still
    // being turned into JSON. `names` serves only the failure message.
    if (!engine::Prefs::SetStrings(entries)) {
        return engine::Failure{"saved records " + names + " could not be written"};
    }
    return {};
}

}  // namespace PlexaTools
