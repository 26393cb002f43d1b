// Table insects: sticking to a ball, walking on the ground, and spawning into zones.

#include "game/levels/insects/AreaAddonItem.h"
#include "game/levels/insects/Insect.h"
#include "game/levels/insects/InsectsTableModule.h"

#include "game/flow/GameSaveData.h"
#include "game/shared/Layers.h"
#include "tests/engine/EngineFixture.h"
#include "tests/game/levels/sorting/FoodLevelTestKit.h"

#include "libs/components/Area.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace food_level_test {
namespace {

using engine::Vector3;
using engine::test::Near;

// The distance between the two anchors; the expected tilt is worked out from the same value.
constexpr float ArmLength = 0.4f;

class InsectsTest : public FoodLevelFixture {
protected:
    // An insect with its anchors half an arm in front of and behind its centre.
    static Insect& MakeInsect(const std::string& name, bool isTemplate) {
        // Spawning tests need a template to copy from, while the movement tests drive a live
        // insect directly.
        engine::Ref<engine::GameObject> root = isTemplate ? engine::GameObject::CreateTemplate(name)
                                                          : engine::GameObject::Create(name);
        // The ground rays must not find the insect itself.
        root->SetLayer(Layers::IgnoreRaycasts);
        engine::BoxCollider& collider =
            root->AddComponent<engine::BoxCollider>(Vector3::zero(), Vector3{0.2f, 0.1f, 0.4f});
        collider.SetIsTrigger(true);
        // Kinematic, so gravity does not move the insect and its height comes only from its own
        // placement.
        root->AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        // The tilt sits on a child between the root and the anchors, so leaning to the ground
        // turns the anchors but leaves the root's own rotation alone.
        engine::Ref<engine::GameObject> tilt = engine::GameObject::Create("RotationRoot");
        tilt->transform().SetParent(&root->transform(), false);
        engine::Ref<engine::GameObject> front = engine::GameObject::Create("Front");
        front->transform().SetParent(&tilt->transform(), false);
        // Half the arm on each side, 0.2 forward here and 0.2 back below, puts the anchors the
        // full 0.4 apart.
        front->transform().SetLocalPosition({0.0f, 0.0f, ArmLength * 0.5f});
        engine::Ref<engine::GameObject> back = engine::GameObject::Create("Back");
        back->transform().SetParent(&tilt->transform(), false);
        back->transform().SetLocalPosition({0.0f, 0.0f, -ArmLength * 0.5f});
        Insect& insect = root->AddComponent<Insect>();
        insect.SetInsectCollider(&collider);
        insect.SetRotationRoot(&tilt->transform());
        insect.SetBalanceAnchors(&front->transform(), &back->transform());
        return insect;
    }

    // A static block whose top is at `top`, under x from `fromX` to `fromX` + 10.
    static void Ground(float top, float fromZ, float toZ) {
        engine::Ref<engine::GameObject> block = engine::GameObject::Create("Ground");
        const float depth = toZ - fromZ;
        // The block is 1 high and centred on its position, so a top at 1.2 needs a centre at 0.7.
        // It reaches from -5 to 5 in x, and a z range of 0 to 5 puts its centre at 2.5.
        block->transform().SetPosition({0.0f, top - 0.5f, fromZ + depth * 0.5f});
        block->AddComponent<engine::BoxCollider>(Vector3::zero(), Vector3{10.0f, 1.0f, depth});
    }

