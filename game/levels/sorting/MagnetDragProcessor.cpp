/*
 * Turns the drag calls into work for a single Magnet on an object of its own. Init creates it,
 * Move places it, Grab and Free start and end a hold, and Deinit destroys it. Before Init and
 * after Deinit the reference is empty, and the other calls do nothing.
 */
#include "game/levels/sorting/MagnetDragProcessor.h"

#include "game/levels/sorting/Magnet.h"

#include "game/items/Item.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

MagnetDragProcessor::~MagnetDragProcessor() = default;

void MagnetDragProcessor::Init() {
    const engine::Ref<engine::GameObject> object = engine::GameObject::Create(GrabberName);
    _grabber = engine::Ref(&object->AddComponent<Magnet>());
}

void MagnetDragProcessor::Deinit() {
    Magnet* grabber = _grabber.get();
    if (grabber == nullptr) {
        return;
    }
    // Held items must be let go first, or they would keep the gravity, layer and scale of the grab
    // after the magnet is gone.
    grabber->Disable();
    engine::Destroy(&grabber->gameObject());
    _grabber = {};
}

void MagnetDragProcessor::Grab(engine::Rigidbody& rigidbody, engine::Vector3 /*position*/,
                               engine::Vector3 /*grabPoint*/) {
    Magnet* grabber = _grabber.get();
    if (grabber == nullptr) {
        return;
    }
    // A body whose object has no Item is ignored, and the magnet stays off.
    if (Item* item = rigidbody.gameObject().GetComponent<Item>()) {
        grabber->Enable(*item);
    }
}

void MagnetDragProcessor::Move(engine::Vector3 position) {
    if (Magnet* grabber = _grabber.get()) {
        grabber->transform().SetPosition(position + engine::Vector3{GrabberShiftX, 0.0f, 0.0f});
    }
}

void MagnetDragProcessor::Free() {
    if (Magnet* grabber = _grabber.get()) {
        grabber->Disable();
    }
}
