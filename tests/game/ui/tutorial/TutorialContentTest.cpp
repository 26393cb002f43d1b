/*
 * Checks the tutorial overlay as the content builder makes it, not one put together by the tests.
 * One test walks the references from the controller to its surface, shade and two hands and
 * expects each hint to start inactive. The other shows and hides the shade to see that it returns
 * to the alpha it was built with.
 */
#include "content/tutorial/TutorialContent.h"

#include "game/ui/TutorialClick.h"
#include "game/ui/TutorialController.h"
#include "game/ui/TutorialRectHoleShade.h"
#include "game/ui/TutorialSlide.h"

#include "tests/framework/FrameworkFixture.h"

#include "framework/ui/RectHoleShade.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class TutorialContentTest : public PlexaTools::test::FrameworkFixture {};

TEST_F(TutorialContentTest, TheOverlayIsWiredAndEveryHintStartsHidden) {
    engine::Scene& scene = engine::Scenes::Create("Game");
    const engine::Ref<TutorialController> made = content::BuildTutorialOverlay(scene);
    TutorialController* controller = made.get();
    // ASSERT guards the pointers that are dereferenced further down; the rest use EXPECT, so that
    // one failure does not hide others.
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->gameObject().scene(), &scene);
    ASSERT_NE(controller->Canvas(), nullptr);
    EXPECT_NE(controller->Surface(), nullptr);
    ASSERT_NE(controller->RectHoleShade(), nullptr);
    ASSERT_NE(controller->ClickTutorial(), nullptr);
    ASSERT_NE(controller->SlideTutorial(), nullptr);
    EXPECT_NE(controller->RectHoleShade()->Shade(), nullptr);
    EXPECT_NE(controller->ClickTutorial()->Image(), nullptr);
    EXPECT_EQ(controller->SlideTutorial()->HandImage(),
              controller->SlideTutorial()->GetComponent<engine::Image>());
    EXPECT_FALSE(controller->RectHoleShade()->gameObject().activeSelf());
    EXPECT_FALSE(controller->ClickTutorial()->gameObject().activeSelf());
    EXPECT_FALSE(controller->SlideTutorial()->gameObject().activeSelf());
    // Only the hints are inactive. The controller has to be active, since an inactive parent would
    // keep them hidden even when shown.
    EXPECT_TRUE(controller->gameObject().activeInHierarchy());
}

TEST_F(TutorialContentTest, TheAuthoredShadeDarkensToItsOwnAlphaAndHidesAgain) {
    engine::Scene& scene = engine::Scenes::Create("Game");
    TutorialController& controller = *content::BuildTutorialOverlay(scene).get();
    TutorialRectHoleShade& shade = *controller.RectHoleShade();
    // Read before the first show, because hiding sets the same colour's alpha to 0.
    const float authored = shade.Shade()->color().a;
    EXPECT_GT(authored, 0.0f);
    auto params = std::make_unique<TutorialRectHoleShade::BindToRectTransform>();
    params->Target = controller.Surface();
    // Without animation both the show and the hide finish within the call, so no frames are run.
    params->Animate = false;
    shade.Show(std::move(params));
    EXPECT_EQ(shade.Shade()->color().a, authored);
    controller.HideAll();
    EXPECT_FALSE(shade.gameObject().activeSelf());
    EXPECT_EQ(shade.Shade()->color().a, 0.0f);
}

}  // namespace
