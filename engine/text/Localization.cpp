/*
 * Looks up display texts by key in a table that is read from a JSON file on the first Get and then
 * kept. Get asks CurrentTable, which reads the file only while the shared optional is empty;
 * Reload and the per-run cleanup both just empty it. A missing or malformed file yields an empty
 * table, so each key comes back as its own text.
 */
#include "engine/text/Localization.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/scene/Resources.h"

#include <fstream>
#include <iterator>
#include <map>
#include <optional>

namespace engine {
namespace {

constexpr const char* TablePath = "settings/Localization.json";

using Table = std::map<std::string, std::string, std::less<>>;

std::optional<Table>& Loaded() {
    static std::optional<Table> table;
    return table;
}

const char FacilityKey = 0;

Table ParseTable(const std::string& file, const std::string& text) {
    Table table;
    const Result<Json::Tree> tree = Json::Parse(text);
    if (!tree.ok() || !tree.value().is_object()) {
        Log::Error("Localization: '" + file + "' is not a JSON object of texts" +
                   (tree.ok() ? std::string() : ": " + tree.error()));
        return table;
    }
    for (const auto& [key, value] : tree.value().items()) {
        if (!value.is_string()) {
            Log::Warning("Localization: '" + file + "': key '" + key +
                         "' is not a text and is left out");
            continue;
        }
        table.emplace(key, value.get<std::string>());
    }
    return table;
}

Table ReadTable() {
    const std::string file = Resources::ContentFile(TablePath);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Warning("Localization: no table at '" + file + "'; keys are shown as they are");
        return {};
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ParseTable(file, text);
}

const Table& CurrentTable() {
    // The content folder may change between runs, so the table belongs to one run.
    detail::EnsureSystem(
        &FacilityKey, detail::Phase::EndOfFrame, [] {}, [] { Loaded().reset(); });
    std::optional<Table>& loaded = Loaded();
    // An empty table counts as loaded, so a missing file is reported once per load and not tried
    // again at every Get.
    if (!loaded) {
        loaded = ReadTable();
    }
    return *loaded;
}

}  // namespace

std::string Localization::Get(std::string_view key) {
    const Table& table = CurrentTable();
    // std::less<> lets the map compare a string_view directly, with no temporary string.
    const auto it = table.find(key);
    // Returned as a copy, which stays good after Reload drops the table.
    return it != table.end() ? it->second : std::string(key);
}

void Localization::Reload() {
    Loaded().reset();
}

}  // namespace engine
