/*
 * Checks the box in which a food level shows the customer's order: a copy of the catalogue bag,
 * filled by a generator with ten samples of the ordered items. A test registers its box templates
 * first, then asks a level through GetBoxForCustomer; the samples appear only after some steps of
 * the simulated clock. OldSortingLevel and a bare subclass of FoodLevel go through the same
 * checks, as both should behave alike under different settings. The remaining tests cover a
 * catalogue with no bag and a bag template that must stay unchanged.
 */
#include "game/levels/sorting/FoodLevel.h"

#include "game/levels/sorting/OldSortingLevel.h"

#include "game/items/ItemsGeneratorSquareDistribution.h"
#include "game/shared/Layers.h"
#include "tests/engine/EngineFixture.h"
#include "tests/game/levels/sorting/FoodLevelTestKit.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace food_level_test {
namespace {

using engine::Vector3;
using engine::test::Near;

/// Stands for the food levels still to come: nothing beyond the food level base.
class PlainFoodLevel : public FoodLevel {
public:
    using FoodLevel::FinalOrderItemsCount;

protected:
    std::string TrackingName() const override { return "plain_food"; }
};

class FoodLevelTest : public FoodLevelFixture {
protected:
    void SetUp() override {
        FoodLevelFixture::SetUp();
        apple_ = &Template("Apple", 1);
        pear_ = &Template("Pear", 2);
        plum_ = &Template("Plum", 3);
    }

    // Takes the first count of the three templates: 2 gives apple and pear, 0 an empty order.
    // count must stay within 0 to 3, as the range is not checked.
    std::vector<Item*> Samples(int count) const {
        const std::vector<Item*> all{apple_, pear_, plum_};
        return {all.begin(), all.begin() + count};
    }

