/*
 * Checks how many emoji popups appear, when each starts, where it sits and how it returns to its
 * pool, with the random draws scripted in advance. The fixture puts one happy and one sad sprite
 * on the pool's template, so a popup's sprite tells which list it was drawn from. A test calls a
 * static show or create method, reads the popups back from the tip root and then steps time
 * forward. The checks sit shortly before and after the moment at which something should change.
 */
#include "game/ui/UIEmojiAnnouncer.h"

#include "game/ui/UIEmojiAnnouncerFactory.h"

#include "tests/game/ui/HudTestScene.h"
#include "tests/libs/RandomScript.h"

#include "engine/core/Assets.h"
#include "engine/core/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using engine::Ref;

class UIEmojiAnnouncerTest : public hud_test::HudScene {
protected:
    void SetUp() override {
        HudScene::SetUp();
        // Both sprites have the same rectangle, so the tests tell them apart by address alone.
        happy = &engine::Assets::Create<engine::Sprite>(nullptr, engine::Rect{0, 0, 8, 8});
        sad = &engine::Assets::Create<engine::Sprite>(nullptr, engine::Rect{0, 0, 8, 8});
        auto* popupTemplate = dynamic_cast<UIEmojiAnnouncer*>(emojiPool->templates[0].get());
        // The images must be on the template before the first popup is shown. With a single image
        // in each list, the sprite draw has only one possible result.
        popupTemplate->SetPositiveImages({happy});
        popupTemplate->SetNegativeImages({sad});
    }

    // The flying popups under the HUD's tip root, in the order they were made.
    std::vector<UIEmojiAnnouncer*> Popups() const {
        std::vector<UIEmojiAnnouncer*> popups;
        for (int i = 0; i < tipRoot->childCount(); ++i) {
            // Inactive popups are skipped, so one that has finished its flight is not counted even
            // if it still sits under the tip root.
            if (auto* popup = tipRoot->GetChild(i)->gameObject().GetComponent<UIEmojiAnnouncer>();
                popup != nullptr && popup->gameObject().activeSelf()) {
                popups.push_back(popup);
            }
        }
        return popups;
    }

    // Each popup draws a point (three), a sprite and a scale.
    static void ScriptPopups(Tovik::test::RandomScript& script, int count) {
        for (int i = 0; i < count * 5; ++i) {
            script.Value(0.5f);
        }
    }

    engine::Sprite* happy = nullptr;
    engine::Sprite* sad = nullptr;
};

TEST_F(UIEmojiAnnouncerTest, PositiveEmojiCountFollowsTheSettings) {
    struct Case {
        const char* name;
        bool enabled;
        bool multy;
        int positiveCount;
        int drawnIndex;  // of Range(1, positiveCount + 1); -1 when no count is drawn
        int popups;
    };
    // The index counts from zero while the range starts at 1: index 2 of Range(1, 4) gives three
    // popups, and index 1 of Range(1, 3) gives two. The switched-off row still scripts a count,
    // because that draw is made even though no popup follows.
    const Case cases[] = {
        {"switched off", false, true, 3, 0, 0},
        {"one at a time", true, false, 3, -1, 1},
        {"several, one drawn", true, true, 3, 0, 1},
        {"several, three drawn", true, true, 3, 2, 3},
        {"several of at most two", true, true, 2, 1, 2},
    };
    int mostPopups = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings_->SetIsEmojiEnabled(c.enabled);
        settings_->SetMultyPositiveEmojiEnabled(c.multy);
        settings_->SetEmojiPositiveCount(c.positiveCount);
        Tovik::test::RandomScript script;
        if (c.drawnIndex >= 0) {
            script.Index(c.drawnIndex, c.positiveCount);
        }
        // The popup values are queued after the count, in the order in which the draws are made.
        ScriptPopups(script, c.popups);

        UIEmojiAnnouncer::ShowPositiveEmoji(0.0f);
        // An empty script shows that the call made all the planned draws, five for each popup plus
        // the count where one is expected.
        EXPECT_EQ(script.drawsLeft(), 0u);
        const std::vector<UIEmojiAnnouncer*> popups = Popups();
        ASSERT_EQ(emojiPool->ActiveProductCount(), c.popups);
        ASSERT_EQ(static_cast<int>(popups.size()), c.popups);
        for (UIEmojiAnnouncer* popup : popups) {
            EXPECT_EQ(popup->Emoji()->sprite(), happy);
        }
        // Three seconds bring the row's popups back to the pool, so the next row starts with none
        // active.
        Advance(3.0f);
        EXPECT_EQ(emojiPool->ActiveProductCount(), 0);
        // Popups of earlier rows are reused, so the pool holds the most any row needed.
        mostPopups = std::max(mostPopups, c.popups);
        EXPECT_EQ(emojiPool->IdleCount(), mostPopups);
    }
}

