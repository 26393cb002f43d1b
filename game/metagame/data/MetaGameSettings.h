#pragma once

#include "engine/json/Json.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quorvi::MetaGame::V2 {

/// Tuning of the map: which objects open in which progression step, the map's rewarded-advert
/// reward and cooldown, and the stage price table. Kept inside the game settings.
class MetaGameSettings {
public:
    /// The map objects that open together, in order.
    class ProgressionStep {
    public:
        ProgressionStep() = default;
        explicit ProgressionStep(std::vector<std::string> objectIds)
            : _objectIds(std::move(objectIds)) {}

        const std::vector<std::string>& ObjectIds() const { return _objectIds; }

    private:
        std::vector<std::string> _objectIds;

        VENDEL_MEMBERS(ProgressionStep, VENDEL_MEMBER(_objectIds));
    };

    /// One row of the price table: base prices and growth factors per stage position, applying
    /// from object index `ProgressionStepIdx` on.
    class PriceProgressionStep {
    public:
        // What an empty price or multiplier list stands for.
        static constexpr int FallbackPrice = 100;
        static constexpr float FallbackMultiplier = 1.0f;

        PriceProgressionStep() = default;
        PriceProgressionStep(int progressionStepIdx, std::vector<int> prices,
                             std::vector<float> multipliers)
            : _progressionStepIdx(progressionStepIdx),
              _prices(std::move(prices)),
              _multipliers(std::move(multipliers)) {}

        int ProgressionStepIdx() const { return _progressionStepIdx; }
        const std::vector<int>& Prices() const { return _prices; }
        const std::vector<float>& Multipliers() const { return _multipliers; }

        // The entry at index clamped into the list; the fallback, with a log line, for an
        // empty list.
        int GetPrice(int index) const;
        float GetMultiplier(int index) const;

    private:
        int _progressionStepIdx = 0;
        std::vector<int> _prices;
        std::vector<float> _multipliers;

        VENDEL_MEMBERS(PriceProgressionStep, VENDEL_MEMBER(_progressionStepIdx),
                       VENDEL_MEMBER(_prices), VENDEL_MEMBER(_multipliers));
    };

    /// Where an object stands: its running index over all steps and the step that lists it.
    struct ProgressionData {
        int Index = -1;
        int ProgressionStep = -1;
    };

    static constexpr int DefaultAdsReward = 200;
    static constexpr int DefaultAdsCooldown = 120;
    // The price when no table row applies.
    static constexpr int BasePrice = 100;

    MetaGameSettings() = default;
    MetaGameSettings(std::vector<ProgressionStep> progressionSteps,
                     std::vector<PriceProgressionStep> priceProgression)
        : _progressionSteps(std::move(progressionSteps)),
          _priceProgression(std::move(priceProgression)) {}

    const std::vector<ProgressionStep>& ProgressionSteps() const { return _progressionSteps; }
    int AdsReward() const { return _adsReward; }
    // Seconds of real time.
    int AdsCooldown() const { return _adsCooldown; }
    const std::vector<PriceProgressionStep>& PriceProgression() const { return _priceProgression; }

    // -1 for an id that no step lists.
    int GetObjectProgressionStep(const std::string& objectId) const;
    int GetObjectProgressionIndex(const std::string& objectId) const;

    // The price of stage position `priceIndex` of the object with running index
    // `progressionStepIndex`, rounded to a multiple of 5.
    int GetObjectStagePrice(int progressionStepIndex, int priceIndex) const;

private:
    const std::unordered_map<std::string, ProgressionData>& GetProgressionData() const;
    // The last row, walking from the start, whose index does not exceed the object's; null when
    // none does.
    const PriceProgressionStep* GetPriceProgressionStep(int progressionStepIndex) const;
    static int GetPrice(const std::vector<int>& prices, int priceIndex);

    // A read brings new steps, so the lookup made from the old ones is dropped.
    void OnAfterRead() { _progressionData.reset(); }

    std::vector<ProgressionStep> _progressionSteps;
    int _adsReward = DefaultAdsReward;
    int _adsCooldown = DefaultAdsCooldown;
    std::vector<PriceProgressionStep> _priceProgression;
    // Built on the first lookup; never saved.
    mutable std::optional<std::unordered_map<std::string, ProgressionData>> _progressionData;

    VENDEL_MEMBERS(MetaGameSettings, VENDEL_MEMBER(_progressionSteps), VENDEL_MEMBER(_adsReward),
                   VENDEL_MEMBER(_adsCooldown), VENDEL_MEMBER(_priceProgression));
};

/// The ordered steps of the map, a plain array in JSON.
using MetaGameProgressionSteps = std::vector<MetaGameSettings::ProgressionStep>;

}  // namespace Quorvi::MetaGame::V2