    Item* apple_ = nullptr;
    Item* pear_ = nullptr;
    Item* plum_ = nullptr;
};

TEST_F(FoodLevelTest, CustomerBoxIsTheOpenBagWithTenSamplesWhateverTheSetting) {
    struct Case {
        const char* name;
        // A maker and not a finished level, because the engine is restarted at the start of each
        // case and the level must be created after that.
        std::function<std::unique_ptr<BaseLevel>()> make;
        TargetSetting setting;
        int samples;
    };
    const auto classic = [] {
        return std::unique_ptr<BaseLevel>(std::make_unique<OldSortingLevel>());
    };
    const auto plain = [] {
        return std::unique_ptr<BaseLevel>(std::make_unique<PlainFoodLevel>());
    };
    const Case cases[] = {
        {"classic sorting, base boxes, three samples", classic, TargetSetting::BaseBoxes, 3},
        {"classic sorting, horror donuts, one sample", classic, TargetSetting::HorrorDonuts, 1},
        {"food level, sorting, three samples", plain, TargetSetting::Sorting, 3},
        {"food level, scales, two samples", plain, TargetSetting::Scales, 2},
        {"food level, trash room, three samples", plain, TargetSetting::TrashRoom, 3},
        {"classic sorting, no samples", classic, TargetSetting::BaseBoxes, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case a fresh engine. SetUp creates the fruit templates anew, so Samples has
        // to be called after it; pointers from the previous case are dead.
        engine::Engine::Shutdown();
        SetUp();
        // The setting's own box is there too: the bag must win over it.
        RegisterOrderBox();
        const TargetBox& bagTemplate = RegisterBag();
        const std::vector<Item*> samples = Samples(c.samples);
        engine::Ref<engine::GameObject> root = engine::GameObject::Create("Root");

        const std::unique_ptr<BaseLevel> level = c.make();
        EXPECT_FLOAT_EQ(level->ResultScreenOrderOffsetY(), 0.25f);
        TargetBox* box = level->GetBoxForCustomer(
            OrderOf(samples, SortMode::OneItemOneBox, c.setting), root->transform(), nullptr);
        ASSERT_NE(box, nullptr);
        // The customer must get a copy, never the shared template itself.
        ASSERT_NE(box, &bagTemplate);
        const Item* own = box->gameObject().GetComponent<Item>();
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->IdText(), level_test::IdText(BagId)) << "the catalogue bag";
        EXPECT_EQ(box->transform().parent(), &root->transform());
        EXPECT_TRUE(Near(box->transform().localPosition(), BaseLevel::OrderFakeBoxPosition));

        // The lid keeps the template's pose; only its layer changes, so taps pass through.
        ASSERT_NE(box->Lid(), nullptr);
        EXPECT_TRUE(Near(box->Lid()->transform().localPosition(), BagLidPosition));
        EXPECT_TRUE(
            Near(box->Lid()->transform().localRotation(), engine::Quaternion::Euler(BagLidEuler)));
        EXPECT_EQ(box->Lid()->gameObject().layer(), Layers::IgnoreInput);

        ItemsGenerator* generator = level->FinalOrderGenerator();
        ASSERT_NE(generator, nullptr);
        EXPECT_EQ(generator->transform().parent(), &box->transform());
        EXPECT_TRUE(Near(generator->transform().localPosition(), {0.0f, 1.0f, 0.0f}));
        const auto* spread = dynamic_cast<const ItemsGeneratorSquareDistribution*>(
            generator->GeneratorDistribution());
        ASSERT_NE(spread, nullptr);
        EXPECT_TRUE(Near(spread->DistributionExtents(), {0.25f, 0.6f, 0.35f}));

        // GeneratedItems() is an optional, so its value is checked before use; four steps are
        // enough for the generator to finish.
        Steps(4);
        ASSERT_TRUE(generator->GeneratedItems().has_value());
        std::map<std::string, int> perId;
        for (const engine::Ref<Item>& item : *generator->GeneratedItems()) {
            ASSERT_TRUE(item);
            ++perId[item->IdText()];
        }
        // An empty order still gets a bag and a generator, only with nothing in it. Leaving here
        // also keeps the division by c.samples below from dividing by zero.
        if (samples.empty()) {
            EXPECT_TRUE(perId.empty());
            continue;
        }
        EXPECT_EQ(generator->GeneratedItems()->size(), 10u);
        EXPECT_EQ(perId.size(), samples.size()) << "only the order's targets, each of them";
        for (const Item* sample : samples) {
            // Whole rounds of the samples come first.
            EXPECT_GE(perId[sample->IdText()], 10 / c.samples) << sample->gameObject().name();
        }
    }
}

TEST_F(FoodLevelTest, WithoutACatalogueBagThereIsNoBoxAndOneError) {
    // The setting's own box is available, so a fallback to it would be possible and would show.
    RegisterOrderBox();
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("Root");
    PlainFoodLevel level;
    EXPECT_EQ(level.FinalOrderItemsCount(), 10);
    // Starts listening just before the call, so the single error counted comes from asking for the
    // box.
    engine::LogCapture log;
    EXPECT_EQ(level.GetBoxForCustomer(OrderOf({apple_}), root->transform(), nullptr), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(level.FinalOrderGenerator(), nullptr);
    EXPECT_EQ(root->transform().childCount(), 0) << "not the setting's box either";
    // With no generator made, freezing has nothing to act on and must simply return.
    level.FreezeFinalOrderItems();
}

TEST_F(FoodLevelTest, BagTemplateIsLeftAsAuthored) {
    TargetBox& bagTemplate = RegisterBag();
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("Root");
    OldSortingLevel level;
    ASSERT_NE(level.GetBoxForCustomer(OrderOf({apple_, pear_}), root->transform(), nullptr),
              nullptr);
    // Lets the samples spawn first, so that anything put into the template by mistake would be
    // there to see.
    Steps(4);
    // The copy's lid moves to IgnoreInput; a change made to the template would carry over to every
    // later bag.
    EXPECT_EQ(bagTemplate.Lid()->gameObject().layer(), Layers::Default);
    EXPECT_TRUE(Near(bagTemplate.transform().localPosition(), Vector3::zero()));
    EXPECT_EQ(bagTemplate.transform().childCount(), 1) << "the samples went into the copy";
}

}  // namespace
}  // namespace food_level_test
