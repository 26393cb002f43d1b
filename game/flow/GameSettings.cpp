/*
 * Answers the game's questions about its tuning values and loads the asset that holds them. The
 * loader fills one object from two JSON texts, the remote-configurable fields first and the
 * authored ones second, and hands it out only when every text it found was read. The query methods
 * are const and work from the fields on each call, so a changed field shows in the next answer.
 * Input outside the lists gets a fallback value instead of an error.
 */
#include "game/flow/GameSettings.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <numeric>
#include <optional>

namespace {

// An item id is GUID text; an empty text is no item, and so is one that does not parse.
engine::Guid ParseItemId(const std::string& text, std::string_view field) {
    if (text.empty()) {
        return engine::Guid::Empty;
    }
    // Nothing keeps the parsed id, so a malformed text logs its warning again on every call.
    const std::optional<engine::Guid> id = engine::Guid::Parse(text);
    if (!id) {
        engine::Log::Warning("GameSettings: " + std::string(field) + " '" + text +
                             "' is not an item id; no item");
        return engine::Guid::Empty;
    }
    return *id;
}

// Unlock progress per level for a category needing `levels` levels.
float IncreaseFor(int levels) {
    // Callers rule out 0 and below before the division. For 3 levels a step is about 0.33343, and
    // three of them sum to about 1.0003.
    return 1.0f / static_cast<float>(levels) + 0.0001f;
}

std::optional<std::string> ReadFile(const std::string& relativePath) {
    std::ifstream in(engine::Resources::ContentFile(relativePath), std::ios::binary);
    // No value means the file could not be opened; an empty file that opens still gives an empty
    // string.
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

GameSettings::GameSettings() = default;

GameSettings::~GameSettings() = default;

float GameSettings::TotalMiniGamesOdds() const {
    // The float start value matters: with an int 0 the sum would be cut to a whole number at each
    // addition.
    return std::accumulate(_miniGamesOdds.begin(), _miniGamesOdds.end(), 0.0f);
}

engine::Guid GameSettings::FirstIceCreamSyrup() const {
    return ParseItemId(_firstIceCreamSyrup, "_firstIceCreamSyrup");
}

engine::Guid GameSettings::FirstSpoiledSortingItem() const {
    return ParseItemId(_firstSpoiledSortingItem, "_firstSpoiledSortingItem");
}

engine::Guid GameSettings::FirstScalesItem() const {
    return ParseItemId(_firstScalesItem, "_firstScalesItem");
}

engine::Guid GameSettings::FirstSortingItem(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _firstSortingItems.size()) {
        return engine::Guid::Empty;
    }
    return ParseItemId(_firstSortingItems[static_cast<std::size_t>(index)], "_firstSortingItems");
}

bool GameSettings::IsVipLevelAvailable(int level) const {
    // 64 bits: the start comes from outside and may sit at the ends of the int range.
    const std::int64_t at = level;
    const std::int64_t start = _vipLevelsOnLaunch;
    const std::int64_t period = VipLevelPeriod();
    if (at < start) {
        return true;
    }
    // With 2 launch levels and a period of 3, levels 0 and 1 pass above, then 4, 7, 10 and so on.
    if (start > 0) {
        return (at - start + 1) % period == 0;
    }
    if (start == 0) {
        return (at - 2) % period == 0;
    }
    if (at < -start) {
        return false;
    }
    // With a start of -4 and a period of 3, levels 0 to 3 are refused above and the first VIP
    // level is 6, since 6 - 4 - 2 = 0.
    return (at + start - 2) % period == 0;
}

OrdersCategory GameSettings::GetNextVipOrderCategory(OrdersCategory category) const {
    const std::vector<OrdersCategory>& rotation = _vipOrdersCategoriesSequence.items;
    // RequiredList turns down an empty list only in Remote mode, so an asset can leave the
    // rotation empty, and front() needs an entry.
    if (rotation.empty()) {
        engine::Log::Warning("GameSettings: the VIP orders rotation is empty; category kept");
        return category;
    }
    const auto found = std::find(rotation.begin(), rotation.end(), category);
    if (found == rotation.end() || std::next(found) == rotation.end()) {
        return rotation.front();
    }
    return *std::next(found);
}

OrdersCategory GameSettings::GetNearestVipOrderCategory(OrdersCategory category) const {
    const std::vector<OrdersCategory>& rotation = _vipOrdersCategoriesSequence.items;
    if (rotation.empty()) {
        engine::Log::Warning("GameSettings: the VIP orders rotation is empty; category kept");
        return category;
    }
    const bool held = std::find(rotation.begin(), rotation.end(), category) != rotation.end();
    return held ? category : rotation.front();
}

int GameSettings::GetLevelsToUnlockOrderCategory(OrdersCategory category) const {
    for (const CategoriesUnlockData& step : _ordersCategoriesUnlockSequence.items) {
        if (step.Category() == category) {
            return step.Levels();
        }
    }
    return 0;
}

float GameSettings::GetNextOrderCategoryIncrease(OrdersCategory category) const {
    // A category missing from the sequence gains no progress, whereas the default increase below
    // completes a level at once when it has no step to use.
    const int levels = GetLevelsToUnlockOrderCategory(category);
    return levels <= 0 ? 0.0f : IncreaseFor(levels);
}

float GameSettings::GetDefaultOrderCategoryIncrease() const {
    // An empty sequence reads as a last step of 0 levels: each level completes it.
    const std::vector<CategoriesUnlockData>& sequence = _ordersCategoriesUnlockSequence.items;
    const int levels = sequence.empty() ? 0 : sequence.back().Levels();
    return levels <= 0 ? 1.0f : IncreaseFor(levels);
}

float GameSettings::GetOddsFor(OrdersCategory category) const {
    const int index = static_cast<int>(category);
    // The enum's number is the position in the list, so the odds must be authored in enum order.
    // The fallback weight of 1 is not part of TotalMiniGamesOdds.
    if (index < 0 || static_cast<std::size_t>(index) >= _miniGamesOdds.size()) {
        return 1.0f;
    }
    return _miniGamesOdds[static_cast<std::size_t>(index)];
}

int GameSettings::GetNonTargetCountFor(int day) const {
    if (_nonTargetItemsForDays.empty()) {
        engine::Log::Warning("GameSettings: no trash counts per day are authored; 0 trash items");
        return 0;
    }
    const std::int64_t last = static_cast<std::int64_t>(_nonTargetItemsForDays.size()) - 1;
    // With 3 entries, day 1 reads index 0 and day 5 is held at index 2; day 0 and below read the
    // first entry. The empty check must come first, as clamp needs a last index of at least 0.
    const std::int64_t index = std::clamp<std::int64_t>(std::int64_t{day} - 1, 0, last);
    return _nonTargetItemsForDays[static_cast<std::size_t>(index)];
}

std::unique_ptr<GameSettings> engine::ResourceLoader<GameSettings>::Load(const std::string& name) {
    const std::string folder = "settings/";
    const std::optional<std::string> remoteFields = ReadFile(folder + name + ".json");
    if (!remoteFields) {
        return nullptr;
    }
    auto settings = std::make_unique<GameSettings>();
    const Result<void> read = Json::Populate(*settings, *remoteFields, Json::Mode::SavedRecord);
    if (!read.ok()) {
        Log::Error("settings asset '" + name + "' is unreadable: " + read.error());
        return nullptr;
    }
    const std::string authoredName = name + "Authored";
    if (const std::optional<std::string> authored = ReadFile(folder + authoredName + ".json")) {
        // The base reference picks the authored member table; the derived type would select the
        // remote-configurable one again.
        GameSettingsAuthoredFields& fields = *settings;
        const Result<void> readAuthored =
            Json::Populate(fields, *authored, Json::Mode::SavedRecord);
        if (!readAuthored.ok()) {
            Log::Error("settings asset '" + authoredName +
                       "' is unreadable: " + readAuthored.error());
            // The fields already read go with the object, so a broken second file never yields
            // half-loaded settings.
            return nullptr;
        }
    }
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole
    // name.
    settings->SetName(name.substr(name.find_last_of('/') + 1));
    return settings;
}
