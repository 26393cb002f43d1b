/*
 * Pins down how override entries for items are matched, handed out and settled on one item. The
 * fixture makes four catalogue items with ids 1 to 4: A, B and C go into override lists, while
 * Lone stays out of them to reach the defaults. Overrides are built, given to an ItemsOptions, and
 * read back as separate ItemOptions. A candidate is settled when the item is read, so tests that
 * expect a draw set up their script before that read.
 */
#include "game/items/ItemOptions.h"

#include "tests/game/items/CatalogueTestKit.h"
#include "tests/libs/RandomScript.h"

#include "game/items/Item.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ItemOptionsTest : public catalogue_test::CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        a_ = &MakeItem("A", 1);
        b_ = &MakeItem("B", 2);
        c_ = &MakeItem("C", 3);
        lone_ = &MakeItem("Lone", 4);
    }

    // Builds an override with candidates but no chosen item, unlike Create, so reading its item
    // depends on availability.
    ItemOptions Override(std::vector<TemplateLink<Item>> items, bool required, int min, int max) {
        ItemOptions options;
        options.SetItems(std::move(items));
        options.SetIsRequired(required);
        options.SetAmounts(min, max);
        return options;
    }

    Item* a_ = nullptr;
    Item* b_ = nullptr;
    Item* c_ = nullptr;
    Item* lone_ = nullptr;
};

TEST_F(ItemOptionsTest, CreateIsOneChosenCandidateThatIsNotRequired) {
    ItemOptions options = ItemOptions::Create(*lone_, 2, 5);

    EXPECT_EQ(options.Items(), (std::vector<Item*>{lone_}));
    EXPECT_FALSE(options.IsRequired());
    EXPECT_EQ(options.MinAmount(), 2);
    EXPECT_EQ(options.MaxAmount(), 5);
    // Chosen already, so availability is never asked.
    EXPECT_FALSE(lone_->IsAvailable());
    EXPECT_EQ(options.Item(), lone_);
}

TEST_F(ItemOptionsTest, GetItemOptionsUsesTheFirstMatchingOverrideOrTheDefaults) {
    ItemsOptions all;
    all.SetAmounts(1, 3);
    // B is in both lists, and the amounts differ (2 to 2 against 4 to 6), so the range that comes
    // back shows which list won.
    all.SetOverrides({Override({*a_, *b_}, true, 2, 2), Override({*b_, *c_}, false, 4, 6)});

    struct Case {
        const char* name;
        Item* item;
        int min;
        int max;
        bool required;
        std::size_t candidates;
    };
    const Case cases[] = {
        {"first override", a_, 2, 2, true, 2},
        {"listed twice: the first override", b_, 2, 2, true, 2},
        {"second override", c_, 4, 6, false, 2},
        {"no override: default range", lone_, 1, 3, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemOptions options = all.GetItemOptions(*c.item);
        EXPECT_EQ(options.MinAmount(), c.min);
        EXPECT_EQ(options.MaxAmount(), c.max);
        EXPECT_EQ(options.IsRequired(), c.required);
        EXPECT_EQ(options.Items().size(), c.candidates);
        // None of these items was made available, yet the asked item comes back, even from a list
        // of two candidates: asking for a given item settles the choice.
        EXPECT_EQ(options.Item(), c.item);
    }
}

TEST_F(ItemOptionsTest, MatchingComparesIdsSoAnyCopyMatches) {
    ItemOptions options = Override({*a_}, false, 1, 1);
    // A different object with the same id 1 as A, so a comparison of addresses would fail here.
    Item& sameId = MakeItem("ACopy", 1);

    EXPECT_TRUE(options.IsMatched(*a_));
    EXPECT_TRUE(options.IsMatched(sameId));
    EXPECT_FALSE(options.IsMatched(*b_));
}

TEST_F(ItemOptionsTest, RequiredOverridesComeInListOrder) {
    ItemsOptions all;
    all.SetOverrides(
        {Override({*a_}, true, 1, 1), Override({*b_}, false, 1, 1), Override({*c_}, true, 1, 1)});

    const std::vector<ItemOptions> required = all.GetRequiredItemsOptions();
    // Stops the test on a wrong size, because the next lines index both elements.
    ASSERT_EQ(required.size(), 2u);
    EXPECT_TRUE(required[0].IsMatched(*a_));
    EXPECT_TRUE(required[1].IsMatched(*c_));
}

TEST_F(ItemOptionsTest, ChoiceIsAmongAvailableCandidatesAndKept) {
    b_->SetAvailable(true, true);
    ItemOptions onlyB = Override({*a_, *b_, *c_}, false, 1, 1);
    {
        // A single available candidate takes no draw.
        Tovik::test::RandomScript script;
        EXPECT_EQ(onlyB.Item(), b_);
        EXPECT_EQ(script.drawsTaken(), 0u);
    }

    c_->SetAvailable(true, true);
    ItemOptions two = Override({*a_, *b_, *c_}, false, 1, 1);
    Tovik::test::RandomScript script;
    // Scripts index 1 out of 2. A is unavailable and not counted, so the range is B, C and index 1
    // is C.
    script.Index(1, 2);
    EXPECT_EQ(two.Item(), c_);
    // Kept: a second read draws nothing more.
    EXPECT_EQ(two.Item(), c_);
    EXPECT_EQ(script.drawsTaken(), 1u);
}

TEST_F(ItemOptionsTest, NoAvailableCandidateGivesNone) {
    ItemOptions options = Override({*a_, *b_}, false, 1, 1);
    EXPECT_EQ(options.Item(), nullptr);
    EXPECT_TRUE(ItemOptions().Items().empty());
    EXPECT_EQ(ItemOptions().Item(), nullptr);
}

TEST_F(ItemOptionsTest, HandedOutCopiesChooseEachForThemselves) {
    b_->SetAvailable(true, true);
    c_->SetAvailable(true, true);
    ItemsOptions all;
    all.SetOverrides({Override({*b_, *c_}, true, 1, 1)});
    Tovik::test::RandomScript script;
    // Three reads follow, each with two available candidates, so the draws 0, 1, 0 give B, C, B.
    script.Index(0, 2).Index(1, 2).Index(0, 2);

    ItemOptions first = all.GetRequiredItemsOptions().at(0);
    ItemOptions second = all.GetRequiredItemsOptions().at(0);
    EXPECT_EQ(first.Item(), b_);
    EXPECT_EQ(second.Item(), c_);
    // The authored override never keeps a choice.
    EXPECT_EQ(all.GetRequiredItemsOptions().at(0).Item(), b_);
    EXPECT_EQ(script.drawsTaken(), 3u);
}

}  // namespace
