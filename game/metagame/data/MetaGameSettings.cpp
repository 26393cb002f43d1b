/*
 * Turns the map's tuning into object positions and stage prices. The first position lookup builds
 * a table from the progression steps, and later ones reuse it until the settings are read again.
 * An object's running index from that table can then go into the price calculation, which picks a
 * price row, applies its multiplier once for each index past the row's start and rounds to a
 * multiple of 5.
 */
#include "game/metagame/data/MetaGameSettings.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace Quorvi::MetaGame::V2 {
namespace {

// The list must not be empty: last would be -1, and std::clamp needs a low bound no greater than
// the high one. With 3 entries, index 7 reads entry 2 and index -1 reads entry 0.
template <class Value>
Value ClampedAt(const std::vector<Value>& values, int index) {
    const int last = static_cast<int>(values.size()) - 1;
    return values[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

// Halves go up: 337.5 -> 340, 337.4 -> 335. Values beyond int are held at its last multiple.
int RoundToFive(float value) {
    constexpr int Largest = std::numeric_limits<int>::max() / 5 * 5;
    constexpr int Smallest = std::numeric_limits<int>::min() / 5 * 5;
    // Checked first, because the comparisons below are all false for NaN and the cast to int would
    // be undefined.
    if (std::isnan(value)) {
        engine::Log::Warning("MetaGameSettings: stage price is not a number, using 0");
        return 0;
    }
    // For 337.5, q is 67 and the base 335; the remainder 2.5 lifts it to 340. Floor also suits
    // negative values: -7 gives -10, remainder 3, result -5.
    const float q = std::floor(value / 5.0f);
    double rounded = 5.0 * static_cast<double>(q);
    if (value - 5.0f * q >= 2.5f) {
        rounded += 5.0;
    }
    if (rounded > Largest || rounded < Smallest) {
        engine::Log::Warning("MetaGameSettings: stage price is out of range, clamped");
        return rounded > 0 ? Largest : Smallest;
    }
    return static_cast<int>(rounded);
}

}  // namespace

int MetaGameSettings::PriceProgressionStep::GetPrice(int index) const {
    if (_prices.empty()) {
        engine::Log::Warning("MetaGameSettings: price row from index " +
                             std::to_string(_progressionStepIdx) + " has no prices, using " +
                             std::to_string(FallbackPrice));
        return FallbackPrice;
    }
    return ClampedAt(_prices, index);
}

float MetaGameSettings::PriceProgressionStep::GetMultiplier(int index) const {
    if (_multipliers.empty()) {
        engine::Log::Warning("MetaGameSettings: price row from index " +
                             std::to_string(_progressionStepIdx) + " has no multipliers, using 1");
        return FallbackMultiplier;
    }
    return ClampedAt(_multipliers, index);
}

const std::unordered_map<std::string, MetaGameSettings::ProgressionData>&
MetaGameSettings::GetProgressionData() const {
    if (_progressionData) {
        return *_progressionData;
    }
    std::unordered_map<std::string, ProgressionData> data;
    data.reserve(32);
    // The running index counts on across steps, so it numbers every object of the map.
    int running = 0;
    for (std::size_t step = 0; step < _progressionSteps.size(); ++step) {
        for (const std::string& id : _progressionSteps[step].ObjectIds()) {
            const auto [it, added] =
                data.emplace(id, ProgressionData{running, static_cast<int>(step)});
            // A repeat uses up no index: steps [a, b] and [b, c] number a 0, b 1 and c 2, with b
            // kept in step 0.
            if (!added) {
                engine::Log::Warning("MetaGameSettings: map object '" + id +
                                     "' is listed again in step " + std::to_string(step) +
                                     ", keeping step " +
                                     std::to_string(it->second.ProgressionStep));
                continue;
            }
            ++running;
        }
    }
    _progressionData = std::move(data);
    return *_progressionData;
}

int MetaGameSettings::GetObjectProgressionStep(const std::string& objectId) const {
    const auto& data = GetProgressionData();
    const auto it = data.find(objectId);
    return it != data.end() ? it->second.ProgressionStep : -1;
}

int MetaGameSettings::GetObjectProgressionIndex(const std::string& objectId) const {
    const auto& data = GetProgressionData();
    const auto it = data.find(objectId);
    return it != data.end() ? it->second.Index : -1;
}

const MetaGameSettings::PriceProgressionStep* MetaGameSettings::GetPriceProgressionStep(
    int progressionStepIndex) const {
    const PriceProgressionStep* chosen = nullptr;
    for (const PriceProgressionStep& row : _priceProgression) {
        // Stopping here relies on rows sorted by ascending index. With rows from 0, 5 and 10,
        // index 7 gets the row from 5; among equal indices the last row wins.
        if (row.ProgressionStepIdx() > progressionStepIndex) {
            break;
        }
        chosen = &row;
    }
    return chosen;
}

int MetaGameSettings::GetPrice(const std::vector<int>& prices, int priceIndex) {
    return prices.empty() ? PriceProgressionStep::FallbackPrice : ClampedAt(prices, priceIndex);
}

// A row from index 5 with price 100 and multiplier 1.2 gives index 7 a power of 2: 144, rounded to
// 145. At the row's own index the power is 0, which leaves the base price to be rounded.
int MetaGameSettings::GetObjectStagePrice(int progressionStepIndex, int priceIndex) const {
    const PriceProgressionStep* row = GetPriceProgressionStep(progressionStepIndex);
    // The table is empty or starts above this index, as with -1 for an unlisted id and a first row
    // at 0.
    if (row == nullptr) {
        return BasePrice;
    }
    const auto price = static_cast<float>(row->GetPrice(priceIndex));
    const float multiplier = row->GetMultiplier(priceIndex);
    // 64-bit difference: both indices may come from remote tuning.
    const auto power = static_cast<float>(static_cast<std::int64_t>(progressionStepIndex) -
                                          row->ProgressionStepIdx());
    // Single precision, as the shipped prices were computed.
    return RoundToFive(price * std::pow(multiplier, power));
}

}  // namespace Quorvi::MetaGame::V2
