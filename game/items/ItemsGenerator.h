#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

class Item;
class ItemsGeneratorDistribution;

namespace engine {
class PhysicMaterial;
class Transform;
}  // namespace engine

/// Turns a list of catalogue items into live items on a table: one copy after another under the
/// generation root, each placed, configured, pushed and reported through `ItemGenerated`.
class ItemsGenerator : public engine::Behaviour {
public:
    using ItemList = std::vector<engine::Ref<Item>>;

    static constexpr float DefaultInitialDelay = 1.0f;
    static constexpr float DefaultGenerationDelay = 0.5f;
    static constexpr float DefaultInputColliderRad = 0.5f;

    engine::Event<Item&> ItemGenerated;

    // Authored set-up
    // The set root, else the generator's own transform.
    engine::Transform& GenerationRoot() const;
    void SetGenerationRoot(engine::Ref<engine::Transform> root) { _generationRoot = root; }
    engine::Transform* Lid() const { return _lid.get(); }
    void SetLid(engine::Ref<engine::Transform> lid) { _lid = lid; }
    // Scaled seconds.
    float InitialDelay() const { return _initialDelay; }
    void SetInitialDelay(float seconds) { _initialDelay = seconds; }
    float GenerationDelay() const { return _generationDelay; }
    void SetGenerationDelay(float seconds) { _generationDelay = seconds; }
    int GenerationLayer() const { return _generationLayer; }
    void SetGenerationLayer(int layer) { _generationLayer = layer; }
    // An impulse in world axes.
    engine::Vector3 GenerateForce() const { return _generateForce; }
    void SetGenerateForce(engine::Vector3 force) { _generateForce = force; }
    bool IsShuffleEnabled() const { return _isShuffleEnabled; }
    void SetIsShuffleEnabled(bool value) { _isShuffleEnabled = value; }
    float ItemsScale() const { return _itemsScale; }
    void SetItemsScale(float scale) { _itemsScale = scale; }
    float InputColliderRad() const { return _inputColliderRad; }
    void SetInputColliderRad(float radius) { _inputColliderRad = radius; }
    engine::PhysicMaterial* ItemsPhysicMaterial() const;
    void SetItemsPhysicMaterial(engine::Ref<engine::PhysicMaterial> material) {
        _itemsPhysicMaterial = material;
    }
    void SetParameters(float initialDelay, float generationDelay,
                       engine::Ref<engine::Transform> generationRoot, int generationLayer,
                       float itemsScale, engine::Ref<engine::PhysicMaterial> itemsMaterial);

    // Run-time state
    // Templates to spawn; none while not initialised.
    const std::optional<ItemList>& ItemsToGenerate() const { return itemsToGenerate_; }
    // Live items; none until the first spawn or AddGeneratedItem.
    const std::optional<ItemList>& GeneratedItems() const { return generatedItems_; }
    const std::optional<ItemList>& Items() const { return generatedItems_; }
    bool IsItemsGenerated() const { return generatedItems_ && !generatedItems_->empty(); }
    bool IsInitialized() const { return isInitialized_; }
    // Whether a GenerateItems run is still spawning.
    bool IsGenerating() const { return generation_.IsRunning(); }
    bool VariantionEnebled() const { return variantionEnebled_; }
    void SetVariantionEnebled(bool value) { variantionEnebled_ = value; }
    ItemsGeneratorDistribution* GeneratorDistribution() const;
    void SetDistributionModule(engine::Ref<ItemsGeneratorDistribution> distribution);

    // Overridable operations, in slot order.
    // The targets in order, then trashCount picks from the available items of the targets'
    // catalogue categories (whole copies of that pool first when it is too small).
    virtual void InitWith(std::span<const engine::Ref<Item>> targetItems, int trashCount);
    // The template to spawn for a trash candidate; null skips it.
    virtual Item* SelectAvailableTrashItem(Item& filteringItem);
    virtual void Deinit();
    // Not initialised: ends at once and never calls back. Starting a run while one is spawning
    // is a usage error (the run would reshuffle the list the first one walks).
    virtual void GenerateItems(std::function<void()> callback);
    virtual void SetupItemInstance(Item& item);

    // Lid
    void HideLid();
    void ShowLid();

    // The spawned items
    void DestroyAllItems();
    void DestroyCollectedItems();
    // Forgets those very objects (not equal copies) without destroying them.
    void UnlinkItems(std::span<const engine::Ref<Item>> items);
    void AddGeneratedItem(Item& item);
    // Adds the input trigger sphere, then raises ItemGenerated.
    void CallItemGenerated(Item& item);
    void InvokeItemGenerated(Item& item);

    void Awake() override;

protected:
    void OnCloned() override;

private:
    engine::Routine GenerationRoutine(std::function<void()> callback);
    Item* Spawn(const Item& itemTemplate);

    engine::Ref<engine::Transform> _generationRoot;
    engine::Ref<engine::Transform> _lid;
    float _initialDelay = DefaultInitialDelay;
    float _generationDelay = DefaultGenerationDelay;
    int _generationLayer = 0;
    engine::Vector3 _generateForce{};
    bool _isShuffleEnabled = true;
    float _itemsScale = 1.0f;
    float _inputColliderRad = DefaultInputColliderRad;
    engine::Ref<engine::PhysicMaterial> _itemsPhysicMaterial;

    engine::Ref<ItemsGeneratorDistribution> _generatorDistribution;
    std::optional<ItemList> itemsToGenerate_;
    std::optional<ItemList> generatedItems_;
    bool isInitialized_ = false;
    bool variantionEnebled_ = true;
    engine::RoutineHandle generation_;
};
