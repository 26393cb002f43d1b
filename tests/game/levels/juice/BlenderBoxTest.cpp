// The shipped blender played by hand: fruit collected, the button held and let go on the
// simulated clock.

#include "tests/game/content/items/ItemsContentKit.h"

#include "content/items/JuiceTemplates.h"
#include "game/customers/CustomersOrder.h"
#include "game/items/ColorDataModule.h"
#include "game/levels/juice/BlenderBox.h"
#include "game/levels/juice/BlenderInteractionModule.h"
#include "game/levels/juice/BlenderMenuComposer.h"
#include "game/levels/juice/Glass.h"
#include "game/levels/juice/JuiceLevel.h"
#include "game/levels/juice/JuiceLevelTypes.h"
#include "game/levels/juice/JuiceTable.h"

#include "framework/app/PlexaTaptic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace juice_test {
namespace {

/// Keeps whether the one continuous haptic runs.
class ContinuousTaptic : public PlexaTools::PlexaTaptic {
public:
    void Enable() override {}
    void Disable() override {}
    void DoSoftTap() override {}
    void DoSharpTap() override {}
    void DoSuccess() override {}
    // Counted so that a test can tell a stop below the mark from a failed blend.
    void DoFailure() override { ++failures; }
    void DoSelectionClick() override {}
    void DoMediumHit() override {}
    void DoHeavyHit() override {}
    void DoRigidHit() override {}
    // Sets running, which UpdateContinuous leaves alone, so a late intensity update cannot make a
    // stopped haptic look started again.
    void StartContinuous(float intensity, float, float) override {
        running = true;
        lastIntensity = intensity;
    }
    void UpdateContinuous(float intensity, float) override { lastIntensity = intensity; }
    void StopContinuous() override { running = false; }

    bool running = false;
    float lastIntensity = 0.0f;
    int failures = 0;
};

class BlenderBoxTest : public items_content_test::ItemsContentFixture {
protected:
    // The haptic double is created before the blender is spawned, and the completion counter is
    // subscribed before the first step, so no completion raised from then on is missed.
    void SetUp() override {
        ItemsContentFixture::SetUp();
        taptic_ = &engine::GameObject::Create("Haptics")->AddComponent<ContinuousTaptic>();
        engine::GameObject* object = Spawn(content::BlenderTemplate);
        ASSERT_NE(object, nullptr);
        blender_ = object->GetComponent<BlenderBox>();
        ASSERT_NE(blender_, nullptr);
        blender_->TargetCompleted.Subscribe([this] { ++completions_; });
        Steps(1);
    }

    // Two fruit in the blender, ready to blend.
    void FillWith(const std::vector<const char*>& fruit) {
        // The samples come from the catalogue, while the fruit dropped in are fresh spawns, kept
        // in fruit_ in the order of the names: after FillWith({"Apple", "Lemon"}), fruit_[0] is
        // the apple. A failed ASSERT leaves only this helper, which must return void for that; the
        // test body goes on.
        std::vector<engine::Ref<Item>> samples;
        for (const char* name : fruit) {
            samples.emplace_back(CatalogueItem(name));
        }
        blender_->InitWith(samples);
        for (const char* name : fruit) {
            engine::GameObject* copy = Spawn(std::string("items/") + name);
            ASSERT_NE(copy, nullptr);
            fruit_.push_back(copy->GetComponent<Item>());
            blender_->SimulateCollectionOf(*fruit_.back());
        }
        ASSERT_EQ(completions_, 1) << "the drop stage completes the box once";
        // The drop stage has used up one completion. Starting again from zero makes each later
        // count that of the blending alone.
        completions_ = 0;
        // Enabling, preparing and one step bring the box from catching fruit to blending:
        // afterwards the button module is on and the trigger is off.
        blender_->SetEnabled(true);
        blender_->PrepareForBlending();
        Steps(1);
    }

    // Calls the gesture handler directly with default pointer data, so no ray or screen position
    // is involved. The button then counts as held across Steps until Release, or until the blender
    // switches itself off.
    void Press() {
        engine::PointerEventData data;
        Button().OnItemGestureStarted(*blender_->Button(), data);
    }
    void Release() {
        engine::PointerEventData data;
        Button().OnItemGestureEnded(*blender_->Button(), data);
    }
    // Not to be confused with blender_->Button(), the item that carries this module. The result is
    // dereferenced unchecked, so the shipped button must have the module.
    BlenderInteractionModule& Button() const {
        return *blender_->Button()->TryGetModule<BlenderInteractionModule>();
    }
    // Steps until the juice reaches the mark; false when it never does within a minute.
    bool RunUntil(float progress) {
        // A step is 0.02 s, so 3000 of them make 60 s. Progress is looked at before each step: a
        // mark already reached returns at once, and otherwise the overshoot is at most one step's
        // worth of juice.
        for (int i = 0; i < 3000; ++i) {
            if (blender_->JuiceMakingProgress() >= progress) {
                return true;
            }
            Steps(1);
        }
        return false;
    }

