#pragma once

// Shared by the drag and tap tests: a headless engine with an event system, a raycaster that
// hits screen rectangles assigned to items, items with a body, and an action that counts.

#include "game/items/ActionModule.h"
#include "game/items/Item.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/input/PointerTestKit.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <string>

namespace vendel::test {

/// An action module that counts its runs.
class CountingAction : public ActionModule {
public:
    void DoThing() override { ++count; }

    int count = 0;
};

/// A second action type, for objects that carry two.
class OtherCountingAction : public CountingAction {};

/// Items on a headless engine, pressed through pushed touches. One 0.02 s fixed step a frame.
class ItemInputFixture : public engine::test::PhysicsFixture {
protected:
    static constexpr int Finger = 0;
    static constexpr const char* AppleId = "6a1c7d2e-3b4f-4a5b-8c6d-7e8f9a0b1c2d";

    void SetUp() override {
        PhysicsFixture::SetUp();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        raycaster = &engine::GameObject::Create("Main Camera")
                         ->AddComponent<engine::test::RectRaycaster>(
                             engine::test::RectRaycaster::Kind::World);
    }

    // A floating item with a sphere body, hit by touches inside `area`.
    Item& MakeItem(const std::string& name, engine::Vector3 position,
                   engine::Rect area = {0.0f, 0.0f, 100.0f, 100.0f}) {
        engine::GameObject& go = *engine::GameObject::Create(name).get();
        go.transform().SetPosition(position);
        go.AddComponent<engine::SphereCollider>(engine::Vector3::zero(), 0.5f);
        engine::Rigidbody& body = go.AddComponent<engine::Rigidbody>();
        body.SetUseGravity(false);
        Item& item = go.AddComponent<Item>();
        item.SetIdText(AppleId);
        item.SetRigidbody(&body);
        raycaster->Add(&go, area);
        return item;
    }

    // Touch helpers: each change takes effect in the frame that follows it.
    static void Frame() { engine::Engine::Step(Dt); }
    static void Down(engine::Vector2 at) {
        engine::InputInjector::Down(Finger, at);
        Frame();
    }
    static void MoveTo(engine::Vector2 at, int finger = Finger) {
        engine::InputInjector::Move(finger, at);
        Frame();
    }
    static void Up(int finger = Finger) {
        engine::InputInjector::Up(finger);
        Frame();
    }
    static void Tap(engine::Vector2 at) {
        Down(at);
        Up();
    }

    engine::test::RectRaycaster* raycaster = nullptr;
};

}  // namespace vendel::test
