#pragma once

#include "engine/core/Result.h"

#include <optional>
#include <span>
#include <string>
#include <utility>

namespace engine {

/// Durable string key-value store of player preferences, one SQLite file per data folder.
namespace Prefs {

// The store: `prefs.sqlite` in `folder`, which is created when missing. Opening again closes the
// previous store first. An unusable file is moved aside to `prefs.sqlite.corrupt-N` and replaced
// by an empty store; false when no store could be opened.
bool Open(const std::string& folder);
void Close();
bool IsOpen();

// $XDG_DATA_HOME/vendel, or ~/.local/share/vendel when XDG_DATA_HOME is unset or not absolute.
std::string DefaultFolder();

// Reads answer the fallback (with one error line) while no store is open, and after a failed
// read: there a missing key and an unreadable store look alike.
bool HasKey(const std::string& key);
std::string GetString(const std::string& key, const std::string& fallback = "");
// The value under the key, none when the key is absent, or a failure when the store could not
// be read (or none is open). Logs nothing: the caller decides what a failed read means.
Result<std::optional<std::string>> ReadString(const std::string& key);

// Each write is its own synced transaction: a crash leaves either the old or the new value. A
// refused write returns false after one log line and keeps the old value.
bool SetString(const std::string& key, const std::string& value);
// All entries in one synced transaction: after a crash the store holds every one of them or none
// (a key given twice keeps its last value). A refused batch returns false after one log line and
// keeps every old value.
bool SetStrings(std::span<const std::pair<std::string, std::string>> entries);
bool DeleteKey(const std::string& key);
bool DeleteAll();

// Every write is already durable when it returns; kept for callers that save explicitly.
void Save();

}  // namespace Prefs

}  // namespace engine
