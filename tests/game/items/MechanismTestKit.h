#pragma once

// Shared by the tests of the item mechanisms, the collectibles and the draggable switch: a
// headless physics engine, a game camera looking straight down at the floor, items with a body
// and pointer events sent straight to an item.

#include "game/items/Item.h"
#include "game/flow/GameCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <string>

namespace vendel::mechanisms_test {

inline constexpr const char* AppleId = "3e9c6f7b-4a5d-4b8c-9dbe-2f3a4b5c6d74";

/// One 0.02 s fixed step a frame; the game camera is 20 units above the origin, looking down
/// with screen up along world +Z.
class MechanismFixture : public engine::test::PhysicsFixture {
protected:
    static constexpr float CameraHeight = 20.0f;

    void SetUp() override {
        PhysicsFixture::SetUp();
        engine::GameObject& cameraObject = *engine::GameObject::Create("GameCamera").get();
        cameraObject.transform().SetPosition({0.0f, CameraHeight, 0.0f});
        cameraObject.transform().SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
        camera = &cameraObject.AddComponent<engine::Camera>();
        cameraObject.AddComponent<GameCamera>(60.0f, 4.0f);
    }

    // A live item with a sphere collider, a mesh renderer and a body without gravity, at a
    // local position under `parent` (the scene root when null).
    static Item& MakeItem(const std::string& name, engine::Vector3 localPosition,
                          engine::Transform* parent = nullptr) {
        engine::GameObject& go = *engine::GameObject::Create(name).get();
        if (parent != nullptr) {
            go.transform().SetParent(parent, false);
        }
        go.transform().SetLocalPosition(localPosition);
        go.AddComponent<engine::SphereCollider>(engine::Vector3::zero(), 0.5f);
        engine::Rigidbody& body = go.AddComponent<engine::Rigidbody>();
        body.SetUseGravity(false);
        engine::MeshRenderer& renderer = go.AddComponent<engine::MeshRenderer>();
        Item& item = go.AddComponent<Item>();
        item.SetIdText(AppleId);
        item.SetRigidbody(&body);
        item.SetRenderer(&renderer);
        return item;
    }

    // The screen point over a world point.
    engine::Vector2 ScreenOf(engine::Vector3 world) const {
        const engine::Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    // Pointer events straight to the item, each with its own data; positions are the screen
    // points over world points.
    void BeginDrag(Item& item, engine::Vector3 world) const {
        engine::PointerEventData data;
        data.position = ScreenOf(world);
        item.OnBeginDrag(data);
    }
    void DragTo(Item& item, engine::Vector3 world) const {
        engine::PointerEventData data;
        data.position = ScreenOf(world);
        item.OnDrag(data);
    }
    static void EndDrag(Item& item) {
        engine::PointerEventData data;
        item.OnEndDrag(data);
    }
    static void Tap(Item& item) {
        engine::PointerEventData data;
        item.OnPointerClick(data);
    }

    engine::Camera* camera = nullptr;
};

}  // namespace vendel::mechanisms_test
