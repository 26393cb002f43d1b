/*
 * Checks that the marker component deletes itself on waking, while the object it sits on lives on
 * and a template keeps its marker.
 */
#include "libs/components/SphereGizmo.h"

#include "engine/core/Color.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace Tovik {
namespace {

using engine::GameObject;
using engine::Ref;

class SphereGizmoTest : public engine::test::EngineFixture {};

TEST_F(SphereGizmoTest, RemovesItselfWhenItWakesAndLeavesItsObject) {
    const Ref<GameObject> marker = GameObject::Create("marker");
    // The object is active, so the gizmo wakes within AddComponent and the Ref is empty before any
    // step has run.
    const Ref<SphereGizmo> gizmo(&marker->AddComponent<SphereGizmo>());
    EXPECT_FALSE(gizmo);
    engine::Engine::Step(0.02);
    EXPECT_TRUE(marker);
    EXPECT_EQ(marker->GetComponent<SphereGizmo>(), nullptr);
}

TEST_F(SphereGizmoTest, TemplatesKeepTheirMarkerUntilACopyWakes) {
    const Ref<GameObject> templ = GameObject::CreateTemplate("marked");
    SphereGizmo& authored = templ->AddComponent<SphereGizmo>();
    EXPECT_EQ(authored.Size(), 0.1f);
    EXPECT_EQ(authored.Color(), engine::Color::magenta());
    // The copy wakes as it is made and loses its marker; the template does not wake, so its own
    // stays.
    const Ref<GameObject> copy = engine::Instantiate(*templ.get());
    EXPECT_NE(templ->GetComponent<SphereGizmo>(), nullptr);
    EXPECT_EQ(copy->GetComponent<SphereGizmo>(), nullptr);
}

}  // namespace
}  // namespace Tovik
