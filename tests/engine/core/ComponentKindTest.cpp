#include "engine/core/detail/ComponentKind.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using detail::Bit;
using detail::Hook;
using detail::HookSet;

using Trace = std::vector<std::string>;

/// Implements no hook at all.
class Idle : public Behaviour {};

/// Updates in public.
class Walker : public Behaviour {
public:
    void Update() override {}
};

/// Keeps its hooks private, as game classes often do; the engine calls them all the same.
class Shy : public Behaviour {
public:
    explicit Shy(Trace& trace) : trace_(&trace) {}

private:
    void FixedUpdate() override { trace_->push_back("Shy.FixedUpdate"); }
    void LateUpdate() override { trace_->push_back("Shy.LateUpdate"); }
    void OnCollisionStay(const Collision& /*collision*/) override {}

    Trace* trace_;
};

/// Takes its Update from the class between it and Behaviour.
class Runner : public Walker {};

/// Overrides one hook with another overload beside it; counts as implementing it.
class Overloaded : public Behaviour {
public:
    void OnTriggerEnter(Ref<Collider> /*other*/) override {}
    void OnTriggerEnter(int /*code*/) {}
};

/// Hears only the end of a trigger overlap.
class Leaver : public Behaviour {
public:
    void OnTriggerExit(Ref<Collider> /*other*/) override {}
};

/// A plain component.
class Tag : public Component {};

TEST(ComponentKindTest, HooksAreThoseATypeDeclaresBelowBehaviour) {
    struct Case {
        const char* name;
        HookSet hooks;
        HookSet expected;
    };
    const Case cases[] = {
        {"no hooks", detail::HooksOf<Idle>(), 0},
        {"public Update", detail::HooksOf<Walker>(), Bit(Hook::Update)},
        {"private hooks", detail::HooksOf<Shy>(),
         Bit(Hook::FixedUpdate) | Bit(Hook::LateUpdate) | Bit(Hook::CollisionStay)},
        {"inherited Update", detail::HooksOf<Runner>(), Bit(Hook::Update)},
        {"overloaded hook", detail::HooksOf<Overloaded>(), Bit(Hook::TriggerEnter)},
        {"one trigger hook", detail::HooksOf<Leaver>(), Bit(Hook::TriggerExit)},
        {"a component", detail::HooksOf<Tag>(), 0},
        {"the transform", detail::HooksOf<Transform>(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.hooks, c.expected);
    }
}

class ComponentKindLoopTest : public test::EngineFixture {};

// The update lists hold only behaviours that implement the hook, private ones included.
TEST_F(ComponentKindLoopTest, PrivateHooksRunAndBehavioursWithoutThemAreLeftOut) {
    Trace trace;
    const Ref<GameObject> go = GameObject::Create("host");
    go->AddComponent<Idle>();
    go->AddComponent<Shy>(trace);
    Engine::Step(0.02);
    EXPECT_EQ(trace, (Trace{"Shy.FixedUpdate", "Shy.LateUpdate"}));
}

}  // namespace
}  // namespace engine
