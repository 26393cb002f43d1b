/*
 * Turns the target items of an order into a row of boxes, or one box for all, and counts down
 * their completions. Init picks the layout; both layouts clear the old boxes unless the same ones
 * are restarted, then take their boxes through ReuseOrMakeBox and InitBox, which fills a box and
 * hooks up its events. From there the boxes drive the flow: a completion lowers the count, and
 * completions and failures go on as this manager's own events. The count is set afresh by Init and
 * ManualInitBoxes.
 */
#include "game/flow/TargetBoxesManager.h"

#include "game/customers/CustomersOrder.h"
#include "game/flow/VendelAudioLibrary.h"
#include "game/items/Item.h"
#include "game/items/ItemsLibrary.h"
#include "game/items/TargetBox.h"

#include "framework/app/PlexaTaptic.h"
#include "libs/sound/SoundTovikger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

using ItemList = std::vector<engine::Ref<Item>>;

// The distinct items in order of first appearance, each with its number of copies; copies of one
// catalogue item count together.
std::vector<std::pair<engine::Ref<Item>, int>> CountPerItem(const ItemList& items) {
    // A vector searched for each item keeps the order of first appearance, which later fixes each
    // box's place in the row: items A, B, A give A with 2 and B with 1.
    std::vector<std::pair<engine::Ref<Item>, int>> counts;
    for (const engine::Ref<Item>& item : items) {
        const auto found = std::ranges::find_if(
            counts, [&item](const auto& entry) { return Item::Comparer(entry.first, item); });
        if (found != counts.end()) {
            ++found->second;
        } else {
            counts.emplace_back(item, 1);
        }
    }
    return counts;
}

const ItemList& TargetsOf(const CustomersOrder& order) {
    // Static, because the function returns a reference that must outlive the call; an order
    // without a list then reads as one with no items.
    static const ItemList None;
    return order.TargetItems() ? *order.TargetItems() : None;
}

}  // namespace

void TargetBoxesManager::Init(const CustomersOrder& order, bool sameBoxes) {
    switch (order.Sorting()) {
        case SortMode::AllInOneBox:
            InitAllInOneBox(order, sameBoxes);
            break;
        case SortMode::ManualBoxesInit:
            // The table brought its boxes, or the previous ones stay.
            break;
        default:
            InitMultipleBoxes(order, sameBoxes);
            break;
    }
    // Completions lower this count while the box list keeps its size, so recounting the list gives
    // a restart its full number again, also when the boxes were left as they are.
    _totalTargets = BoxesCount();
}

void TargetBoxesManager::ManualInitBoxes(const CustomersOrder& order,
                                         std::span<const engine::Ref<TargetBox>> boxes) {
    ClearBoxes();
    for (const engine::Ref<TargetBox>& box : boxes) {
        TargetBox* live = box.get();
        if (live == nullptr) {
            engine::Log::Warning(gameObject().name() + ": a table's own box is missing");
            continue;
        }
        _boxes.push_back(box);
        live->InitWith(order);
        BindBoxEvents(*live);
    }
    _totalTargets = BoxesCount();
}

void TargetBoxesManager::UnlinkBox(const TargetBox& box) {
    std::erase_if(_boxes, [&box](const engine::Ref<TargetBox>& entry) {
        return entry.instanceId() == box.instanceId();
    });
}

void TargetBoxesManager::ClearBoxes() {
    for (const engine::Ref<TargetBox>& box : _boxes) {
        // Boxes that went with their table are already gone.
        if (TargetBox* live = box.get()) {
            engine::Destroy(&live->gameObject());
        }
    }
    _boxes.clear();
}

void TargetBoxesManager::InitMultipleBoxes(const CustomersOrder& order, bool sameBoxes) {
    if (!sameBoxes) {
        ClearBoxes();
    }
    const auto counts = CountPerItem(TargetsOf(order));
    for (std::size_t i = 0; i < counts.size(); ++i) {
        TargetBox* box = ReuseOrMakeBox(order, i, sameBoxes);
        if (box == nullptr) {
            continue;
        }
        // One box per distinct item, filled with as many references to its first copy as the order
        // holds: a count of 3 gives three equal entries.
        const ItemList copies(static_cast<std::size_t>(counts[i].second), counts[i].first);
        InitBox(*box, copies, static_cast<int>(i));
    }
    SetBoxesRootPosition();
}

