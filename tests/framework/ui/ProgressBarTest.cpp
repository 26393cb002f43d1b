/*
 * Checks that a progress bar clamps its value to 0..1, passes it on to the fill image and the
 * percent label, and keeps working when neither is attached.
 */
#include "framework/ui/ProgressBar.h"

#include "tests/framework/FrameworkFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace PlexaTools::UI {
namespace {

using engine::GameObject;

class ProgressBarTest : public test::FrameworkFixture {};

TEST_F(ProgressBarTest, ValueIsClampedAndShownAsTruncatedPercent) {
    auto& bar = GameObject::Create("Bar")->AddComponent<ProgressBar>();
    auto& fill = GameObject::Create("Fill")->AddComponent<engine::Image>();
    auto& label = GameObject::Create("Label")->AddComponent<engine::Text>();
    bar.SetFill(&fill);
    bar.SetText(&label);
    struct Case {
        const char* name;
        float value;
        float stored;
        const char* text;
    };
    const Case cases[] = {
        {"above one", 1.7f, 1.0f, "100%"},
        {"below zero", -0.2f, 0.0f, "0%"},
        {"truncated, not rounded", 0.999f, 0.999f, "99%"},
        {"half", 0.5f, 0.5f, "50%"},
    };
    // One bar serves all cases, so each value must fully replace the one before. For 0.999 the
    // percent is 99.9, which is cut to 99, so the label reads 100% only at a full bar.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bar.SetValue(c.value);
        EXPECT_FLOAT_EQ(bar.Value(), c.stored);
        EXPECT_FLOAT_EQ(fill.fillAmount(), c.stored);
        EXPECT_EQ(label.text(), c.text);
    }
}

TEST_F(ProgressBarTest, WorksWithoutFillLabelOrGroup) {
    auto& bar = GameObject::Create("Bar")->AddComponent<ProgressBar>();
    bar.SetValue(0.3f);
    EXPECT_FLOAT_EQ(bar.Value(), 0.3f);
    EXPECT_FLOAT_EQ(bar.alpha(), 1.0f);
    bar.SetAlpha(0.2f);
    // With no group, alpha reads 1 and setting it has no effect.
    EXPECT_FLOAT_EQ(bar.alpha(), 1.0f);
}

}  // namespace
}  // namespace PlexaTools::UI
