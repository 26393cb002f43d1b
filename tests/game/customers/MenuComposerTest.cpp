/*
 * Pins down which items the menu composers offer for a target and how a pick then rewrites an
 * order, for the base composer and for the limited, spoiled and additions ones. A test fills the
 * catalogue through the fixture, calls Build(), wraps the wanted items in a CustomersOrder part
 * and hands that part to a composer. Offers are drawn and shuffled with the shared random
 * generator, so name lists are sorted before comparison unless just one item can come back or the
 * order itself is under test.
 */
#include "game/customers/MenuComposer.h"

#include "tests/game/customers/MenuComposerTestKit.h"

#include "game/customers/AdditionsMenuComposer.h"
#include "game/customers/LimitedMenuComposer.h"
#include "game/customers/SpoiledMenuComposer.h"
#include "game/flow/GameSaveData.h"

#include "engine/core/Guid.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using NameList = std::vector<std::string>;

/// Exposes the helpers the level composers build on.
class OpenComposer : public MenuComposer {
public:
    using MenuComposer::GetDefaultItems;
    using MenuComposer::GetDefaultReplacement;
    using MenuComposer::MenuComposer;
};

// Adds nothing to the shared fixture. Deriving from it gives these tests their own GoogleTest
// suite, while the spoiled and additions suites extend the same base with catalogues of their own.
class MenuComposerTest : public menu_test::MenuFixture {};

// The base composer ignores the page number: pages 0, 1 and 3 all get the same answers, with -1
// for the addition index and nullptr for the bubble item. The additions suite further down shows
// the same calls depending on the page.
TEST_F(MenuComposerTest, BaseAnswersAreTheIceCreamDefaults) {
    Item& apple = Add("Apple", ItemCategory::Fruits);
    Build();
    CustomersOrder part = Part(TargetSetting::IceCream, {&apple});
    MenuComposer composer(part);

    // Compares addresses, not contents: the composer refers to the very part it was given and
    // makes no copy, so a part has to outlive its composer.
    EXPECT_EQ(&composer.Order(), &part);
    EXPECT_TRUE(composer.PreviousSelectedItemId().isEmpty());
    EXPECT_EQ(composer.LimitProcessedTargets(), -1);
    EXPECT_TRUE(composer.ReplaceTargetsWithSelection());
    EXPECT_EQ(composer.TotalPagesFor(apple), 1);
    for (int page : {0, 1, 3}) {
        SCOPED_TRACE(page);
        EXPECT_EQ(composer.GetStatusFor(page), MenuBoardPageStatus::MainItem);
        EXPECT_EQ(composer.UseAdditionItemAsTargetOn(page), -1);
        EXPECT_FALSE(composer.Force3DOnPage(page));
        EXPECT_EQ(composer.ItemToUpdateBubbleFor(page), nullptr);
    }
    EXPECT_EQ(composer.GetSpecialTargetItem(), nullptr);
}

// The target is always offered, and the remaining room goes to decoys from its category. A decoy
// must be owned, come from the category's first entry and not be part of the order.
TEST_F(MenuComposerTest, DefaultItemsOfferOwnedDecoysOutsideTheOrderAndTheTarget) {
    Item& apple = Add("Apple", ItemCategory::Fruits);
    Item& pear = Add("Pear", ItemCategory::Fruits);
    Add("Plum", ItemCategory::Fruits);
    Add("Kiwi", ItemCategory::Fruits);
    Add("Lime", ItemCategory::Fruits);
    Add("Fig", ItemCategory::Fruits, /*owned=*/false);
    // Only the first entry of a category offers decoys.
    Add("Date", ItemCategory::Fruits, true, /*laterEntry=*/true);
    Add("Bun", ItemCategory::Food);
    Build();
    CustomersOrder part = Part(TargetSetting::BaseBoxes, {&apple, &pear});
    OpenComposer composer(part);

    struct Case {
        int count;
        std::size_t expectedSize;
    };
    // Pear is missing because the order already wants it, Fig because it is not owned, Date
    // because it sits in a later entry and Bun because it belongs to another category.
    const std::set<std::string> decoys{"Plum", "Kiwi", "Lime"};
    // The count includes the target: 3 gives Apple plus two decoys, and 6 stops at 4 because only
    // three decoys exist. Even a count of 0 returns the target, so the result can be one longer
    // than asked.
    for (const Case& c : {Case{6, 4}, Case{4, 4}, Case{3, 3}, Case{1, 1}, Case{0, 1}}) {
        SCOPED_TRACE(c.count);
        const NameList offered =
            Names(composer.GetDefaultItems(c.count, apple, *part.TargetItems()));
        ASSERT_EQ(offered.size(), c.expectedSize);
        EXPECT_EQ(std::ranges::count(offered, "Apple"), 1);
        for (const std::string& name : offered) {
            EXPECT_TRUE(name == "Apple" || decoys.contains(name)) << name;
        }
        // A set drops repeats, so equal sizes prove that no decoy was drawn twice.
        EXPECT_EQ(std::set<std::string>(offered.begin(), offered.end()).size(), offered.size());
    }
    // With room for 6 every decoy fits, so the exact content is known. Smaller counts leave open
    // which decoys get drawn, which is why the loop checks only size and membership.
    EXPECT_EQ(Sorted(Names(composer.GetDefaultItems(6, apple, *part.TargetItems()))),
              (NameList{"Apple", "Kiwi", "Lime", "Plum"}));
}

