#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <span>
#include <vector>

class CustomersOrder;
class Item;
class TargetBox;

/// Makes, lays out and counts the target boxes of the part being played, under its own
/// transform, and reports their completions and failures upward.
class TargetBoxesManager : public engine::Behaviour {
public:
    using BoxList = std::vector<engine::Ref<TargetBox>>;

    // Scaled seconds before the first box appears; each further box waits AppearStep more.
    static constexpr float BoxesAppearDelay = 0.2f;
    static constexpr float AppearStep = 0.1f;

    engine::Event<> PartialTargetCompleted;
    engine::Event<> AllTargetsCompleted;
    engine::Event<> SomeTargetFailed;

    // Authored spacing along local Z.
    float DistanceBetweenBoxes() const { return _distanceBetweenBoxes; }
    void SetDistanceBetweenBoxes(float value) { _distanceBetweenBoxes = value; }

    int BoxesCount() const { return static_cast<int>(_boxes.size()); }
    const BoxList& Boxes() const { return _boxes; }
    // Boxes still to complete.
    int TotalTargets() const { return _totalTargets; }

    // The layout follows the part's sort mode. sameBoxes re-initialises the boxes in place (a
    // restart of the same part); boxes that are missing then are made.
    void Init(const CustomersOrder& order, bool sameBoxes);
    // For tables that bring their own boxes: no lid reset, no appear animation, no re-centring.
    void ManualInitBoxes(const CustomersOrder& order,
                         std::span<const engine::Ref<TargetBox>> boxes);
    // Forgets the box without destroying it; its events stay bound.
    void UnlinkBox(const TargetBox& box);
    // Destroys every box still alive and empties the list.
    void ClearBoxes();

private:
    void InitMultipleBoxes(const CustomersOrder& order, bool sameBoxes);
    void InitAllInOneBox(const CustomersOrder& order, bool sameBoxes);
    void InitBox(TargetBox& box, std::span<const engine::Ref<Item>> items, int boxNum);
    void BindBoxEvents(TargetBox& box);
    void SetBoxesRootPosition();
    // The live box at index, else a new one from the catalogue (logged when it had to be made).
    TargetBox* ReuseOrMakeBox(const CustomersOrder& order, std::size_t index, bool sameBoxes);
    TargetBox* MakeBox(const CustomersOrder& order);

    void OnBoxCompleted();
    void OnBoxFailed();

    float _distanceBetweenBoxes = 1.0f;
    BoxList _boxes;
    int _totalTargets = 0;
};