    // Zones fix their boxes when they wake, so the holder wakes them afterwards.
    static Tovik::Area& Zone(engine::GameObject& holder, Vector3 centre, Vector3 size) {
        holder.SetActive(false);
        Tovik::Area& area = holder.AddComponent<Tovik::Area>();
        area.SetCenter(centre);
        area.SetSize(size);
        holder.SetActive(true);
        return area;
    }
};

// The same overlap is set up twice with only the ball's tag changed, so the tag alone decides
// whether the drop sticks.
TEST_F(InsectsTest, AddOnSticksToATaggedBallOnly) {
    struct Case {
        const char* name;
        const char* tag;
        bool sticks;
    };
    const Case cases[] = {
        {"an ice-cream ball", AreaAddonItem::BallTag, true},
        {"anything else", "Untagged", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework calls SetUp once per test, not per case, so the engine is restarted
        // by hand to give each case an empty world.
        engine::Engine::Shutdown();
        SetUp();
        engine::Ref<engine::GameObject> ballObject = engine::GameObject::Create("Ball");
        ballObject->SetTag(c.tag);
        ballObject->transform().SetPosition({0.0f, 1.0f, 0.0f});
        engine::SphereCollider& ball =
            ballObject->AddComponent<engine::SphereCollider>(Vector3::zero(), 0.5f);
        // The ball stays where it was put, which keeps the offset checked at the end exact.
        ballObject->AddComponent<engine::Rigidbody>().SetIsKinematic(true);

        engine::Ref<engine::GameObject> dropObject = engine::GameObject::Create("Drop");
        // The drop is about 0.36 from the ball's centre and the radii add up to 0.6, so the two
        // overlap from the first step.
        dropObject->transform().SetPosition({0.3f, 1.2f, 0.0f});
        engine::SphereCollider& own =
            dropObject->AddComponent<engine::SphereCollider>(Vector3::zero(), 0.1f);
        own.SetIsTrigger(true);
        AreaAddonItem& drop = dropObject->AddComponent<AreaAddonItem>();
        drop.SetCollider(&own);
        int collected = 0;
        drop.Collected.Subscribe([&](AreaAddonItem& item) {
            EXPECT_EQ(&item, &drop);
            ++collected;
        });
        Steps(2);

        EXPECT_EQ(collected, c.sticks ? 1 : 0);
        EXPECT_EQ(drop.transform().parent() == &ball.transform(), c.sticks);
        // Sticking turns the drop's own collider off; a drop that did not stick keeps it and can
        // still touch something else.
        EXPECT_EQ(own.enabled(), !c.sticks);
        if (c.sticks) {
            // Pulled towards the ball's centre.
            EXPECT_TRUE(Near(drop.transform().localPosition(), Vector3{0.3f, 0.2f, 0.0f} * 0.7f));
        }
    }
}

// Places the insect over blocks of different heights and reads back the lean and the height that
// come from the ground under its two anchors.
TEST_F(InsectsTest, InsectTiltsWithTheGroundAndStandsOnIt) {
    struct Case {
        const char* name;
        float frontTop;  // ground height in front of z 0; none when below -50
        float backTop;
        float tilt;  // about local x: negative lifts the front
        float height;
    };
    // Tops that differ by 0.2 under anchors 0.4 apart give atan(0.5), about 26.6 degrees.
    const float slope = engine::Mathf::Rad2Deg * std::atan(0.2f / ArmLength);
    // The height is the mean of the two tops plus 0.05: tops of 1.2 and 1.0 give 1.15. Without
    // ground the insect stays level at the requested height of 3.
    const Case cases[] = {
        {"flat ground", 1.0f, 1.0f, 0.0f, 1.05f},
        {"higher in front", 1.2f, 1.0f, -slope, 1.15f},
        {"higher behind", 1.0f, 1.2f, slope, 1.15f},
        {"no ground", -100.0f, -100.0f, 0.0f, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine::Shutdown();
        SetUp();
        // The value -100 is only a marker for no ground, so in that case no block is built at all.
        if (c.frontTop > -50.0f) {
            Ground(c.frontTop, 0.0f, 5.0f);
            Ground(c.backTop, -5.0f, 0.0f);
        }
        Insect& insect = MakeInsect("Cockroach", false);
        Steps(1);
        // The requested point is above every block, so the final height shows that the insect was
        // brought down to the ground.
        insect.MoveToPosition({0.0f, 3.0f, 0.0f}, 0.0f);
        const Vector3 euler = insect.RotationRoot()->localRotation().eulerAngles();
        // Euler angles come back between 0 and 360, so a lean of -26.6 reads as about 333.4 and is
        // folded back to a signed angle before comparing.
        const float tilt = euler.x > 180.0f ? euler.x - 360.0f : euler.x;
        EXPECT_NEAR(tilt, c.tilt, 1e-2f);
        EXPECT_NEAR(insect.transform().position().y, c.height, 1e-3f);
    }
}

// Covers a walk from outside the zone into it, then a ride on a ball and the return to the old
// parent.
TEST_F(InsectsTest, InsectWalksToPointsOfItsZoneAndRidesABall) {
    Ground(0.0f, -5.0f, 5.0f);
    engine::Ref<engine::GameObject> zoneObject = engine::GameObject::Create("Zone");
    // The insect starts at the origin, well outside this zone, so being near it later proves that
    // it walked.
    Tovik::Area& zone = Zone(*zoneObject, {2.0f, 0.0f, 2.0f}, {0.5f, 0.0f, 0.5f});
    Insect& insect = MakeInsect("Cockroach", false);
    engine::Ref<engine::GameObject> table = engine::GameObject::Create("Table");
    // The parent is given before the walk begins, as this is the one the insect must find again
    // after leaving the ball.
    insect.transform().SetParent(&table->transform(), false);
    insect.SetSpeed(4.0f);
    Steps(1);
    insect.SetZone(zone);
    insect.StartMoving();
    EXPECT_TRUE(insect.IsMoving());
    Steps(100);
    const Vector3 at = insect.transform().position();
    // The target can be up to 0.25 from the zone's centre on each axis, and the insect may stop
    // ArriveDistance short of it, so both are allowed for.
    EXPECT_NEAR(at.x, 2.0f, 0.25f + Insect::ArriveDistance);
    EXPECT_NEAR(at.z, 2.0f, 0.25f + Insect::ArriveDistance);
    EXPECT_NEAR(at.y, Insect::Height, 1e-3f) << "on the ground";

    // Stuck to a ball: the walk stops; back off the ball it walks again under its parent.
    insect.Collected.Raise(insect);
    EXPECT_FALSE(insect.IsMoving());
    engine::Ref<engine::GameObject> ball = engine::GameObject::Create("Ball");
    // The world position is kept while the parent changes, as when an insect is carried off from
    // where it stood.
    insect.transform().SetParent(&ball->transform(), true);
    insect.TryReturnToZone();
    EXPECT_TRUE(insect.IsMoving());
    EXPECT_EQ(insect.transform().parent(), &table->transform());
}

// Checks the choice of insect first, then that bad zone indexes give nothing, then that a mass
// spawn fills the zones in order.
TEST_F(InsectsTest, ModuleSpawnsTheChosenInsectIntoValidZonesOnly) {
    struct Case {
        const char* name;
        InsectType forced;
        bool spidersEnabled;
        bool spiders;
    };
    // The first two cases set the override against the spider switch, and the override wins. With
    // Random there is no override, and the switch being off leaves the cockroach.
    const Case cases[] = {
        {"forced spiders, spiders off", InsectType::Spiders, false, true},
        {"forced cockroaches, spiders on", InsectType::Cockroaches, true, false},
        {"no override, spiders off", InsectType::Random, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine::Shutdown();
        SetUp();
        // The override and the configuration are both in place before the module is instantiated.
        GameSaveData::Instance().SetForcedInsectsType(c.forced);
        Configure(std::string("{\"_isSpidersEnabled\": ") + (c.spidersEnabled ? "true" : "false") +
                  "}");
        Insect& cockroach = MakeInsect("Cockroach", true);
        Insect& spider = MakeInsect("Spider", true);
        engine::Ref<engine::GameObject> zones = engine::GameObject::Create("Zones");
        // Both zones go on one holder, and this order is what the index of each spawned insect is
        // compared with below.
        Zone(*zones, {-2.0f, 0.0f, 0.0f}, Vector3::one());
        Zone(*zones, {2.0f, 0.0f, 0.0f}, Vector3::one());
        engine::Ref<engine::GameObject> moduleObject =
            engine::GameObject::CreateTemplate("Insects");
        // The module is filled in while still a template, so the instance has its zones and
        // insects from the start.
        InsectsTableModule& templateModule = moduleObject->AddComponent<InsectsTableModule>();
        templateModule.SetAreaObjects({zones});
        templateModule.SetTemplates(TemplateLink<Insect>(cockroach), TemplateLink<Insect>(spider));
        InsectsTableModule& module = *engine::Instantiate(templateModule);

        // The selection is the template itself, so comparing addresses is enough.
        EXPECT_EQ(module.SelectedInsect(), c.spiders ? &spider : &cockroach);
        ASSERT_EQ(module.Areas().size(), 2u);
        // Two zones allow the indexes 0 and 1; the values just outside on either side give null.
        EXPECT_EQ(module.SpawnOn(-1), nullptr);
        EXPECT_EQ(module.SpawnOn(2), nullptr);
        module.MassSpawn(2);
        const std::vector<Insect*> spawned = module.gameObject().GetComponentsInChildren<Insect>();
        // Two insects for each of two zones, all found below the module in the hierarchy.
        ASSERT_EQ(spawned.size(), 4u);
        for (std::size_t i = 0; i < spawned.size(); ++i) {
            const float x = spawned[i]->transform().position().x;
            // Halving the index maps insects 0 and 1 to the first zone and 2 and 3 to the second.
            EXPECT_EQ(spawned[i]->Area(), module.Areas()[i / 2]) << "zone by zone";
            EXPECT_NEAR(x, i < 2 ? -2.0f : 2.0f, 0.5f);
            EXPECT_TRUE(spawned[i]->IsMoving());
        }
    }
}

// Compares an insect that enters from a spawn point with one placed straight inside the zone.
TEST_F(InsectsTest, ReplacementEntersFromTheNearestSpawnPoint) {
    engine::Ref<engine::GameObject> zones = engine::GameObject::Create("Zones");
    // A zone of no size holds a single point, so the place of an insect spawned inside it is known
    // exactly.
    Tovik::Area& zone = Zone(*zones, {3.0f, 0.0f, 0.0f}, Vector3::zero());
    std::vector<engine::Ref<engine::Transform>> points;
    for (const float x : {-4.0f, 5.0f, 5.0f}) {
        engine::Ref<engine::GameObject> point = engine::GameObject::Create("Point");
        // The running index becomes z, which tells the two points at x 5 apart: they are at (5, 0,
        // 1) and (5, 0, 2).
        point->transform().SetPosition({x, 0.0f, static_cast<float>(points.size())});
        points.emplace_back(&point->transform());
    }
    Insect& cockroach = MakeInsect("Cockroach", true);
    engine::Ref<engine::GameObject> moduleObject = engine::GameObject::CreateTemplate("Insects");
    InsectsTableModule& templateModule = moduleObject->AddComponent<InsectsTableModule>();
    // Both links hold the same template, so the choice between insects has no effect here.
    templateModule.SetTemplates(TemplateLink<Insect>(cockroach), TemplateLink<Insect>(cockroach));
    templateModule.SetSpawnPoints(points);
    InsectsTableModule& module = *engine::Instantiate(templateModule);

    // From (4, 0, 0) the three points are 8, about 1.41 and about 2.24 away, which makes the
    // second the nearest.
    EXPECT_TRUE(Near(module.GetNearestSpawnPositionTo({4.0f, 0.0f, 0.0f}), {5.0f, 0.0f, 1.0f}))
        << "the earlier of two equally near points";
    // With false the insect starts at the spawn point nearest to the zone: from (3, 0, 0) the
    // distances are 7, about 2.24 and about 2.83, so the second point is used again.
    Insect* outside = module.SpawnTo(zone, false);
    ASSERT_NE(outside, nullptr);
    EXPECT_TRUE(Near(outside->transform().position(), {5.0f, 0.0f, 1.0f}));
    // With true the spawn points are passed over and the insect appears in the zone itself.
    Insect* inside = module.SpawnTo(zone, true);
    ASSERT_NE(inside, nullptr);
    EXPECT_TRUE(Near(inside->transform().position(), {3.0f, 0.0f, 0.0f}));
}

}  // namespace
}  // namespace food_level_test
