#pragma once

// Shared by the physics tests: a headless engine with builders for the usual bodies, and a
// behaviour that writes the physics hooks it hears into a trace.

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace engine::test {

/// Lines like "label.TriggerEnter(other)", in the order the hooks ran; "null" names a
/// destroyed other side.
using ContactTrace = std::vector<std::string>;

/// Notes every trigger and collision hook it receives; keeps the last collision it was given.
class ContactRecorder : public Behaviour {
public:
    ContactRecorder(ContactTrace& trace, std::string label)
        : trace_(&trace), label_(std::move(label)) {}

    void OnTriggerEnter(Ref<Collider> other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(Ref<Collider> other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Ref<Collider> other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const Collision& collision) override {
        Note("CollisionEnter", collision.collider);
        lastCollision = collision;
    }
    void OnCollisionStay(const Collision& collision) override {
        Note("CollisionStay", collision.collider);
        lastCollision = collision;
    }
    void OnCollisionExit(const Collision& collision) override {
        Note("CollisionExit", collision.collider);
        lastCollision = collision;
    }

    Collision lastCollision;

private:
    void Note(const char* hook, const Ref<Collider>& other) {
        const Collider* live = other.get();
        trace_->push_back(label_ + "." + hook + "(" +
                          (live != nullptr ? live->gameObject().name() : "null") + ")");
    }

    ContactTrace* trace_;  // owned by the fixture, which outlives the engine
    std::string label_;
};

/// A fresh engine per test with one 0.02 s fixed step per frame.
class PhysicsFixture : public EngineFixture {
protected:
    static constexpr float Dt = 0.02f;

    // A static slab whose top face is at `top`.
    GameObject& Floor(float top = 0.0f, Scene* scene = nullptr) {
        GameObject& go = *GameObject::Create("Floor", scene).get();
        go.transform().SetPosition({0.0f, top - 0.5f, 0.0f});
        go.AddComponent<BoxCollider>(Vector3::zero(), Vector3{40.0f, 1.0f, 40.0f});
        return go;
    }

    GameObject& StaticBox(const std::string& name, Vector3 position, Vector3 size,
                          Scene* scene = nullptr) {
        GameObject& go = *GameObject::Create(name, scene).get();
        go.transform().SetPosition(position);
        go.AddComponent<BoxCollider>(Vector3::zero(), size);
        return go;
    }

    // A dynamic sphere.
    GameObject& Ball(const std::string& name, Vector3 position, float radius = 0.5f,
                     Scene* scene = nullptr) {
        GameObject& go = *GameObject::Create(name, scene).get();
        go.transform().SetPosition(position);
        go.AddComponent<SphereCollider>(Vector3::zero(), radius);
        go.AddComponent<Rigidbody>();
        return go;
    }

    static Rigidbody& BodyOf(const GameObject& go) { return *go.GetComponent<Rigidbody>(); }

    ContactRecorder& Record(GameObject& go, const std::string& label) {
        return go.AddComponent<ContactRecorder>(contacts, label);
    }

    // Frames of one fixed step each.
    static void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            Engine::Step(Dt);
        }
    }

    ContactTrace TakeContacts() { return std::exchange(contacts, {}); }

    ContactTrace contacts;
};

}  // namespace engine::test
