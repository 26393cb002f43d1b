/*
 * Holds what the mini-game levels share. PrepareLevelToStart stores the table and boxes and
 * listens to the generators; in tap mode each new item is then tied to a box that wants it.
 * GetBoxForCustomer makes the closed box, fills it through a separate generator and keeps that
 * generator for FreezeFinalOrderItems, which has to come after it. Between stages,
 * RunNextStageInternal closes one analytics stage and opens the next once the interstitial is
 * over.
 */
#include "game/flow/BaseLevel.h"

#include "game/customers/CustomersOrder.h"
#include "game/flow/AnalyticsHelper.h"
#include "game/flow/GameSettings.h"
#include "game/items/DragWithinRoomModule.h"
#include "game/items/ExtendedCollectAction.h"
#include "game/items/Item.h"
#include "game/items/ItemsGenerator.h"
#include "game/items/ItemsGeneratorSquareDistribution.h"
#include "game/items/ItemsLibrary.h"
#include "game/items/SimpleTapModule.h"
#include "game/items/Table.h"
#include "game/items/TargetBox.h"
#include "game/shared/InputModuleType.h"
#include "game/shared/Layers.h"

#include "framework/app/AdsHelper.h"
#include "libs/extensions/ArrayExtensions.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>
#include <utility>

namespace {

// Missing settings count as not being in tap mode, so items keep their drag.
bool IsTapMode() {
    const GameSettings* settings = GameSettings::Instance();
    return settings != nullptr && settings->InputModuleType() == InputModuleType::Tap;
}

}  // namespace

BaseLevel::~BaseLevel() {
    UnsubscribeGenerators();
}

Table* BaseLevel::LevelTable() const {
    return _table.get();
}

ItemsGenerator* BaseLevel::FinalOrderGenerator() const {
    return _generator.get();
}

void BaseLevel::PrepareLevelToStart(Table& table, std::span<const engine::Ref<TargetBox>> boxes) {
    _table = engine::Ref<Table>(table);
    // From here TargetBoxes() has a value even when the list is empty; a second call replaces the
    // earlier list.
    _targetBoxes.emplace(boxes.begin(), boxes.end());
    // A second call replaces the listening, so no generator reports an item twice.
    UnsubscribeGenerators();
    for (ItemsGenerator* generator : table.GetItemsGenerators()) {
        if (generator == nullptr) {
            continue;
        }
        // The handler captures a bare this, so the id must be kept: the destructor uses it to
        // unsubscribe before the level's memory goes.
        const engine::SubscriptionId id =
            generator->ItemGenerated.Subscribe([this](Item& item) { OnItemGenerated(item); });
        generatorSubscriptions_.emplace_back(engine::Ref<ItemsGenerator>(generator), id);
    }
}

void BaseLevel::UnsubscribeGenerators() {
    // The level is a plain object that may be dropped before the table's generators go.
    for (const auto& [generator, id] : generatorSubscriptions_) {
        // A generator that has already been destroyed needs no unsubscribing.
        if (ItemsGenerator* live = generator.get()) {
            live->ItemGenerated.Unsubscribe(id);
        }
    }
    generatorSubscriptions_.clear();
}

// Mode and table are checked for each item, so a change affects only items generated later.
void BaseLevel::OnItemGenerated(Item& item) {
    const Table* table = _table.get();
    if (IsTapMode() && table != nullptr && table->IsTapInputAvailable()) {
        ConfigureGeneratedItem(item);
    }
}

void BaseLevel::ConfigureGeneratedItem(Item& item) {
    if (DragWithinRoomModule* drag = item.gameObject().GetComponent<DragWithinRoomModule>()) {
        engine::Destroy(drag);
    }
    SimpleTapModule& tap = item.GetRequiredModule<SimpleTapModule>();
    tap.SetAcceptDragAttempt(true);
    tap.Statement = [](const Item&) { return true; };

    // Stays empty when no box wants the item, and the action is still bound to it. Items are
    // matched with Item::Comparer, because a generated item is a different object from the sample
    // in the box. If two boxes want the same item, the first in the list gets it.
    engine::Ref<BaseBox> container;
    if (_targetBoxes) {
        const auto wanted = std::ranges::find_if(*_targetBoxes, [&item](const auto& box) {
            const TargetBox* live = box.get();
            return live != nullptr &&
                   std::ranges::any_of(live->TargetItems(), [&item](const engine::Ref<Item>& s) {
                       return Item::Comparer.Equals(s.get(), &item);
                   });
        });
        if (wanted != _targetBoxes->end()) {
            container = engine::Ref<BaseBox>(wanted->get());
        }
    }
    ExtendedCollectAction& action = item.GetRequiredModule<ExtendedCollectAction>();
    tap.SetAction(&action);
    action.BindContainer(container);
}

