/*
 * Builds a sorting table on a new engine and steps it until the spawned items have had time to
 * settle. Settings, item kinds and level types are registered first, since the table, boxes and
 * level are then made from them. One flat list of wanted items goes to the table, and the same
 * items split by kind go to the boxes, so supply and demand match. Teardown drops the level before
 * the engine and closes the prefs before deleting their folder.
 */
#include "bench/ClassicSortingPart.h"

#include "game/levels/LevelTypes.h"

#include "game/flow/BaseLevel.h"
#include "game/flow/GameSaveData.h"
#include "game/flow/GameSettings.h"
#include "game/flow/LevelSetting.h"
#include "game/items/DragInputManager.h"
#include "game/items/DraggableItemsGenerator.h"
#include "game/items/FlyFromToAction.h"
#include "game/items/Item.h"
#include "game/items/ItemsGeneratorSquareDistribution.h"
#include "game/items/ItemsLibrary.h"
#include "game/items/SeparatedGeneratorsTable.h"
#include "game/items/TargetBox.h"
#include "game/shared/TargetSetting.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"

#include <stdlib.h>

#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

namespace bench {
namespace {

constexpr int TargetKinds = 4;
constexpr int CopiesPerTarget = 4;
constexpr int TrashKinds = 2;
constexpr int TrashPerGenerator = 4;
// Frames for the spawns and for the bodies to come to rest.
constexpr int SettleFrames = 180;

// The fixed part has 24 characters and the number is padded to 12, so 901 ends in 000000000901. An
// int fits in 12 places, so the 36 characters and the terminator fit the buffer.
std::string IdText(int number) {
    char text[40];
    std::snprintf(text, sizeof(text), "00000000-0000-0000-0000-%012d", number);
    return text;
}

// Availability is stored by id, so each kind needs its own number. The body and renderer come
// before the item because it is handed both.
Item& ItemTemplate(const std::string& name, int idNumber) {
    engine::GameObject& object = *engine::GameObject::CreateTemplate(name).get();
    object.AddComponent<engine::SphereCollider>(engine::Vector3::zero(), 0.2f);
    engine::Rigidbody& body = object.AddComponent<engine::Rigidbody>();
    object.AddComponent<engine::MeshRenderer>();
    Item& item = object.AddComponent<Item>();
    item.SetIdText(IdText(idNumber));
    item.SetRigidbody(&body);
    item.SetRenderer(object.GetComponent<engine::MeshRenderer>());
    return item;
}

// Ids from 900 keep clear of the kinds' 1 to 6. A kinematic body without gravity leaves the box
// hanging where it is put, with only a trigger for items to enter.
TargetBox& Box(const std::string& name, engine::Vector3 position, int idNumber) {
    engine::GameObject& object = *engine::GameObject::Create(name).get();
    object.transform().SetPosition(position);
    engine::Rigidbody& body = object.AddComponent<engine::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    object
        .AddComponent<engine::BoxCollider>(engine::Vector3::zero(),
                                           engine::Vector3{1.5f, 1.0f, 1.5f})
        .SetIsTrigger(true);
    Item& own = object.AddComponent<Item>();
    own.SetIdText(IdText(idNumber));
    own.SetRigidbody(&body);
    TargetBox& box = object.AddComponent<TargetBox>();
    engine::GameObject& lid = *engine::GameObject::Create("Lid").get();
    lid.transform().SetParent(&object.transform(), false);
    box.SetLid(engine::Ref<FlyFromToAction>(&lid.AddComponent<FlyFromToAction>()));
    return box;
}

// A collider of height 1 centred at -0.5 puts the table top at y = 0. The six generators hang 1
// above it at x = -3.75, -2.25 and so on to 3.75, evenly about the middle.
SeparatedGeneratorsTable& BuildTable() {
    engine::GameObject& object = *engine::GameObject::Create("Table").get();
    object.AddComponent<engine::BoxCollider>(engine::Vector3{0.0f, -0.5f, 0.0f},
                                             engine::Vector3{10.0f, 1.0f, 5.0f});
    SeparatedGeneratorsTable& table = object.AddComponent<SeparatedGeneratorsTable>();
    table.SetIsRandomOrder(false);
    SeparatedGeneratorsTable::GeneratorList generators;
    for (int i = 0; i < TargetKinds + TrashKinds; ++i) {
        engine::GameObject& spawner = *engine::GameObject::Create("Generator").get();
        spawner.transform().SetParent(&object.transform(), false);
        spawner.transform().SetLocalPosition({-3.75f + 1.5f * static_cast<float>(i), 1.0f, 0.0f});
        // The spread must exist before the generator wakes, which looks it up.
        spawner.AddComponent<ItemsGeneratorSquareDistribution>().SetDistributionExtents(
            {0.6f, 0.5f, 1.5f});
        ItemsGenerator& generator = spawner.AddComponent<DraggableItemsGenerator>();
        generator.SetInitialDelay(0.0f);
        generator.SetGenerationDelay(0.05f);
        generators.emplace_back(generator);
    }
    table.SetItemsGenerators(std::move(generators));
    return table;
}

}  // namespace

ClassicSortingPart::ClassicSortingPart() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vendel-bench-XXXXXX").string();
    // mkdtemp writes the chosen name over the X characters, hence the writable string. If it
    // returns null, folder_ stays empty and no prefs are opened.
    if (mkdtemp(pattern.data()) != nullptr) {
        folder_ = pattern;
        engine::Prefs::Open((folder_ / "prefs").string());
    }
    engine::Engine::Init(7);
    engine::Resources::Register<GameSettings>("GameSettings", std::make_unique<GameSettings>());
    ItemsLibrary& library =
        engine::Resources::Register<ItemsLibrary>("ItemsLibrary", std::make_unique<ItemsLibrary>());
    LevelSetting::Clear();
    RegisterLevelTypes();

