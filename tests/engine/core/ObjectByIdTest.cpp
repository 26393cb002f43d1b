/*
 * Checks looking up an object by its instance id and a requested type. An id resolves when the
 * object is live and is of that type or derives from it; otherwise the answer is null. Destroying
 * the box takes its component along.
 */
#include "engine/core/ObjectById.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

class Crate : public Behaviour {};
class Lid : public Behaviour {};

class ObjectByIdTest : public test::EngineFixture {};

TEST_F(ObjectByIdTest, AnswersTheLiveObjectOfTheAskedTypeOnly) {
    const Ref<GameObject> box = GameObject::Create("box");
    const Crate& crate = box->AddComponent<Crate>();
    const InstanceId crateId = crate.instanceId();
    const InstanceId boxId = box->instanceId();

    EXPECT_EQ(ObjectById<Crate>(crateId), &crate);
    EXPECT_EQ(ObjectById<Behaviour>(crateId), &crate);  // a base of the exact type
    EXPECT_EQ(ObjectById<GameObject>(boxId), box.get());
    // Lid and Crate are siblings under Behaviour, so a live object of the wrong type gives null.
    EXPECT_EQ(ObjectById<Lid>(crateId), nullptr);
    EXPECT_EQ(ObjectById<Crate>(boxId), nullptr);
    EXPECT_EQ(ObjectById<Crate>(0), nullptr);

    Destroy(box.get());
    // Marked, not yet torn down: already gone for the look-up.
    EXPECT_EQ(ObjectById<Crate>(crateId), nullptr);
    EXPECT_EQ(ObjectById<GameObject>(boxId), nullptr);
    Engine::Step(0.01);
    EXPECT_EQ(ObjectById<Crate>(crateId), nullptr);
    EXPECT_EQ(ObjectById<GameObject>(boxId), nullptr);
}

}  // namespace
}  // namespace engine
