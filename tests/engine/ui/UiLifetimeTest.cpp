/*
 * Checks that references to UI components turn false as soon as their object is destroyed, and
 * that later canvas updates, taps and raycasts cope with their absence. One test builds a canvas
 * with three children carrying many component types and destroys only the root; the other destroys
 * a single image. Add creates a component and stores a named Ref to it, so that one loop can check
 * them all and name the one that fails.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class UiLifetimeTest : public test::UiFixture {
protected:
    template <class T>
    void Add(GameObject& go, const std::string& name) {
        // Held as a Ref to the base class, so components of different types share one list and can
        // still be asked whether they exist.
        refs.push_back({name, Ref<Component>(&go.AddComponent<T>())});
    }

    struct Named {
        std::string name;
        Ref<Component> ref;
    };
    std::vector<Named> refs;
};

TEST_F(UiLifetimeTest, EveryComponentReadsNullOnceDestroyed) {
    GameObject& root = MakeCanvas("Menu").gameObject();
    refs.push_back({"Canvas", Ref<Component>(root.GetComponent<Canvas>())});
    refs.push_back({"GraphicRaycaster", Ref<Component>(root.GetComponent<GraphicRaycaster>())});
    refs.push_back({"RectTransform", Ref<Component>(&root.transform())});
    Add<CanvasScaler>(root, "CanvasScaler");
    Add<CanvasGroup>(root, "CanvasGroup");
    Add<VerticalLayoutGroup>(root, "VerticalLayoutGroup");
    Add<ContentSizeFitter>(root, "ContentSizeFitter");

    GameObject& a = MakeRect("A", root.transform()).gameObject();
    Add<Image>(a, "Image");
    Add<Shadow>(a, "Shadow");
    Add<Outline>(a, "Outline");
    Add<Button>(a, "Button");
    Add<Toggle>(a, "Toggle");
    Add<LayoutElement>(a, "LayoutElement");
    Add<AspectRatioFitter>(a, "AspectRatioFitter");
    GameObject& b = MakeRect("B", root.transform()).gameObject();
    Add<RawImage>(b, "RawImage");
    Add<RectMask2D>(b, "RectMask2D");
    Add<HorizontalLayoutGroup>(b, "HorizontalLayoutGroup");
    Add<ScrollRect>(b, "ScrollRect");
    GameObject& c = MakeRect("C", root.transform()).gameObject();
    Add<Text>(c, "Text");
    Add<Dropdown>(c, "Dropdown");
    Add<InputField>(c, "InputField");
    // Lets every component go through a full frame alive, so the destruction meets objects already
    // in use by the canvas.
    Frame();

    // Destroying the root takes A, B and C with it. The refs are checked before another frame
    // runs, so they must turn false at once.
    Destroy(&root);

    for (const Named& entry : refs) {
        SCOPED_TRACE(entry.name);
        EXPECT_FALSE(entry.ref);
    }
    // The canvas update and the raycasts of this frame and the next skip them.
    Canvas::ForceUpdateCanvases();
    // The tap runs two frames and lands where the destroyed interface was.
    Tap(ScreenCentre);
    for (const Named& entry : refs) {
        EXPECT_FALSE(entry.ref);
    }
}

TEST_F(UiLifetimeTest, ADestroyedGraphicIsNeitherRebuiltNorHit) {
    Image& image = Make<Image>("Image", {200, 200});
    const Ref<Image> ref(image);
    image.SetColor(Color::red());
    // No frame runs between the colour change and this, so the next canvas update comes after
    // both.
    Destroy(ref);
    EXPECT_FALSE(ref);
    Frame();

    PointerEventData data;
    // The image was centred here, so it would be hit if it were still registered.
    data.position = ScreenCentre;
    EXPECT_TRUE(EventSystem::current()->RaycastAll(data).empty());
}

}  // namespace
}  // namespace engine
