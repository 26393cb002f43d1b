/*
 * Checks the two ways an option can show an item: a flat icon taken from the catalogue's UI
 * addition, or a live 3D copy held by the placement. Init reports which way was taken, true for
 * the copy and false for the icon. The candy has an addition and the apple has none, so the two
 * items reach both routes, and a flag can force the copy for the candy. Each route must also undo
 * what the other left behind, as one option is filled again and again.
 */
#include "game/items/ItemSpriteOption.h"

#include "tests/game/items/CatalogueTestKit.h"

#include "game/items/Item.h"
#include "game/items/ItemsLibrary.h"
#include "game/items/UiItemPlacement.h"

#include "engine/core/Assets.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

// A flat icon, a 3D placement, a name label and two back images, with a catalogue that has a
// UI addition for the candy and none for the apple.
class ItemSpriteOptionTest : public catalogue_test::CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        apple_ = &MakeItem("Apple", 1);
        candy_ = &MakeItem("Candy", 2);
        ItemsLibrary::ItemAddition addition;
        addition.item = TemplateLink<Item>(*candy_);
        addition.icon = TemplateLink<engine::Sprite>(CandySprite());
        addition.color = engine::Color::red();
        addition.name = "Sweet";
        library_->SetUiItemAdditions({addition});
        // Built after the additions are set, so that the candy's entry is there when the cache is
        // made.
        library_->BuildRuntimeCache();

        root_ = engine::GameObject::Create("Option");
        option_ = &root_->AddComponent<ItemSpriteOption>();
        placement_ = &Child("Placement").AddComponent<UiItemPlacement>();
        icon_ = &Child("Icon").AddComponent<engine::Image>();
        label_ = &Child("Label").AddComponent<engine::Text>();
        backs_ = {&Child("Back1").AddComponent<engine::Image>(),
                  &Child("Back2").AddComponent<engine::Image>()};
        option_->SetParts(placement_, icon_, label_, backs_);
    }

    engine::GameObject& Child(const char* name) {
        engine::Ref<engine::GameObject> child = engine::GameObject::Create(name);
        child->transform().SetParent(&root_->transform(), false);
        return *child;
    }

    // Creates the sprite on the first call and returns the same one afterwards, so a test can
    // compare the icon's sprite by address.
    engine::Sprite* CandySprite() {
        if (sprite_ == nullptr) {
            engine::Texture2D& texture = engine::Assets::Create<engine::Texture2D>(8, 8);
            sprite_ = &engine::Sprite::Create(&texture, engine::Rect{0.0f, 0.0f, 8.0f, 8.0f});
        }
        return sprite_;
    }

    Item* apple_ = nullptr;
    Item* candy_ = nullptr;
    engine::Sprite* sprite_ = nullptr;
    engine::Ref<engine::GameObject> root_;
    ItemSpriteOption* option_ = nullptr;
    UiItemPlacement* placement_ = nullptr;
    engine::Image* icon_ = nullptr;
    engine::Text* label_ = nullptr;
    std::vector<engine::Image*> backs_;
};

TEST_F(ItemSpriteOptionTest, ItemWithAnAdditionShowsTheFlatIcon) {
    EXPECT_FALSE(option_->Init(*candy_));

    EXPECT_FALSE(placement_->gameObject().activeSelf());
    EXPECT_TRUE(icon_->enabled());
    EXPECT_EQ(icon_->sprite(), CandySprite());
    EXPECT_EQ(label_->text(), "Sweet");
    for (const engine::Image* back : backs_) {
        EXPECT_EQ(back->color(), engine::Color::red());
    }
    // The placement holds no item on the flat route, which reads as the empty id.
    EXPECT_EQ(placement_->ItemId(), engine::Guid::Empty);
}

TEST_F(ItemSpriteOptionTest, ItemWithoutAdditionOrForced3DShowsALiveCopy) {
    struct Case {
        const char* name;
        Item* item;
        bool force3D;
    };
    const Case cases[] = {{"no addition", apple_, false}, {"forced", candy_, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the flat look, with the icon, red backs and the label "Sweet" set.
        // The checks below then prove that the switch to 3D clears them, not just that they were
        // never set.
        option_->Init(*candy_);

        EXPECT_TRUE(option_->Init(*c.item, c.force3D));

        EXPECT_TRUE(placement_->gameObject().activeSelf());
        EXPECT_FALSE(icon_->enabled());
        EXPECT_EQ(icon_->sprite(), nullptr);
        EXPECT_EQ(label_->text(), c.item->Name());
        for (const engine::Image* back : backs_) {
            EXPECT_EQ(back->color(), engine::Color::white());
        }
        EXPECT_EQ(placement_->ItemId(), c.item->Id());
        ASSERT_NE(placement_->ItemIcon(), nullptr);
        EXPECT_FALSE(placement_->ItemIcon()->gameObject().IsTemplate());
    }
}

TEST_F(ItemSpriteOptionTest, MissingNameLabelIsAllowed) {
    // Both routes run without a label, since each one would write a name to it.
    option_->SetParts(placement_, icon_, nullptr, backs_);
    EXPECT_TRUE(option_->Init(*apple_));
    EXPECT_FALSE(option_->Init(*candy_));
}

TEST_F(ItemSpriteOptionTest, PlacementHoldsExactlyOneCopy) {
    placement_->InitWith(*apple_);
    // Keeps a reference to the first copy to watch its end: it reads as null once that object is
    // destroyed.
    const engine::Ref<Item> first(placement_->ItemIcon());
    placement_->InitWith(*candy_);

    // The count is right even before the step, so the old copy leaves the placement at once and
    // not only when its destruction completes.
    EXPECT_EQ(placement_->transform().childCount(), 1);
    EXPECT_EQ(placement_->ItemId(), candy_->Id());
    Step();
    EXPECT_EQ(placement_->transform().childCount(), 1);
    EXPECT_EQ(first.get(), nullptr);
}

}  // namespace