void TargetBoxesManager::InitAllInOneBox(const CustomersOrder& order, bool sameBoxes) {
    if (!sameBoxes) {
        ClearBoxes();
    }
    if (TargetBox* box = ReuseOrMakeBox(order, 0, sameBoxes)) {
        InitBox(*box, TargetsOf(order), 0);
    }
    // A single box is made at local zero, so the shift that centred an earlier row has to be
    // undone.
    transform().SetLocalPosition(engine::Vector3::zero());
}

TargetBox* TargetBoxesManager::ReuseOrMakeBox(const CustomersOrder& order, std::size_t index,
                                              bool sameBoxes) {
    if (sameBoxes && index < _boxes.size()) {
        if (TargetBox* live = _boxes[index].get()) {
            return live;
        }
    }
    if (sameBoxes) {
        engine::Log::Error(gameObject().name() + ": restart with fewer boxes than the part needs;" +
                           " box " + std::to_string(index) + " is made anew");
    }
    TargetBox* box = MakeBox(order);
    if (box == nullptr) {
        return nullptr;
    }
    box->transform().SetLocalPosition(
        {0.0f, 0.0f, -_distanceBetweenBoxes * static_cast<float>(index)});
    const engine::Ref<TargetBox> ref(box);
    // A slot whose box is gone is refilled in place, so the other boxes keep their indices; past
    // the end the box is appended.
    if (index < _boxes.size()) {
        _boxes[index] = ref;
    } else {
        _boxes.push_back(ref);
    }
    return box;
}

TargetBox* TargetBoxesManager::MakeBox(const CustomersOrder& order) {
    const ItemsLibrary* library = ItemsLibrary::Instance();
    TargetBox* box =
        library != nullptr ? library->GetBoxFor(order.Setting(), &transform()) : nullptr;
    if (box == nullptr) {
        engine::Log::Error(gameObject().name() + ": the catalogue has no box for the part");
    }
    return box;
}

void TargetBoxesManager::InitBox(TargetBox& box, std::span<const engine::Ref<Item>> items,
                                 int boxNum) {
    box.InitWith(items);
    box.InstantOpen();
    // With the header's values box 0 waits 0.2 s, box 1 waits 0.3 s and box 2 waits 0.4 s.
    box.PrepareForAnimateIn(BoxesAppearDelay + static_cast<float>(boxNum) * AppearStep);
    BindBoxEvents(box);
}

void TargetBoxesManager::BindBoxEvents(TargetBox& box) {
    // Removed first, so a box bound twice still reports once.
    box.TargetCompleted.Unsubscribe(*this, &TargetBoxesManager::OnBoxCompleted);
    box.TargetCompleted.Subscribe(*this, &TargetBoxesManager::OnBoxCompleted);
    box.TargetFailed.Unsubscribe(*this, &TargetBoxesManager::OnBoxFailed);
    box.TargetFailed.Subscribe(*this, &TargetBoxesManager::OnBoxFailed);
}

void TargetBoxesManager::SetBoxesRootPosition() {
    // Boxes sit at 0, -d, -2d...: half the row's length forward centres it on the parent.
    const float length = _distanceBetweenBoxes * static_cast<float>(BoxesCount() - 1);
    // Three boxes 1.0 apart: the length is 2, the root moves to 1, and the boxes stand at 1, 0 and
    // -1 along the parent's Z.
    transform().SetLocalPosition({0.0f, 0.0f, length * 0.5f});
}

void TargetBoxesManager::OnBoxCompleted() {
    --_totalTargets;
    // The count is already lowered here, so handlers that read TotalTargets see the boxes left
    // after this one.
    PartialTargetCompleted.Raise();
    // Read after the partial report: its handlers may have restored the count.
    if (_totalTargets <= 0) {
        AllTargetsCompleted.Raise();
    }
    VendelAudioLibrary::PlayFeedback(&VendelAudioLibrary::TargetCompleted,
                                     &PlexaTools::PlexaTaptic::DoSuccess);
}

void TargetBoxesManager::OnBoxFailed() {
    SomeTargetFailed.Raise();
}