TEST_F(UIEmojiAnnouncerTest, SeveralPopupsStartATenthOfASecondApart) {
    Tovik::test::RandomScript script;
    script.Index(2, 3);
    ScriptPopups(script, 3);
    UIEmojiAnnouncer::ShowPositiveEmoji(0.0f);
    const std::vector<UIEmojiAnnouncer*> popups = Popups();
    ASSERT_EQ(popups.size(), 3u);
    // Reads the alphas afresh at each call, in creation order, so one list shows which popups have
    // started.
    auto alphas = [&popups] {
        std::vector<bool> visible;
        for (const UIEmojiAnnouncer* popup : popups) {
            visible.push_back(popup->Canvas()->alpha() > 0.0f);
        }
        return visible;
    };
    // A step is 0.02 s. The samples fall between the starts at 0, 0.1 and 0.2 s, so each one finds
    // exactly one more popup visible.
    Steps(3);  // 0.06 s
    EXPECT_EQ(alphas(), (std::vector<bool>{true, false, false}));
    Steps(5);  // 0.16 s
    EXPECT_EQ(alphas(), (std::vector<bool>{true, true, false}));
    Steps(5);  // 0.26 s
    EXPECT_EQ(alphas(), (std::vector<bool>{true, true, true}));
}

TEST_F(UIEmojiAnnouncerTest, PopupRisesInRealTimeAndGoesBackToItsPool) {
    Tovik::test::RandomScript script;
    ScriptPopups(script, 1);
    UIEmojiAnnouncer::ShownegativeEmoji(0.0f);
    const std::vector<UIEmojiAnnouncer*> popups = Popups();
    ASSERT_EQ(popups.size(), 1u);
    UIEmojiAnnouncer& popup = *popups[0];
    EXPECT_EQ(popup.Emoji()->sprite(), sad);
    const engine::Vector3 start = popup.transform().localPosition();
    // Scattered over an ellipse the size of the tip root.
    const float ex = start.x / (TipRootSize.x / 2.0f);
    const float ey = start.y / (TipRootSize.y / 2.0f);
    // Dividing by the half sizes turns the ellipse into a unit circle, so a point inside has a
    // squared length of at most 1. The small margin absorbs float rounding.
    EXPECT_LE(ex * ex + ey * ey, 1.0f + 1e-5f);
    EXPECT_FLOAT_EQ(start.z, 0.0f);
    EXPECT_FLOAT_EQ(popup.Emoji()->transform().localScale().x, 1.0f);

    // Game time stopped: the rise and fades run on real time, the return to the pool waits.
    engine::Time::SetTimeScale(0.0f);
    Steps(80);  // 1.6 real seconds
    EXPECT_NEAR(popup.transform().localPosition().y, start.y + UIEmojiAnnouncer::FlyHeight, 1e-3f);
    EXPECT_FLOAT_EQ(popup.Canvas()->alpha(), 0.0f);
    EXPECT_TRUE(popup.gameObject().activeSelf());
    // The return needs game time, so the scale has to be restored first; 35 steps then give it 0.7
    // s.
    engine::Time::SetTimeScale(1.0f);
    Steps(35);
    EXPECT_FALSE(popup.gameObject().activeSelf());
    EXPECT_EQ(emojiPool->IdleCount(), 1);
}

TEST_F(UIEmojiAnnouncerTest, SwitchedOffCreateReturnsNone) {
    settings_->SetIsEmojiEnabled(false);
    // With emojis off, both ways in are covered: the create method returns null and the show
    // method takes nothing from the pool.
    EXPECT_EQ(UIEmojiAnnouncer::CreateNegativeEmojiAnnouncer({}, nullptr, 0.0f), nullptr);
    UIEmojiAnnouncer::ShownegativeEmoji(0.0f);
    EXPECT_EQ(emojiPool->ActiveProductCount(), 0);
}

TEST_F(UIEmojiAnnouncerTest, PlainParentKeepsTheGivenPosition) {
    engine::Ref<engine::GameObject> plain = engine::GameObject::Create("Plain");
    // Under the tip root a popup is scattered, but here all three coordinates must arrive
    // unchanged. No draws are scripted, since the result must not depend on them.
    UIEmojiAnnouncer* popup = UIEmojiAnnouncer::CreatePositiveEmojiAnnouncer(
        {3.0f, 4.0f, 5.0f}, &plain->transform(), 0.0f);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->transform().parent(), &plain->transform());
    EXPECT_FLOAT_EQ(popup->transform().localPosition().x, 3.0f);
    EXPECT_FLOAT_EQ(popup->transform().localPosition().y, 4.0f);
    EXPECT_FLOAT_EQ(popup->transform().localPosition().z, 5.0f);
}

}  // namespace
