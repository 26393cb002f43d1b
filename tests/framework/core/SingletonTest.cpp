/*
 * Checks how a scene singleton is found and remembered. A read looks for an active component of
 * the type, keeps it for as long as it lives, and searches again once it is destroyed or the
 * engine has been restarted. Every test runs in its own engine, so no instance carries over.
 */
#include "framework/core/Singleton.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace PlexaTools::test {
namespace {

/// A scene singleton of the tests.
class Controller : public Singleton<Controller> {};

/// A subtype, found through its base's instance.
class SpecialController : public Controller {};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Init(); }
    void TearDown() override { engine::Engine::Shutdown(); }

    static Controller& Make(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<Controller>();
    }
};

TEST_F(SingletonTest, MissingSingletonReadsNullAndIsNeverCreated) {
    EXPECT_EQ(Controller::Instance(), nullptr);
    // Read twice, because the first read must not have created an instance for the second to find.
    EXPECT_EQ(Controller::Instance(), nullptr);
}

TEST_F(SingletonTest, DestroyedInstanceGivesWayToTheNextActiveOne) {
    Controller& first = Make("first");
    Controller& second = Make("second");
    EXPECT_EQ(Controller::Instance(), &first);

    engine::Destroy(&first.gameObject());
    // No frame is stepped after the destroy, so a destroyed object must stop counting at once.
    EXPECT_EQ(Controller::Instance(), &second);

    engine::Destroy(&second.gameObject());
    EXPECT_EQ(Controller::Instance(), nullptr);
}

TEST_F(SingletonTest, CachedInstanceStaysWhileAlive) {
    Controller& first = Make("first");
    EXPECT_EQ(Controller::Instance(), &first);
    // A later copy does not displace the cached one; several copies are not detected.
    Make("second");
    // Deactivating does not drop the cached instance, though a new search would pass over an
    // inactive object.
    first.gameObject().SetActive(false);
    EXPECT_EQ(Controller::Instance(), &first);
}

TEST_F(SingletonTest, InactiveObjectsAreNotFound) {
    Controller& hidden = Make("hidden");
    // Hidden before the first read, so nothing is cached yet and the search itself is tested.
    hidden.gameObject().SetActive(false);
    EXPECT_EQ(Controller::Instance(), nullptr);
    hidden.gameObject().SetActive(true);
    EXPECT_EQ(Controller::Instance(), &hidden);
}

TEST_F(SingletonTest, SubtypeAnswersForItsBase) {
    auto& special = engine::GameObject::Create("special")->AddComponent<SpecialController>();
    EXPECT_EQ(Controller::Instance(), &special);
}

TEST_F(SingletonTest, InstanceOfAnEarlierEngineRunIsForgotten) {
    Make("first");
    ASSERT_NE(Controller::Instance(), nullptr);
    // The object is not destroyed by hand; the restart alone has to clear the cached instance.
    // TearDown then shuts down this second run.
    engine::Engine::Shutdown();
    engine::Engine::Init();
    EXPECT_EQ(Controller::Instance(), nullptr);
}

}  // namespace
}  // namespace PlexaTools::test
