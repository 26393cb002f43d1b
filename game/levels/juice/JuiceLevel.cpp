/*
 * Plays the juice part in two stages around one blender box. PrepareLevelToStart finds that box
 * and listens for its failures, the first RunNextStage call moves from collecting to blending, and
 * the result screen reads the blender's colour for the customer's glass. The level keeps just a
 * reference to the blender, so each use checks that it is still there.
 */
#include "game/levels/juice/JuiceLevel.h"

#include "game/levels/juice/BlenderBox.h"
#include "game/levels/juice/Glass.h"
#include "game/levels/juice/JuiceTable.h"

#include "game/flow/GameCamera.h"
#include "game/flow/GameSettings.h"
#include "game/flow/VendelExtensions.h"
#include "game/items/ExtendedCollectAction.h"
#include "game/items/Item.h"
#include "game/items/ItemsLibrary.h"
#include "game/items/SimpleTapModule.h"

#include "engine/core/ErrorMacros.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace {

// The result glass stands this much in front of where the customer's boxes are made.
constexpr engine::Vector3 GlassShift{0.0f, 0.0f, -3.0f};

bool IsTapSetting() {
    // Without settings the answer is false, and the blender is then told not to catch items by
    // itself.
    const GameSettings* settings = GameSettings::Instance();
    return settings != nullptr && settings->InputModuleType() == InputModuleType::Tap;
}

}  // namespace

JuiceLevel::~JuiceLevel() {
    // The handler captures this level, so it must be removed before the level goes; a blender that
    // outlived the level would otherwise call into a dead object.
    if (BlenderBox* blender = _targetBox.get()) {
        blender->Failed.Unsubscribe(failedSubscription_);
    }
}

BlenderBox* JuiceLevel::Blender() const {
    return _targetBox.get();
}

void JuiceLevel::PrepareLevelToStart(Table& table, std::span<const engine::Ref<TargetBox>> boxes) {
    // If several boxes are blenders, the last one is kept.
    for (const engine::Ref<TargetBox>& entry : boxes) {
        if (auto* blender = dynamic_cast<BlenderBox*>(entry.get())) {
            _targetBox = engine::Ref<BlenderBox>(blender);
        }
    }
    if (BlenderBox* blender = _targetBox.get()) {
        blender->SetAutoCatchItems(IsTapSetting());
        failedSubscription_ = blender->Failed.Subscribe([this] { TrackFail(); });
    } else {
        engine::Log::Error("JuiceLevel: the part has no blender box");
    }
    // The base preparation runs even when no blender was found, so the error above does not stop
    // the part.
    BaseLevel::PrepareLevelToStart(table, boxes);
}

void JuiceLevel::StartLevel(Table& table, std::span<const engine::Ref<TargetBox>> boxes) {
    // Cleared so that a level started again goes through the blending stage once more.
    _isItemsCollected = false;
    BaseLevel::StartLevel(table, boxes);
}

BaseLevel::StageAnswer JuiceLevel::RunNextStage(Table& /*table*/,
                                                std::span<const engine::Ref<TargetBox>> boxes,
                                                const CustomersOrder& /*order*/) {
    // The flag tells the calls apart: the first one starts blending, and later ones answer with
    // both values false until StartLevel resets it.
    if (_isItemsCollected) {
        return {false, false};
    }
    _isItemsCollected = true;
    // Its completion switched it off; the blending stage needs it running.
    if (!boxes.empty() && boxes.front()) {
        boxes.front()->SetEnabled(true);
    }
    if (BlenderBox* blender = _targetBox.get()) {
        blender->PrepareForBlending();
    }
    RunNextStageInternal("blending", [this] { RunBlendStage(); });
    return {true, false};
}

void JuiceLevel::RunBlendStage() {
    // On another kind of table the stage neither locks the items nor moves the camera.
    auto* table = dynamic_cast<JuiceTable*>(LevelTable());
    if (table == nullptr) {
        return;
    }
    const bool tapInput = table->IsTapInputActive();
    for (const engine::Ref<Item>& entry : table->Items()) {
        Item* item = entry.get();
        if (item == nullptr) {
            continue;
        }
        // Items still on the table must not react while the player blends. Tap input works through
        // two modules, each of which may be absent, while otherwise the item is simply made
        // undraggable.
        if (tapInput) {
            if (SimpleTapModule* tap = item->TryGetModule<SimpleTapModule>()) {
                tap->SetEnabled(false);
            }
            if (ExtendedCollectAction* collect = item->TryGetModule<ExtendedCollectAction>()) {
                collect->SetEnabled(false);
            }
        } else {
            VendelExtensions::SetDraggable(*item, false);
        }
    }
    GameCamera* camera = GameCamera::Instance();
    // The camera move is optional: without a game camera or a pose on the table the view stays
    // where it is.
    if (camera != nullptr && table->BlenderCamera() != nullptr) {
        camera->TranslateTo(*table->BlenderCamera(), CameraMoveTime, 0.0f);
    }
}

TargetBox* JuiceLevel::CreateBoxForResultScreen(engine::Transform& boxesRoot,
                                                const CustomersOrder& /*order*/) {
    const ItemsLibrary* library = ItemsLibrary::Instance();
    // A missing library, a missing cup and a cup of another type all give null here, so the one
    // check below covers the three cases.
    auto* glassTemplate = library != nullptr ? dynamic_cast<Glass*>(library->JuiceCup()) : nullptr;
    VENDEL_FAIL_COND_V(glassTemplate == nullptr, nullptr,
                       "JuiceLevel: the catalogue's juice cup is not a glass");
    Glass* glass = engine::Instantiate(*glassTemplate, &boxesRoot);
    VENDEL_FAIL_COND_V(glass == nullptr, nullptr,
                       "JuiceLevel: the juice glass could not be copied");
    // The shift is added to the copy's own local position, so a template at z 1 ends up at z -2.
    glass->transform().SetLocalPosition(glass->transform().localPosition() + GlassShift);
    // Without a blender the copy keeps the colour of its template.
    if (const BlenderBox* blender = _targetBox.get()) {
        glass->SetJuiceColor(blender->Color());
    }
    return glass;
}

ItemsGenerator* JuiceLevel::PrepareFinalOrderContentGenerator(
    TargetBox& /*box*/, std::span<const engine::Ref<Item>> /*targetSamples*/,
    const engine::PhysicMaterial* /*samplesMaterialSource*/) {
    // The samples are ignored and no generator is made; the glass shows the order through its
    // juice colour.
    return nullptr;
}
