// The parts a counter finds on its own object: the backdrop by order, the liquid picture of a
// drink, and the drink counter's hidden liquid child.

#include "game/ui/ContainerCounterVariousBackground.h"
#include "game/ui/DrinksTargetCounter.h"
#include "game/ui/LiquidContainerCounterContent.h"

#include "tests/game/ui/HudTestKit.h"

#include "game/items/ItemsLibrary.h"

#include "engine/core/Assets.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Ref;

class ContainerCounterVariousBackgroundTest : public hud_test::HudFixture {};

// The wrap is the order modulo the number of sprites. With three sprites, order 3 gives 3 % 3 = 0
// and order 7 gives 7 % 3 = 1. The comparison is by pointer, so the sprites need no artwork.
TEST_F(ContainerCounterVariousBackgroundTest, OrderPicksTheSpriteAndWrapsRound) {
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("Backdrop");
    object->AddComponent<engine::RectTransform>();
    engine::Image& image = object->AddComponent<engine::Image>();
    auto& background = object->AddComponent<ContainerCounterVariousBackground>();
    background.SetBackgroundImage(&image);
    std::vector<engine::Sprite*> sprites;
    for (int i = 0; i < 3; ++i) {
        sprites.push_back(
            &engine::Assets::Create<engine::Sprite>(nullptr, engine::Rect{0, 0, 10.0f + i, 20.0f}));
    }
    background.SetBackgrounds({sprites[0], sprites[1], sprites[2]});
    struct Case {
        int order;
        int sprite;
    };
    for (const Case c : {Case{0, 0}, Case{2, 2}, Case{3, 0}, Case{7, 1}}) {
        SCOPED_TRACE(c.order);
        background.InitWith(c.order);
        EXPECT_EQ(image.sprite(), sprites[static_cast<std::size_t>(c.sprite)]);
    }

    // The last case above, order 7, left sprites[1] on the image. With an empty list InitWith has
    // nothing to divide by or pick from, so it must log one line and leave that sprite where it
    // was.
    background.SetBackgrounds({});
    // Capturing begins after the wrap-round cases, so the single expected line belongs to the call
    // with no sprites.
    const engine::LogCapture log;
    background.InitWith(1);
    EXPECT_EQ(log.lines().size(), 1u) << "no sprites is an authoring error, not a crash";
    EXPECT_EQ(image.sprite(), sprites[1]);
}

class LiquidContainerCounterContentTest : public hud_test::HudFixture {
protected:
    // The image sits on the same object as the content, so image.rectTransform() and
    // content.transform() are one transform. The pivot, the offset and the scale checked in the
    // test below therefore all land in the same place.
    LiquidContainerCounterContent& Content() {
        engine::Ref<engine::GameObject> object = engine::GameObject::Create("Liquid");
        object->AddComponent<engine::RectTransform>();
        auto& content = object->AddComponent<LiquidContainerCounterContent>();
        content.SetContentImage(&object->AddComponent<engine::Image>());
        return content;
    }
};

TEST_F(LiquidContainerCounterContentTest, UiAdditionGivesTheSpriteAndItsOffset) {
    Item& cola = Template("Cola", 5);
    Item& water = Template("Water", 6);
    engine::Sprite& sprite = engine::Assets::Create<engine::Sprite>(
        nullptr, engine::Rect{0, 0, 16, 32}, engine::Vector2{0.25f, 0.75f});
    // The content is never handed the library, so it has to be registered under this name before
    // InitWith is called.
    ItemsLibrary& library =
        engine::Resources::Register<ItemsLibrary>("ItemsLibrary", std::make_unique<ItemsLibrary>());
    ItemsLibrary::ItemAddition addition;
    addition.item = &cola;
    addition.icon = &sprite;
    addition.offset = {3.0f, 4.0f};
    library.SetUiItemAdditions({addition});
    // The cache is built from the additions, so this call has to follow SetUiItemAdditions.
    library.BuildRuntimeCache();

    LiquidContainerCounterContent& content = Content();
    content.InitWith(cola);
    engine::Image& image = *content.ContentImage();
    EXPECT_EQ(image.sprite(), &sprite);
    EXPECT_FLOAT_EQ(image.rectTransform()->pivot().x, 0.25f);
    EXPECT_FLOAT_EQ(image.rectTransform()->anchoredPosition().x, 3.0f);
    EXPECT_FLOAT_EQ(image.rectTransform()->anchoredPosition().y, 4.0f);
    // InitWith leaves the picture set but scaled to nothing, and Show then grows it to full size.
    // Advancing 1 s runs 50 steps of 0.02 s, well past the 0.2 s asked for.
    EXPECT_FLOAT_EQ(content.transform().localScale().x, 0.0f);
    content.Show(0.2f);
    Advance(1.0f);
    EXPECT_NEAR(content.transform().localScale().x, 1.0f, 1e-4f);

    // Water is a valid item that has no addition. A second content object is used so that no
    // sprite from the cola can be left on the image.
    LiquidContainerCounterContent& empty = Content();
    empty.InitWith(water);
    EXPECT_EQ(empty.ContentImage()->sprite(), nullptr) << "no addition leaves it empty";
}

class DrinksTargetCounterTest : public hud_test::HudFixture {};

TEST_F(DrinksTargetCounterTest, UiCopyHidesItsFirstChild) {
    Item& cup = Template("Cup", 7);
    // Sibling order is what this test turns on: the counter hides child 0 whatever its name, so
    // the liquid must be parented before the straw.
    engine::Ref<engine::GameObject> liquid = engine::GameObject::CreateTemplate("Liquid");
    liquid->transform().SetParent(&cup.transform(), false);
    engine::Ref<engine::GameObject> straw = engine::GameObject::CreateTemplate("Straw");
    straw->transform().SetParent(&cup.transform(), false);
    DrinksTargetCounter& counter = *engine::Instantiate(CounterTemplate<DrinksTargetCounter>());
    TargetBox& box = BoxWanting({&cup});

    counter.InitWith(box, 0);
    Item* icon = counter.ItemIcon();
    ASSERT_NE(icon, nullptr);
    ASSERT_EQ(icon->transform().childCount(), 2);
    // These are the children of the icon, a copy of the cup made by the counter. Hiding must act
    // on that copy, because the template is shared by whatever else is made from it.
    EXPECT_FALSE(icon->transform().GetChild(0)->gameObject().activeSelf());
    EXPECT_TRUE(icon->transform().GetChild(1)->gameObject().activeSelf());
    EXPECT_TRUE(liquid->activeSelf()) << "the catalogue item is untouched";
    EXPECT_EQ(counter.Total(), 1);
}

}  // namespace