TEST_F(MenuComposerTest, DefaultItemsRepeatUnderOneSeedAndMoveTheTargetAcrossSeeds) {
    Item& apple = Add("Apple", ItemCategory::Fruits);
    for (const char* name : {"Pear", "Plum", "Kiwi", "Lime", "Fig", "Date"}) {
        Add(name, ItemCategory::Fruits);
    }
    Build();
    CustomersOrder part = Part(TargetSetting::BaseBoxes, {&apple});
    OpenComposer composer(part);

    engine::Random::Seed(7);
    const NameList first = Names(composer.GetDefaultItems(4, apple, *part.TargetItems()));
    // The first call has already advanced the generator, so it must be seeded again before the
    // second call can repeat both the draw and the order.
    engine::Random::Seed(7);
    EXPECT_EQ(Names(composer.GetDefaultItems(4, apple, *part.TargetItems())), first);

    // Collects the index at which Apple lands, while picks stores sorted names so that a mere
    // reordering does not count as a different draw. Six possible decoys for three places allow 20
    // different picks.
    std::set<std::size_t> targetPlaces;
    std::set<NameList> picks;
    // The seeds are fixed, so the outcome is repeatable. There must be enough of them for Apple to
    // land on each of the four places; cutting the range could make the check below fail although
    // the shuffle still works.
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        engine::Random::Seed(seed);
        const NameList offered = Names(composer.GetDefaultItems(4, apple, *part.TargetItems()));
        targetPlaces.insert(
            static_cast<std::size_t>(std::ranges::find(offered, "Apple") - offered.begin()));
        picks.insert(Sorted(offered));
    }
    // Shuffled: the target is not always last; drawn: the decoys differ between seeds.
    EXPECT_EQ(targetPlaces.size(), 4u);
    EXPECT_GT(picks.size(), 1u);
}

