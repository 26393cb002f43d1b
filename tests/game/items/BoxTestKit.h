#pragma once

// Shared by the box and collect-action tests: a headless engine with one 0.02 s physics step per
// frame, fresh game settings, item templates with fixed ids, live items with a sphere body and
// boxes with a trigger volume.

#include "game/flow/GameSettings.h"
#include "game/items/EmojiFeedback.h"
#include "game/items/Item.h"
#include "game/shared/InputModuleType.h"

#include "tests/engine/EngineFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guid.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "engine/json/Json.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace box_test {

inline std::string IdText(int number) {
    char text[40];
    std::snprintf(text, sizeof(text), "00000000-0000-0000-0000-%012d", number);
    return text;
}

/// Counts the emoji the seam was asked for.
struct EmojiCounts {
    int positive = 0;
    int negative = 0;
};

class BoxFixture : public ::testing::Test {
protected:
    static constexpr float Dt = 0.02f;
    // Far from every box, so an item placed there touches no trigger.
    static constexpr engine::Vector3 Away{0.0f, 0.0f, 50.0f};

    void SetUp() override {
        engine::Engine::Init(20240611);
        auto settings = std::make_unique<GameSettings>();
        settings_ = &engine::Resources::Register<GameSettings>("GameSettings", std::move(settings));
        EmojiFeedback::SetPositiveHook([this](float) { ++emoji.positive; });
        EmojiFeedback::SetNegativeHook([this](float) { ++emoji.negative; });
    }

    void TearDown() override {
        EmojiFeedback::ClearHooks();
        engine::Engine::Shutdown();
    }

    void SetInputMode(InputModuleType mode) {
        const std::string text =
            "{\"_inputModuleType\": " + std::to_string(static_cast<int>(mode)) + "}";
        ASSERT_TRUE(engine::Json::Populate(*settings_, text, engine::Json::Mode::Remote).ok());
        ASSERT_EQ(settings_->InputModuleType(), mode);
    }

    // A catalogue-like template with a sphere body, a renderer and that id.
    Item& Template(const std::string& name, int idNumber) {
        engine::Ref<engine::GameObject> object = engine::GameObject::CreateTemplate(name);
        object->AddComponent<engine::SphereCollider>(engine::Vector3::zero(), 0.25f);
        engine::Rigidbody& body = object->AddComponent<engine::Rigidbody>();
        body.SetUseGravity(false);
        object->AddComponent<engine::MeshRenderer>();
        Item& item = object->AddComponent<Item>();
        item.SetIdText(IdText(idNumber));
        item.SetRigidbody(&body);
        item.SetRenderer(object->GetComponent<engine::MeshRenderer>());
        return item;
    }

    // A live copy of the template at that position.
    Item& Spawn(const Item& itemTemplate, engine::Vector3 position) {
        engine::Ref<engine::GameObject> copy = engine::Instantiate(itemTemplate.gameObject());
        copy->transform().SetPosition(position);
        return *copy->GetComponent<Item>();
    }

    // A box of type T on an item of its own, with a kinematic body and a 2 x 2 x 2 trigger.
    template <class T>
    T& MakeBox(engine::Vector3 position, int idNumber = 900) {
        engine::Ref<engine::GameObject> object = engine::GameObject::Create("Box");
        object->transform().SetPosition(position);
        engine::Rigidbody& body = object->AddComponent<engine::Rigidbody>();
        body.SetIsKinematic(true);
        body.SetUseGravity(false);
        engine::BoxCollider& trigger = object->AddComponent<engine::BoxCollider>(
            engine::Vector3::zero(), engine::Vector3{2.0f, 2.0f, 2.0f});
        trigger.SetIsTrigger(true);
        Item& own = object->AddComponent<Item>();
        own.SetIdText(IdText(idNumber));
        own.SetRigidbody(&body);
        return object->AddComponent<T>();
    }

    static void BeginDrag(Item& item, engine::PointerEventData& data) { item.OnBeginDrag(data); }
    static void EndDrag(Item& item, engine::PointerEventData& data) { item.OnEndDrag(data); }

    static void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Engine::Step(Dt);
        }
    }

    GameSettings* settings_ = nullptr;
    EmojiCounts emoji;
};

}  // namespace box_test