    ContinuousTaptic* taptic_ = nullptr;
    BlenderBox* blender_ = nullptr;
    std::vector<Item*> fruit_;
    int completions_ = 0;
};

TEST_F(BlenderBoxTest, ButtonSleepsUntilTheFruitIsIn) {
    EXPECT_FALSE(Button().enabled());
    EXPECT_TRUE(blender_->Trigger()->enabled());
    FillWith({"Apple", "Lemon"});
    EXPECT_TRUE(Button().enabled());
    EXPECT_FALSE(blender_->Trigger()->enabled()) << "no more fruit is caught";
}

TEST_F(BlenderBoxTest, ReleaseBelowTheMarkWaitsAndASecondPressPastItCompletes) {
    FillWith({"Apple", "Lemon"});
    Press();
    // The motor still turns for a while after the release, so this mark must lie far enough under
    // WinZone that the spin-down does not carry the juice over it. The check against WinZone after
    // the stop guards that margin.
    ASSERT_TRUE(RunUntil(0.65f));
    EXPECT_TRUE(taptic_->running);
    Release();
    Steps(15);  // 0.3 s: the spin-down takes 0.2 s
    EXPECT_EQ(blender_->NormalizedSpeed(), 0.0f);
    EXPECT_LT(blender_->JuiceMakingProgress(), BlenderBox::WinZone);
    EXPECT_EQ(completions_, 0);
    EXPECT_FALSE(blender_->IsCompleted());
    // A stop below the mark is no failure, and the motor and the haptic go quiet.
    EXPECT_FALSE(taptic_->running);
    EXPECT_FALSE(blender_->GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_EQ(taptic_->failures, 0);

    const float kept = blender_->JuiceMakingProgress();
    // The second press starts from the juice already made. The comparison is "at least" because
    // the first step from standstill may add next to nothing.
    Press();
    Steps(1);
    EXPECT_GE(blender_->JuiceMakingProgress(), kept) << "the juice made is kept";
    ASSERT_TRUE(RunUntil(0.75f));
    Release();
    EXPECT_EQ(completions_, 0) << "completion waits for the spin-down";
    Steps(15);
    EXPECT_EQ(completions_, 1);
    EXPECT_TRUE(blender_->IsCompleted());
    EXPECT_FALSE(taptic_->running);

    // A press after completion does nothing.
    Press();
    // An accepted press would show as acceleration or speed within these steps.
    Steps(5);
    EXPECT_EQ(blender_->CurrentAcceleration(), 0.0f);
    EXPECT_EQ(blender_->NormalizedSpeed(), 0.0f);
}

TEST_F(BlenderBoxTest, HeldToTheBrimItRunsOnThenSwitchesItselfOff) {
    FillWith({"Apple", "Lemon"});
    // Release is never called in this test, so the switch-off and the completion have to come from
    // the blender itself.
    Press();
    ASSERT_TRUE(RunUntil(1.0f));
    Steps(20);  // 0.4 s of the 0.5 s overload
    EXPECT_EQ(blender_->NormalizedSpeed(), 1.0f);
    EXPECT_EQ(completions_, 0);
    // 26 steps after the brim are 0.52 s, just beyond the overload, so the motor is caught slowing
    // down. The 11 steps that follow add 0.22 s, enough for the whole 0.2 s spin-down.
    Steps(6);  // past 0.5 s: switched off
    EXPECT_LT(blender_->CurrentAcceleration(), 0.0f);
    Steps(11);  // 0.2 s of spin-down
    EXPECT_EQ(completions_, 1);
    EXPECT_TRUE(blender_->IsCompleted());
}

TEST_F(BlenderBoxTest, BowlShakesHarderNearTheBrim) {
    struct Case {
        float progress;
        float rotation;
    };
    // The pair 0.94 and 0.95 pins the switch: it is a jump with no ramp, and 0.95 itself already
    // counts as near the brim.
    const Case cases[] = {{0.0f, 1.0f}, {0.94f, 1.0f}, {0.95f, 2.5f}, {1.0f, 2.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        blender_->SetJuiceMakingProgress(c.progress);
        EXPECT_EQ(blender_->ShakeRotation(), c.rotation);
    }
}

TEST_F(BlenderBoxTest, FruitShrinksToHalfAtHalfTheJuiceAndIsHiddenThen) {
    FillWith({"Apple", "Lemon"});
    // Read once the fruit is in the bowl. Both fruits are later measured against this one value,
    // so the apple and the lemon must start at the same scale.
    const float start = fruit_[0]->transform().localScale().x;
    struct Case {
        float progress;
        float scale;  // of the start scale
        bool shown;
    };
    // The scales follow 1 - 0.5 * t * t with t = progress / 0.5. At 0.25, t is 0.5 and the scale 1
    // - 0.125 = 0.875, where a straight line would give 0.75. At 0.5 the scale reaches one half
    // and the renderer is already off.
    const Case cases[] = {{0.0f, 1.0f, true}, {0.25f, 0.875f, true}, {0.5f, 0.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        blender_->SetJuiceMakingProgress(c.progress);
        for (Item* item : fruit_) {
            EXPECT_FLOAT_EQ(item->transform().localScale().x, start * c.scale);
            EXPECT_EQ(item->MeshRenderer()->enabled(), c.shown);
        }
    }
}

TEST_F(BlenderBoxTest, BlendIsTheMeanColourAndTheCustomersGlassShowsIt) {
    FillWith({"Apple", "Lemon"});
    const engine::Color apple = CatalogueItem("Apple")->TryGetModule<ColorDataModule>()->Data();
    const engine::Color lemon = CatalogueItem("Lemon")->TryGetModule<ColorDataModule>()->Data();
    // Each channel is averaged on its own, so reds of 1.0 and 0.5 would give 0.75. Alpha is fixed
    // at 1 and not averaged.
    const engine::Color mean{(apple.r + lemon.r) * 0.5f, (apple.g + lemon.g) * 0.5f,
                             (apple.b + lemon.b) * 0.5f, 1.0f};
    EXPECT_EQ(blender_->Color(), mean);

    engine::GameObject* tableObject = Spawn(JuiceTableTemplate);
    ASSERT_NE(tableObject, nullptr);
    JuiceLevel level;
    const std::vector<engine::Ref<TargetBox>> boxes = {engine::Ref<TargetBox>(blender_)};
    // Hands the blender to the level, which has to happen before the customer's box is asked for.
    // The order below has an empty item list, so the glass cannot take its colour from there.
    level.PrepareLevelToStart(*tableObject->GetComponent<JuiceTable>(), boxes);
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("BoxesRoot");
    const CustomersOrder order(TargetSetting::Blender, OrdersCategory::Juice,
                               CustomersOrder::ItemList{}, SortMode::AllInOneBox, std::nullopt);
    TargetBox* glass = level.GetBoxForCustomer(order, root->transform(), nullptr);
    ASSERT_NE(dynamic_cast<Glass*>(glass), nullptr);
    engine::MeshRenderer* juice =
        glass->transform().Find("Juice")->gameObject().GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(juice->material()->GetColor(Glass::MainColor()), mean);
}

TEST_F(BlenderBoxTest, MenuOffersEachBlendableFruitOnceBesideTheTarget) {
    Item* apple = CatalogueItem("Apple");
    Item* pear = CatalogueItem("Pear");
    CustomersOrder part(TargetSetting::Blender, OrdersCategory::Juice,
                        CustomersOrder::ItemList{apple, pear}, SortMode::AllInOneBox, std::nullopt);
    BlenderMenuComposer composer(part);
    const std::vector<Item*> offered =
        composer.GetMenuBoardItems(6, *apple, *part.TargetItems(), 0);
    // insert() reports false in second for an id already present, which is how a fruit offered
    // twice is caught.
    std::set<engine::Guid> ids;
    for (Item* item : offered) {
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(ids.insert(item->Id()).second) << item->Name() << " offered twice";
        EXPECT_NE(item->TryGetModule<ColorDataModule>(), nullptr) << item->Name();
        EXPECT_NE(item->Id(), pear->Id()) << "the other ordered fruit is no decoy";
    }
    EXPECT_TRUE(ids.contains(apple->Id()));
}

}  // namespace
}  // namespace juice_test