// Ice cream has an extra source of choices: when decoys leave room, the order's other flavours are
// offered too. In "three flavours" Cherry appears although it is not owned, because being ordered
// is enough; as a decoy it would be left out.
TEST_F(MenuComposerTest, IceCreamPagesMakeRoomForThePartsOtherFlavours) {
    Item& vanilla = Add("Vanilla", ItemCategory::IceCream);
    Item& mint = Add("Mint", ItemCategory::IceCream);
    // Locked: no other flavour is owned.
    Item& cherry = Add("Cherry", ItemCategory::IceCream, /*owned=*/false);
    Item& apple = Add("Apple", ItemCategory::Fruits);
    Item& pear = Add("Pear", ItemCategory::Fruits);
    Build();

    struct Case {
        const char* label;
        Item* target;
        std::vector<Item*> others;
        int count;
        NameList expected;
    };
    const std::vector<Case> cases{
        // No other owned flavour: the second flavour of the order fills the page.
        {"two flavours", &vanilla, {&mint}, 6, {"Mint", "Vanilla"}},
        {"three flavours", &vanilla, {&mint, &cherry}, 6, {"Cherry", "Mint", "Vanilla"}},
        // The decoy and the target already fill the page.
        {"full page", &vanilla, {&mint}, 1, {"Vanilla"}},
        // Other categories never take in the part's other targets.
        {"fruit", &apple, {&pear}, 6, {"Apple"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The target goes first and the others follow. The same list serves as the part's targets
        // and as the argument to GetDefaultItems, so both describe one order.
        CustomersOrder::ItemList targets = List({c.target});
        for (Item* other : c.others) {
            targets.emplace_back(other);
        }
        CustomersOrder part(TargetSetting::IceCream, OrdersCategory::IceCream, targets,
                            SortMode::OneItemOneBox, std::nullopt);
        OpenComposer composer(part);
        EXPECT_EQ(Sorted(Names(composer.GetDefaultItems(c.count, *c.target, targets))), c.expected);
    }
}

// Decoys come before the order's other flavours. With a count of 2, Vanilla and the decoy Cherry
// fill the page and Mint is left out; with 3, Mint takes the last place.
TEST_F(MenuComposerTest, IceCreamDecoyAndSecondFlavourShareTheRoomLeft) {
    Item& vanilla = Add("Vanilla", ItemCategory::IceCream);
    Item& mint = Add("Mint", ItemCategory::IceCream);
    Add("Cherry", ItemCategory::IceCream);
    Build();
    CustomersOrder part(TargetSetting::IceCream, OrdersCategory::IceCream, List({&vanilla, &mint}),
                        SortMode::OneItemOneBox, std::nullopt);
    OpenComposer composer(part);

    EXPECT_EQ(Sorted(Names(composer.GetDefaultItems(2, vanilla, *part.TargetItems()))),
              (NameList{"Cherry", "Vanilla"}));
    EXPECT_EQ(Sorted(Names(composer.GetDefaultItems(3, vanilla, *part.TargetItems()))),
              (NameList{"Cherry", "Mint", "Vanilla"}));
}

TEST_F(MenuComposerTest, TargetTheCatalogueDoesNotHoldIsOfferedAlone) {
    Add("Apple", ItemCategory::Fruits);
    Build();
    // Made after Build() and never passed to Add(), so the catalogue has no category to draw
    // decoys from. Apple is owned and there is room for six, yet it is not offered.
    Item& stranger = MakeItem("Stranger", 900);
    CustomersOrder part = Part(TargetSetting::BaseBoxes, {&stranger});
    OpenComposer composer(part);

    EXPECT_EQ(Names(composer.GetDefaultItems(6, stranger, *part.TargetItems())),
              (NameList{"Stranger"}));
}

// A replacement is given only if the current element is the required item and the pick is found in
// the catalogue; otherwise the answer is nullptr. Ownership does not matter here, so the unowned
// Fig is still a valid pick, unlike in the choice of decoys.
TEST_F(MenuComposerTest, DefaultReplacementSwapsOnlyCopiesOfTheRequiredItem) {
    Item& apple = Add("Apple", ItemCategory::Fruits);
    Item& pear = Add("Pear", ItemCategory::Fruits);
    Item& fig = Add("Fig", ItemCategory::Fruits, /*owned=*/false);
    Build();
    CustomersOrder part = Part(TargetSetting::BaseBoxes, {&apple});
    OpenComposer composer(part);
    const engine::Guid unknown = catalogue_test::IdOf(999);

    struct Case {
        const char* label;
        engine::Guid current;
        engine::Guid selected;
        Item* expected;
    };
    const std::vector<Case> cases{
        {"required copy", apple.Id(), pear.Id(), &pear},
        {"not owned pick", apple.Id(), fig.Id(), &fig},
        {"other element", pear.Id(), fig.Id(), nullptr},
        {"unknown pick", apple.Id(), unknown, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(composer.GetDefaultReplacement(c.current, apple.Id(), c.selected), c.expected);
        // On the base composer the public call must agree with the protected helper in every case,
        // so a change to either one shows up here.
        EXPECT_EQ(composer.GetReplacementItem(c.current, apple.Id(), c.selected), c.expected);
    }
}

// The return value tells whether the list changed. A pick found in the catalogue overwrites each
// copy of the required item in place, while an empty or unknown pick erases the copies; other
// elements keep their order. So {Apple, Pear, Apple} becomes {Pear} on an empty pick, and {Pear}
// alone gives false.
TEST_F(MenuComposerTest, TryReplaceItemInRewritesOrRemovesTheRequiredItem) {
    Item& apple = Add("Apple", ItemCategory::Fruits);
    Item& pear = Add("Pear", ItemCategory::Fruits);
    Item& plum = Add("Plum", ItemCategory::Fruits);
    Build();
    const engine::Guid unknown = catalogue_test::IdOf(999);

    struct Case {
        const char* label;
        std::vector<Item*> list;
        engine::Guid selected;
        bool changed;
        NameList expected;
    };
    const std::vector<Case> cases{
        {"pick swaps every copy",
         {&apple, &apple, &pear},
         plum.Id(),
         true,
         {"Plum", "Plum", "Pear"}},
        {"pick with no copy", {&pear, &pear}, plum.Id(), false, {"Pear", "Pear"}},
        {"empty pick removes", {&apple, &pear, &apple}, engine::Guid{}, true, {"Pear"}},
        {"unknown pick removes", {&pear, &apple}, unknown, true, {"Pear"}},
        {"unknown pick, no copy", {&pear}, unknown, false, {"Pear"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CustomersOrder part = Part(TargetSetting::BaseBoxes, {&apple});
        LimitedMenuComposer composer(part);
        CustomersOrder::ItemList list;
        for (Item* item : c.list) {
            list.emplace_back(item);
        }
        EXPECT_EQ(composer.TryReplaceItemIn(list, apple.Id(), c.selected), c.changed);
        EXPECT_EQ(Names(list), c.expected);
    }
}

TEST_F(MenuComposerTest, LimitedComposerAsksForTwoTargetsOnceACategoryIsUnlocked) {
    Item& apple = Add("Apple", ItemCategory::Fruits);
    Build();
    CustomersOrder part = Part(TargetSetting::BaseBoxes, {&apple});
    LimitedMenuComposer composer(part);

    // The composer already exists when the save data changes, so the two different answers show
    // that the limit is read from the save on each call and not fixed at construction.
    Save().LockAllCategories();
    EXPECT_EQ(composer.LimitProcessedTargets(), -1);
    Save().SetOrdersCategoryUnlocked(OrdersCategory::Sweets);
    EXPECT_EQ(composer.LimitProcessedTargets(), 2);
}

// Sets up food in three situations: Apple and Pear are owned and have a spoiled variant, Bun is
// owned but has none, and Plum has one but is not owned.
class SpoiledMenuComposerTest : public menu_test::MenuFixture {
protected:
    void SetUp() override {
        // This override replaces the base version, so the base setup runs only through this
        // explicit call, and it has to come before the first Add().
        MenuFixture::SetUp();
        apple_ = &Add("Apple", ItemCategory::Food);
        pear_ = &Add("Pear", ItemCategory::Food);
        bun_ = &Add("Bun", ItemCategory::Food);
        lockedPlum_ = &Add("Plum", ItemCategory::Food, /*owned=*/false);
        rottenApple_ = &AddVariant("RottenApple");
        rottenPear_ = &AddVariant("RottenPear");
        rottenPlum_ = &AddVariant("RottenPlum");
        GiveSpoiled(*apple_, *rottenApple_);
        GiveSpoiled(*pear_, *rottenPear_);
        GiveSpoiled(*lockedPlum_, *rottenPlum_);
        Build();
    }

    Item* apple_ = nullptr;
    Item* pear_ = nullptr;
    Item* bun_ = nullptr;
    Item* lockedPlum_ = nullptr;
    Item* rottenApple_ = nullptr;
    Item* rottenPear_ = nullptr;
    Item* rottenPlum_ = nullptr;
};

// A pair is exactly two targets, an item and then its own spoiled variant. RottenPear after Apple
// fails because it belongs to Pear, and a third element fails even when the first two match.
TEST_F(SpoiledMenuComposerTest, RecognisesOnlyAnItemFollowedByItsSpoiledVariant) {
    struct Case {
        const char* label;
        std::vector<Item*> targets;
        bool inited;
    };
    const std::vector<Case> cases{
        {"pair", {apple_, rottenApple_}, true},
        {"other variant", {apple_, rottenPear_}, false},
        {"reversed", {rottenApple_, apple_}, false},
        {"no variant", {bun_, bun_}, false},
        {"alone", {apple_}, false},
        {"three", {apple_, rottenApple_, rottenApple_}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CustomersOrder::ItemList targets;
        for (Item* item : c.targets) {
            targets.emplace_back(item);
        }
        CustomersOrder part(TargetSetting::TrashRoom, OrdersCategory::TrashRoom, targets,
                            SortMode::OneItemOneBox, std::nullopt);
        SpoiledMenuComposer composer(part);
        EXPECT_EQ(composer.WasInited, c.inited);
        // Without a recognised pair the base item id stays an empty Guid, so WasInited has to be
        // checked before the id is used. The limit of 1 below holds either way.
        EXPECT_EQ(composer.BaseItemId(), c.inited ? apple_->Id() : engine::Guid{});
        EXPECT_EQ(composer.LimitProcessedTargets(), 1);
    }
}

TEST_F(SpoiledMenuComposerTest, WrongPickTurnsThePairIntoThePickAndItsSpoiledVariant) {
    CustomersOrder part = Part(TargetSetting::TrashRoom, {apple_, rottenApple_});
    SpoiledMenuComposer composer(part);
    ASSERT_TRUE(composer.WasInited);

    // Works on a copy, so the part's own targets can be read again as a fresh starting list for
    // the second pick.
    CustomersOrder::ItemList list = *part.TargetItems();
    // Both elements change although only Apple is the required id: the second follows the pick as
    // its spoiled variant, turning {Apple, RottenApple} into {Pear, RottenPear}.
    EXPECT_TRUE(composer.TryReplaceItemIn(list, apple_->Id(), pear_->Id()));
    EXPECT_EQ(Names(list), (NameList{"Pear", "RottenPear"}));

    // A pick without a spoiled variant keeps the spoiled element.
    list = *part.TargetItems();
    EXPECT_TRUE(composer.TryReplaceItemIn(list, apple_->Id(), bun_->Id()));
    EXPECT_EQ(Names(list), (NameList{"Bun", "RottenApple"}));
}

// Outside a pair the required id no longer filters: Bun is replaced as well, although the required
// item is Apple. All three elements become RottenPear, and Pear itself never enters the list.
TEST_F(SpoiledMenuComposerTest, NotAPairEveryElementBecomesThePicksSpoiledVariant) {
    CustomersOrder part = Part(TargetSetting::TrashRoom, {apple_, bun_, apple_});
    SpoiledMenuComposer composer(part);
    ASSERT_FALSE(composer.WasInited);

    CustomersOrder::ItemList list = *part.TargetItems();
    EXPECT_TRUE(composer.TryReplaceItemIn(list, apple_->Id(), pear_->Id()));
    EXPECT_EQ(Names(list), (NameList{"RottenPear", "RottenPear", "RottenPear"}));
    EXPECT_EQ(composer.GetReplacementItem(apple_->Id(), apple_->Id(), catalogue_test::IdOf(999)),
              nullptr);
}

// Narrows the usual decoy rule to items that have a spoiled variant. The target counts towards the
// requested number, so a count of 1 leaves Apple alone.
TEST_F(SpoiledMenuComposerTest, OffersOwnedItemsThatCanSpoilAndTheTarget) {
    CustomersOrder part = Part(TargetSetting::TrashRoom, {apple_, rottenApple_});
    SpoiledMenuComposer composer(part);

    // Bun cannot spoil and Plum is not owned, so Pear is the only decoy.
    EXPECT_EQ(Sorted(Names(composer.GetMenuBoardItems(6, *apple_, *part.TargetItems(), 0))),
              (NameList{"Apple", "Pear"}));
    EXPECT_EQ(Names(composer.GetMenuBoardItems(1, *apple_, *part.TargetItems(), 0)),
              (NameList{"Apple"}));
}

// Mayo is not owned and Chili sits in a later entry. The default decoy rule would skip both, so
// their presence shows whether a page uses that rule or offers the whole category.
class AdditionsMenuComposerTest : public menu_test::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        patty_ = &Add("Patty", ItemCategory::BurgerParts);
        cheese_ = &Add("Cheese", ItemCategory::BurgerParts);
        ketchup_ = &Add("Ketchup", ItemCategory::BurgerSauces);
        mustard_ = &Add("Mustard", ItemCategory::BurgerSauces);
        Add("Mayo", ItemCategory::BurgerSauces, /*owned=*/false);
        Add("Chili", ItemCategory::BurgerSauces, true, /*laterEntry=*/true);
        Build();
    }

    Item* patty_ = nullptr;
    Item* cheese_ = nullptr;
    Item* ketchup_ = nullptr;
    Item* mustard_ = nullptr;
};

// Only the last target carries the additions: Cheese gets 1 main page plus 2 for the sauces, while
// Patty keeps 1. On addition pages the index is the page minus one, so page 2 maps to index 1,
// Mustard.
TEST_F(AdditionsMenuComposerTest, LastTargetGetsOnePagePerAdditionalItem) {
    CustomersOrder part =
        Part(TargetSetting::Burger, {patty_, cheese_}, List({ketchup_, mustard_}));
    AdditionsMenuComposer composer(part);

    EXPECT_EQ(composer.TotalPagesFor(*cheese_), 3);
    EXPECT_EQ(composer.TotalPagesFor(*patty_), 1);
    struct Case {
        int page;
        MenuBoardPageStatus status;
        int additionIndex;
        Item* bubble;
    };
    // Page 3 lies past the last addition, yet it still reports AdditionalItem with index 2, which
    // is outside the two-item list; only the bubble item turns to nullptr. A caller must keep the
    // page below TotalPagesFor before using the index.
    for (const Case& c : {Case{0, MenuBoardPageStatus::MainItem, -1, nullptr},
                          Case{1, MenuBoardPageStatus::AdditionalItem, 0, ketchup_},
                          Case{2, MenuBoardPageStatus::AdditionalItem, 1, mustard_},
                          Case{3, MenuBoardPageStatus::AdditionalItem, 2, nullptr}}) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(composer.GetStatusFor(c.page), c.status);
        EXPECT_EQ(composer.UseAdditionItemAsTargetOn(c.page), c.additionIndex);
        EXPECT_EQ(composer.ItemToUpdateBubbleFor(c.page), c.bubble);
    }

    // A missing list and an empty list must behave alike: neither adds pages, so even the last
    // target has just its main page.
    for (const std::optional<CustomersOrder::ItemList>& none :
         {std::optional<CustomersOrder::ItemList>{}, std::optional(CustomersOrder::ItemList{})}) {
        CustomersOrder plain = Part(TargetSetting::Burger, {patty_, cheese_}, none);
        EXPECT_EQ(AdditionsMenuComposer(plain).TotalPagesFor(*cheese_), 1);
    }
}

TEST_F(AdditionsMenuComposerTest, AdditionPagesOfferTheWholeCategoryOwnedOrNot) {
    CustomersOrder part = Part(TargetSetting::Burger, {patty_}, List({ketchup_}));
    AdditionsMenuComposer composer(part);
    const CustomersOrder::ItemList& targets = *part.TargetItems();

    EXPECT_EQ(Sorted(Names(composer.GetMenuBoardItems(6, *ketchup_, targets, 1))),
              (NameList{"Chili", "Ketchup", "Mayo", "Mustard"}));
    // Too few places for all four sauces, so which others appear is left open. The page must be
    // filled exactly, with Ketchup on it once.
    for (int count : {2, 3}) {
        SCOPED_TRACE(count);
        const NameList offered = Names(composer.GetMenuBoardItems(count, *ketchup_, targets, 1));
        EXPECT_EQ(offered.size(), static_cast<std::size_t>(count));
        EXPECT_EQ(std::ranges::count(offered, "Ketchup"), 1);
    }
    // Page 0 is the default page of the target.
    EXPECT_EQ(Sorted(Names(composer.GetMenuBoardItems(6, *patty_, targets, 0))),
              (NameList{"Cheese", "Patty"}));
    // A page past the additional items has nothing to offer.
    EXPECT_TRUE(composer.GetMenuBoardItems(6, *ketchup_, targets, 2).empty());
}

}  // namespace
