/*
 * Checks the money tips for right and wrong answers from creation to their return to the pool, and
 * the refusal of an unknown tip type. The amount comes from the settings, and the tip type decides
 * its sign.
 */
#include "game/ui/UITipAnnouncer.h"

#include "game/ui/UITipAnnouncerFactory.h"

#include "tests/game/ui/HudTestScene.h"

#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Adds nothing to the shared HUD scene; it gives these tests their own suite name.
class UITipAnnouncerTest : public hud_test::HudScene {};

TEST_F(UITipAnnouncerTest, RightAndWrongTipsShowTheSettingsTip) {
    // Both rows read this one value: 25 becomes "+25" for a right answer and "-25" for a wrong
    // one.
    ASSERT_TRUE(engine::Json::Populate(*settings_, R"({"_resultMoneyRewardTip": 25})",
                                       engine::Json::Mode::Remote)
                    .ok());
    struct Case {
        const char* name;
        UITipAnnouncer* (*create)(engine::Vector3, engine::Transform*, float);
        int type;
        const char* text;
    };
    const Case cases[] = {
        {"right", &UITipAnnouncer::CreateRightTipAnnouncer, UITipAnnouncer::RightTipType, "+25"},
        {"wrong", &UITipAnnouncer::CreateWrongTipAnnouncer, UITipAnnouncer::WrongTipType, "-25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null parent puts the tip under the HUD's tip root, at the given position.
        UITipAnnouncer* tip = c.create({5.0f, 6.0f, 0.0f}, nullptr, 0.0f);
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->TypeIndex(), c.type);
        EXPECT_EQ(tip->Text()->text(), c.text);
        EXPECT_EQ(tip->transform().parent(), tipRoot);
        EXPECT_FLOAT_EQ(tip->transform().localPosition().x, 5.0f);
        EXPECT_FLOAT_EQ(tip->Canvas()->alpha(), 1.0f);

        // Rises 120 in 1 s, fades from 0.6 to 1.0 (real time), back to the pool 0.5 s later.
        Advance(1.04f);
        EXPECT_NEAR(tip->transform().localPosition().y, 6.0f + UITipAnnouncer::FlyHeight, 1e-3f);
        EXPECT_FLOAT_EQ(tip->Canvas()->alpha(), 0.0f);
        EXPECT_TRUE(tip->gameObject().activeSelf());
        Advance(0.56f);
        EXPECT_FALSE(tip->gameObject().activeSelf());
    }
    // Two idle tips mean that the wrong tip did not reuse the right one, although that was already
    // back in the pool.
    EXPECT_EQ(tipPool->IdleCount(), 2);
}

TEST_F(UITipAnnouncerTest, UnknownTypeGivesNone) {
    // Capturing starts before the call, so the single line it logs is counted.
    const engine::LogCapture log;
    EXPECT_EQ(UITipAnnouncer::Create(5, "+1", {}, nullptr, 0.0f), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
