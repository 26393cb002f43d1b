#pragma once

// Shared by the item entity and item module tests: a headless engine with preferences in a
// fresh folder (for the saved progress), items with a body, and a few module types.

#include "game/items/ActionModule.h"
#include "game/items/InputItemModule.h"
#include "game/items/Item.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "tests/framework/FrameworkFixture.h"

#include <string>
#include <vector>

namespace vendel::items_test {

inline constexpr const char* AppleId = "0b6f3c4e-1d2a-4e5f-9a8b-7c6d5e4f3a21";
inline constexpr const char* PearId = "1c7a4d5f-2e3b-4f6a-8b9c-0d1e2f3a4b52";
inline constexpr const char* PlumId = "2d8b5e6a-3f4c-4a7b-9cad-1e2f3a4b5c63";

/// A module that notes which input handlers ran, in order.
class TraceInputModule : public InputItemModule {
public:
    void OnItemDragBegan(::Item& /*item*/, engine::PointerEventData& /*data*/) override {
        Note("DragBegan");
    }
    void OnItemDragged(::Item& /*item*/, engine::PointerEventData& /*data*/) override {
        Note("Dragged");
    }
    void OnItemDragEnded(::Item& /*item*/, engine::PointerEventData& /*data*/) override {
        Note("DragEnded");
    }
    void OnItemTapped(::Item& /*item*/, engine::PointerEventData& /*data*/) override {
        Note("Tapped");
    }
    void OnItemGestureStarted(::Item& /*item*/, engine::PointerEventData& /*data*/) override {
        Note("GestureStarted");
    }
    void OnItemGestureEnded(::Item& /*item*/, engine::PointerEventData& /*data*/) override {
        Note("GestureEnded");
    }

    std::vector<std::string>* trace = nullptr;
    std::string label = "m";

private:
    void Note(const std::string& what) {
        if (trace != nullptr) {
            trace->push_back(label + "." + what);
        }
    }
};

/// A subtype of the trace module, for lookups that admit subtypes.
class DerivedTraceInputModule : public TraceInputModule {};

/// An action that counts its runs.
class CountingActionModule : public ActionModule {
public:
    void DoThing() override { ++count; }
    int count = 0;
};

/// A fresh engine and preferences per test; one 1/50 s frame per step unless told.
class ItemFixture : public PlexaTools::test::FrameworkFixture {
protected:
    // A live item with a sphere collider and a body without gravity, awake in the active scene.
    static Item& MakeItem(const std::string& name, const char* id = AppleId,
                          engine::Vector3 position = engine::Vector3::zero()) {
        engine::GameObject& go = *engine::GameObject::Create(name).get();
        go.transform().SetPosition(position);
        Item& item = Dress(go, id);
        return item;
    }

    // A catalogue template of an item: in no scene, never woken.
    static Item& MakeTemplate(const std::string& name, const char* id = AppleId) {
        engine::GameObject& go = *engine::GameObject::CreateTemplate(name).get();
        return Dress(go, id);
    }

    static Item& Dress(engine::GameObject& go, const char* id) {
        go.AddComponent<engine::SphereCollider>(engine::Vector3::zero(), 0.5f);
        engine::Rigidbody& body = go.AddComponent<engine::Rigidbody>();
        body.SetUseGravity(false);
        go.AddComponent<engine::MeshRenderer>();
        Item& item = go.AddComponent<Item>();
        item.SetIdText(id);
        item.SetRigidbody(&body);
        item.SetRenderer(go.GetComponent<engine::MeshRenderer>());
        return item;
    }

    static void Frame(double dt = 0.02) { engine::Engine::Step(dt); }
};

}  // namespace vendel::items_test
