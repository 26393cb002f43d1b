/*
 * Checks the on-screen announcer, which shows a praise or warning phrase with a coloured outline
 * and fades it out again. A phrase is drawn at random from the good or the bad list, stays for a
 * set time or until Hide is called, and its object goes inactive once the fade ends. Tests script
 * the random picks and step the engine by a fixed time, so phrases and moments can be compared
 * exactly.
 */
#include "game/ui/Announcer.h"

#include "tests/engine/EngineFixture.h"
#include "tests/libs/RandomScript.h"

#include "engine/core/Color.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const engine::Color Good{0.0f, 1.0f, 0.0f, 1.0f};
const engine::Color Bad{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float OutlineWidth = 4.0f;

class AnnouncerTest : public engine::test::EngineFixture {
protected:
    static constexpr float Dt = 0.02f;

    void SetUp() override {
        EngineFixture::SetUp();
        engine::Ref<engine::GameObject> object = engine::GameObject::Create("Announcer");
        // Kept inactive while the parts are added and wired, so the announcer wakes only at the
        // final SetActive(true), with text, outline and colours in place. The outline width must
        // be set by then too, because waking stores it and then sets the visible distance to zero.
        object->SetActive(false);
        object->AddComponent<engine::RectTransform>();
        text = &object->AddComponent<engine::Text>();
        outline = &object->AddComponent<engine::Outline>();
        outline->SetEffectColor(engine::Color::white());
        outline->SetEffectDistance({OutlineWidth, OutlineWidth});
        announcer = &object->AddComponent<Announcer>();
        announcer->SetText(text);
        announcer->SetOutline(outline);
        announcer->SetGoodOutlineColor(Good);
        announcer->SetBadOutlineColor(Bad);
        announcer->SetGood({"Great", "Nice"});
        announcer->SetBad({"Oops"});
        object->SetActive(true);
    }

    static void Advance(float seconds) {
        // Turns seconds into whole steps. Adding 0.5 rounds to the nearest count, so a quotient
        // just under 25 for half a second still gives 25 steps.
        for (int i = 0, n = static_cast<int>(seconds / Dt + 0.5f); i < n; ++i) {
            engine::Engine::Step(Dt);
        }
    }

    bool IsShown() const { return announcer->gameObject().activeSelf(); }

    Announcer* announcer = nullptr;
    engine::Text* text = nullptr;
    engine::Outline* outline = nullptr;
};

TEST_F(AnnouncerTest, WakesInvisibleAndRemembersTheOutlineWidth) {
    EXPECT_FLOAT_EQ(text->color().a, 0.0f);
    EXPECT_FLOAT_EQ(outline->effectColor().a, 0.0f);
    EXPECT_FLOAT_EQ(outline->effectDistance().x, 0.0f);
    EXPECT_FLOAT_EQ(announcer->OutlineWidth(), OutlineWidth);
}

TEST_F(AnnouncerTest, SecondPraiseReplacesTheFirstAndPostponesTheHide) {
    Tovik::test::RandomScript script;
    // Scripts two draws from the two praise phrases: first entry 0, "Great", then entry 1, "Nice".
    script.Index(0, 2).Index(1, 2);
    announcer->ShowGood();
    EXPECT_EQ(text->text(), "Great");
    Advance(0.5f);
    announcer->ShowGood();
    EXPECT_EQ(text->text(), "Nice");
    // The first call's hide (at 1.2 s) is cancelled: 0.76 after the second call it still shows.
    Advance(0.76f);
    EXPECT_TRUE(IsShown());
    EXPECT_FLOAT_EQ(text->color().a, 1.0f);
    // The second hide starts 1.2 s after the second call and takes 0.2.
    Advance(0.4f);
    EXPECT_TRUE(IsShown());
    Advance(0.3f);
    EXPECT_FALSE(IsShown());
}

TEST_F(AnnouncerTest, PhrasesTakeTheirOutlineColour) {
    struct Case {
        const char* name;
        void (*show)(Announcer&);
        const char* phrase;
        engine::Color color;
    };
    const Case cases[] = {
        {"praise", [](Announcer& a) { a.ShowGood(); }, "Great", Good},
        {"warning", [](Announcer& a) { a.ShowBad(); }, "Oops", Bad},
        {"endless praise", [](Announcer& a) { a.ShowGoodInfinite(); }, "Great", Good},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tovik::test::RandomScript script;
        // The second number must match the length of the list drawn from: one warning phrase, two
        // praises.
        script.Index(0, std::string(c.phrase) == "Oops" ? 1 : 2);
        c.show(*announcer);
        Advance(0.4f);
        EXPECT_EQ(text->text(), c.phrase);
        const engine::Color color = outline->effectColor();
        EXPECT_FLOAT_EQ(color.r, c.color.r);
        EXPECT_FLOAT_EQ(color.g, c.color.g);
        EXPECT_FLOAT_EQ(color.a, 1.0f);
        EXPECT_FLOAT_EQ(outline->effectDistance().x, OutlineWidth);
        EXPECT_FLOAT_EQ(outline->effectDistance().y, OutlineWidth);
        // Hides and waits out the 0.2 s fade, so the next row starts from a hidden announcer. The
        // endless praise would not go away by itself.
        announcer->Hide();
        Advance(0.3f);
    }
}

TEST_F(AnnouncerTest, EndlessTextStaysUntilHidden) {
    // A negative duration means no automatic hide. After Hide the object stays active during the
    // fade, so it still shows at 0.1 s and is gone at 0.3.
    announcer->Show("Drag the sweets", -1.0f);
    Advance(5.0f);
    EXPECT_TRUE(IsShown());
    EXPECT_FLOAT_EQ(outline->effectColor().g, Good.g) << "no colour means the good one";
    announcer->Hide();
    Advance(0.1f);
    EXPECT_TRUE(IsShown());
    Advance(0.2f);
    EXPECT_FALSE(IsShown());
    EXPECT_FLOAT_EQ(text->color().a, 0.0f);
    EXPECT_FLOAT_EQ(outline->effectColor().a, 0.0f);
    EXPECT_FLOAT_EQ(outline->effectDistance().x, 0.0f);
}

// With an empty list there is nothing to draw, so the call must log one line and leave the text
// alone.
TEST_F(AnnouncerTest, NoPhrasesLogsAndShowsNothing) {
    announcer->SetBad({});
    const engine::LogCapture log;
    announcer->ShowBad();
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("no phrases"), std::string::npos);
    EXPECT_TRUE(text->text().empty());
}

}  // namespace