    std::vector<Item*> kinds;
    for (int i = 0; i < TargetKinds + TrashKinds; ++i) {
        // Numbers start at 1, so Food0 gets id 1. Kinds 0 to 3 become targets below; 4 and 5 are
        // in the library but no box wants them.
        kinds.push_back(&ItemTemplate("Food" + std::to_string(i), i + 1));
        GameSaveData::Instance().SetItemAvailability(kinds.back()->Id(),
                                                     ItemAvailability::Available);
    }
    ItemsCategory fruits;
    fruits.SetCategory(ItemCategory::Fruits);
    fruits.SetFreeItems(std::vector<TemplateLink<Item>>(kinds.begin(), kinds.end()));
    library.Categories().push_back(std::move(fruits));
    library.BuildRuntimeCache();

    engine::GameObject::Create("Input")->AddComponent<DragInputManager>();
    SeparatedGeneratorsTable& table = BuildTable();
    std::vector<engine::Ref<Item>> targets;
    std::vector<engine::Ref<TargetBox>> boxes;
    for (int i = 0; i < TargetKinds; ++i) {
        std::vector<engine::Ref<Item>> wanted(CopiesPerTarget, engine::Ref<Item>(kinds[i]));
        targets.insert(targets.end(), wanted.begin(), wanted.end());
        TargetBox& box = Box("Box" + std::to_string(i),
                             {-3.0f + 2.0f * static_cast<float>(i), 0.5f, 4.0f}, 900 + i);
        box.InitWith(wanted);
        boxes.emplace_back(&box);
    }

    level_ = LevelSetting::GetFor(TargetSetting::BaseBoxes);
    level_->PrepareInput();
    level_->PrepareLevelToStart(table, boxes);
    table.InitWith(targets, TrashPerGenerator);
    table.GenerateItems({});
    // 180 steps of 1/60 s give 3 s of game time. The level starts only afterwards, so spawning and
    // falling happen before play.
    for (int i = 0; i < SettleFrames; ++i) {
        engine::Engine::Step(FrameDt);
    }
    level_->StartLevel(table, boxes);
    level_->LevelStarted();
    // Counted once, here; the number does not follow later changes to the table.
    items_ = static_cast<int>(table.Items().size());
}

ClassicSortingPart::~ClassicSortingPart() {
    // Reset by hand because a member would otherwise be destroyed after this body, with the engine
    // already shut down. Further down, the error_code overload keeps a failed delete from throwing
    // out of the destructor.
    level_.reset();
    LevelSetting::Clear();
    engine::Engine::Shutdown();
    engine::Prefs::Close();
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
}

}  // namespace bench