// Creates the box, prepares its generator and only then generates the samples. Both middle steps
// are virtual, so a level can change the box or its content without changing this order.
TargetBox* BaseLevel::GetBoxForCustomer(const CustomersOrder& order, engine::Transform& boxesRoot,
                                        const engine::PhysicMaterial* samplesMaterialSource) {
    TargetBox* box = CreateBoxForResultScreen(boxesRoot, order);
    if (box == nullptr) {
        return nullptr;
    }
    static const std::vector<engine::Ref<Item>> NoSamples;
    const auto& samples = order.TargetItems() ? *order.TargetItems() : NoSamples;
    ItemsGenerator* generator =
        PrepareFinalOrderContentGenerator(*box, samples, samplesMaterialSource);
    // Stored even when null, so that FreezeFinalOrderItems cannot reach the generator of an
    // earlier box. With null the customer still gets the box, only without samples.
    _generator = engine::Ref<ItemsGenerator>(generator);
    if (generator != nullptr) {
        generator->GenerateItems({});
    }
    return box;
}

TargetBox* BaseLevel::CreateBoxForResultScreen(engine::Transform& boxesRoot,
                                               const CustomersOrder& order) {
    const ItemsLibrary* library = ItemsLibrary::Instance();
    TargetBox* box = library != nullptr ? library->GetBoxFor(order.Setting(), &boxesRoot) : nullptr;
    if (box == nullptr) {
        engine::Log::Error("BaseLevel: the catalogue has no box for the customer");
        return nullptr;
    }
    box->transform().SetLocalPosition(OrderFakeBoxPosition);
    box->InstantClose(LidPosition(), LidRotation());
    return box;
}

// Prepares the content but generates nothing; GetBoxForCustomer does that. With the default count
// of 7 and three samples, the picks are two whole copies of the set and one more sample. A
// negative count from an override is treated as 0.
ItemsGenerator* BaseLevel::PrepareFinalOrderContentGenerator(
    TargetBox& box, std::span<const engine::Ref<Item>> targetSamples,
    const engine::PhysicMaterial* samplesMaterialSource) {
    box.SetLidLayer(Layers::IgnoreInput);
    ItemsGenerator& generator = CreateFinalOrderGenerator(box, samplesMaterialSource);
    // Whole copies of the samples first, so every sample shows at least once when it fits.
    const std::vector<engine::Ref<Item>> picks = Tovik::Extensions::ArrayExtensions::GetRandom(
        targetSamples, std::max(FinalOrderItemsCount(), 0), true);
    generator.InitWith(picks, 0);
    return &generator;
}

ItemsGenerator& BaseLevel::CreateFinalOrderGenerator(
    TargetBox& box, const engine::PhysicMaterial* samplesMaterialSource) {
    engine::GameObject& object = *engine::GameObject::Create("Generator").get();
    if (DistributeFakeOrderItems()) {
        object.AddComponent<ItemsGeneratorSquareDistribution>().SetDistributionExtents(
            FakeItemsExtents);
    }
    ItemsGenerator& generator = object.AddComponent<ItemsGenerator>();
    generator.SetInputColliderRad(0.0f);
    // The parent is set before the local position, so the generator ends up one unit above the
    // box's origin along the box's own axis.
    object.transform().SetParent(&box.transform(), false);
    object.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    engine::Ref<engine::PhysicMaterial> material;
    if (samplesMaterialSource != nullptr) {
        // The generator receives a new material made from the source, not the source itself; a
        // null source leaves the reference empty.
        material = engine::Ref<engine::PhysicMaterial>(
            engine::Assets::Create<engine::PhysicMaterial>(*samplesMaterialSource));
    }
    generator.SetParameters(0.0f, 0.0f, engine::Ref<engine::Transform>(object.transform()), 0,
                            box.CollectiblesScale(), material);
    return generator;
}

// Kinematic bodies ignore forces, and with collisions off nothing pushes them either. It covers
// just the items present now, so it must run after they are generated; before a box has been made
// it does nothing.
void BaseLevel::FreezeFinalOrderItems() {
    const ItemsGenerator* generator = _generator.get();
    if (generator == nullptr || !generator->GeneratedItems()) {
        return;
    }
    for (const engine::Ref<Item>& item : *generator->GeneratedItems()) {
        if (Item* live = item.get()) {
            live->SetIsKinematic(true);
            live->SetCollisionsActive(false);
        }
    }
}

void BaseLevel::RunNextStageInternal(std::string_view stageName,
                                     std::function<void()> interstitialCallback) {
    // False because the level goes on; TrackComplete passes true when it ends.
    AnalyticsHelper::TrackLevelStageCompleted(false);
    // Built before the advert starts and moved into the callback, which does not capture this and
    // so does not itself need the level to be alive when the advert ends. A TrackingName of "Sort"
    // and a stage "Second" give "Sort_Second".
    std::string nextStage = TrackingName() + "_" + std::string(stageName);
    PlexaTools::AdsHelper::ShowInterstitial(
        StageInterstitialPlacement,
        [callback = std::move(interstitialCallback), nextStage = std::move(nextStage)] {
            if (callback) {
                callback();
            }
            AnalyticsHelper::TrackLevelStageStarted(nextStage);
        });
}

// The first stage carries the plain tracking name, without a suffix.
void BaseLevel::TrackStart() {
    AnalyticsHelper::TrackLevelStageStarted(TrackingName());
}

void BaseLevel::TrackComplete() {
    AnalyticsHelper::TrackLevelStageCompleted(true);
}

void BaseLevel::TrackFail() {
    AnalyticsHelper::TrackLevelStageFailed();
}
