#pragma once

// Shared by the drag tests that need a whole room: a game camera, the room's drag limits and the
// drag input manager bound to them.

#include "game/flow/GameCamera.h"
#include "game/flow/SingleViewRoom.h"
#include "game/items/BaseBox.h"
#include "game/items/DragInputManager.h"

#include "tests/game/items/ItemInputKit.h"

#include "engine/core/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/core/Ray.h"
#include "engine/render/Camera.h"

namespace vendel::test {

/// A game camera 20 units above the floor looking straight down (screen up is world +Z), a room
/// whose drag area spans screen heights 400 to 1500, and the drag input manager bound to it.
class RoomInputFixture : public ItemInputFixture {
protected:
    static constexpr float BottomY = 400.0f;
    static constexpr float TopY = 1500.0f;

    void SetUp() override {
        ItemInputFixture::SetUp();
        engine::GameObject& cameraObject = *engine::GameObject::Create("GameCamera").get();
        cameraObject.transform().SetPosition({0.0f, 20.0f, 0.0f});
        cameraObject.transform().SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
        camera = &cameraObject.AddComponent<engine::Camera>();
        cameraObject.AddComponent<GameCamera>(60.0f, 4.0f);

        manager = &engine::GameObject::Create("DragInput")->AddComponent<DragInputManager>();

        engine::GameObject& floor = Floor(0.0f);
        engine::GameObject& roomObject = *engine::GameObject::Create("Room").get();
        room = &roomObject.AddComponent<SingleViewRoom>();
        room->SetFloor(floor.GetComponent<engine::Collider>());
        room->ReplaceTopInputMarker(&Marker("Top", TopY));
        room->ReplaceBottomGeometryMarker(&Marker("BottomGeometry", BottomY));
        room->ReplaceBottomInputMarker(&Marker("BottomInput", BottomY));
        manager->InitWith(room, true);
    }

    // A marker transform seen at screen height y.
    engine::Transform& Marker(const char* name, float y) {
        engine::Transform& marker = engine::GameObject::Create(name)->transform();
        marker.SetPosition(camera->ScreenToWorldPoint({540.0f, y, 10.0f}));
        return marker;
    }

    // Where the camera's ray through a screen point meets the horizontal plane at `height`.
    engine::Vector3 OnPlane(engine::Vector2 screen, float height) const {
        const engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0.0f});
        return ray.GetPoint((ray.origin.y - height) / -ray.direction.y);
    }

    // An item at screen point `at` on the table, pressed inside a 100-pixel square around it.
    Item& ItemAt(const char* name, engine::Vector2 at, float height = 0.5f) {
        Item& item =
            MakeItem(name, OnPlane(at, height), {at.x - 50.0f, at.y - 50.0f, 100.0f, 100.0f});
        return item;
    }

    // A kinematic trigger box where a dragged item floats over screen point `at` (the drag plane
    // plus the grab anchor), wanting one apple.
    BaseBox& BoxWantingOneApple(engine::Vector2 at) {
        engine::GameObject& object = *engine::GameObject::Create("Box").get();
        object.transform().SetPosition(OnPlane(at, 7.5f) + engine::Vector3{0.0f, 0.5f, 0.0f});
        engine::Rigidbody& body = object.AddComponent<engine::Rigidbody>();
        body.SetIsKinematic(true);
        body.SetUseGravity(false);
        object
            .AddComponent<engine::BoxCollider>(engine::Vector3::zero(),
                                               engine::Vector3{2.0f, 2.0f, 2.0f})
            .SetIsTrigger(true);
        Item& own = object.AddComponent<Item>();
        own.SetIdText("00000000-0000-0000-0000-000000000900");
        own.SetRigidbody(&body);
        BaseBox& box = object.AddComponent<BaseBox>();
        box.SetThrowItemsVector({0.0f, 1.0f, -1.0f});

        engine::GameObject& wanted = *engine::GameObject::CreateTemplate("AppleTemplate").get();
        Item& sample = wanted.AddComponent<Item>();
        sample.SetIdText(AppleId);
        box.InitWith(BaseBox::ItemList{engine::Ref<Item>(&sample)});
        return box;
    }

    engine::Camera* camera = nullptr;
    DragInputManager* manager = nullptr;
    SingleViewRoom* room = nullptr;
};

}  // namespace vendel::test
