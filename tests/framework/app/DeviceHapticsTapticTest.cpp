/*
 * Checks that the haptics service turns its calls into the right calls on engine::Haptics, which a
 * recorder keeps as names and text arguments. The fixture puts one service into the scene, and
 * PlexaTaptic::Instance then returns it. One-shots map to presets, continuous effects are weakened
 * and replace each other, and recorded patterns go through whichever service is current. The last
 * test stands apart and loads the pattern library from its settings file.
 */
#include "framework/app/DeviceHapticsTaptic.h"

#include "framework/app/TapticsLibrary.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/UsageError.h"
#include "engine/services/Haptics.h"
#include "engine/services/HapticsRecorder.h"
#include "tests/framework/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace PlexaTools::test {
namespace {

/// Another kind of haptics service, which cannot play recorded patterns.
class SilentTaptic : public PlexaTaptic {
public:
    void Enable() override {}
    void Disable() override {}
    void DoSoftTap() override {}
    void DoSharpTap() override {}
    void DoSuccess() override {}
    void DoFailure() override {}
    void DoSelectionClick() override {}
    void DoMediumHit() override {}
    void DoHeavyHit() override {}
    void DoRigidHit() override {}
    void StartContinuous(float, float, float) override {}
    void UpdateContinuous(float, float) override {}
    void StopContinuous() override {}
};

class DeviceHapticsTapticTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        serviceObject = engine::GameObject::Create("Haptics");
        service = &serviceObject->AddComponent<DeviceHapticsTaptic>();
    }

    // Gives the arguments of the latest call of that name, or an empty list if there was none, so
    // a missing call shows as a failed comparison and not as a null access.
    std::vector<std::string> Arguments(const char* call) const {
        const engine::RecordedCall* last = recorder.Last(call);
        return last != nullptr ? last->arguments : std::vector<std::string>{};
    }

    engine::Ref<engine::GameObject> serviceObject;
    DeviceHapticsTaptic* service = nullptr;
    engine::HapticsRecorder recorder;
};

TEST_F(DeviceHapticsTapticTest, EachOneShotPlaysItsPreset) {
    struct Case {
        const char* name;
        std::function<void(PlexaTaptic&)> call;
        const char* impact;
    };
    const Case cases[] = {
        {"soft tap", [](PlexaTaptic& t) { t.DoSoftTap(); }, "Soft"},
        {"sharp tap", [](PlexaTaptic& t) { t.DoSharpTap(); }, "Light"},
        {"success", [](PlexaTaptic& t) { t.DoSuccess(); }, "Success"},
        {"failure", [](PlexaTaptic& t) { t.DoFailure(); }, "Failure"},
        {"selection", [](PlexaTaptic& t) { t.DoSelectionClick(); }, "Selection"},
        {"medium hit", [](PlexaTaptic& t) { t.DoMediumHit(); }, "Medium"},
        {"heavy hit", [](PlexaTaptic& t) { t.DoHeavyHit(); }, "Heavy"},
        {"rigid hit", [](PlexaTaptic& t) { t.DoRigidHit(); }, "Rigid"},
    };
    // Game code reaches the service only through the singleton.
    PlexaTaptic* taptic = PlexaTaptic::Instance();
    // Has to stop the test on failure, because the pointer is dereferenced in the loop.
    ASSERT_EQ(taptic, service);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.Clear();
        c.call(*taptic);
        // Stops the test unless Play was recorded: front() on the empty list that Arguments would
        // return is undefined.
        ASSERT_EQ(recorder.Names(), std::vector<std::string>{"Play"});
        EXPECT_EQ(Arguments("Play").front(), c.impact);
    }
}

TEST_F(DeviceHapticsTapticTest, ContinuousStartsReplaceEachOtherAtAQuarterStrength) {
    service->StartContinuous(1.0f, 0.5f, 2.0f);
    service->StartContinuous(1.0f, 0.5f, 2.0f);

    // The stop is sent before each start, even the first, when nothing is playing yet.
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{"StopContinuous", "StartContinuous",
                                                          "StopContinuous", "StartContinuous"}));
    // The first value is scaled by a quarter, 1.0 * 0.25 = 0.25, while the other two pass
    // unchanged.
    EXPECT_EQ(Arguments("StartContinuous"),
              (std::vector<std::string>{"0.25", "0.5", "2", "Success"}));
    EXPECT_TRUE(engine::Haptics::IsContinuousPlaying());

    service->UpdateContinuous(0.4f, 1.0f);
    // Updates are scaled the same way, 0.4 * 0.25 = 0.1, so an update keeps to the strength range
    // of the start.
    EXPECT_EQ(Arguments("UpdateContinuous"), (std::vector<std::string>{"0.1", "1"}));

    service->StopContinuous();
    EXPECT_FALSE(engine::Haptics::IsContinuousPlaying());
}

TEST_F(DeviceHapticsTapticTest, ContinuousEffectEndsWithTheService) {
    service->StartContinuous(0.8f, 0.2f, 10.0f);
    // The test makes no call to StopContinuous, so the effect has to end through the teardown of
    // the service in the next frame.
    engine::Destroy(serviceObject);
    Step();
    EXPECT_FALSE(engine::Haptics::IsContinuousPlaying());
}

TEST_F(DeviceHapticsTapticTest, DisabledHapticsDropEveryCall) {
    service->Disable();
    // The service switches the engine-wide setting, not a flag of its own.
    EXPECT_FALSE(engine::Haptics::enabled());
    service->DoSuccess();
    service->StartContinuous(1.0f, 1.0f, 1.0f);
    // Not even the stop that otherwise goes before each start gets through.
    EXPECT_TRUE(recorder.calls().empty());

    service->Enable();
    EXPECT_TRUE(engine::Haptics::enabled());
    service->DoSuccess();
    // One call, not two: the success asked for while haptics were off is not made up for later.
    EXPECT_EQ(recorder.Count("Play"), 1u);
}

TEST_F(DeviceHapticsTapticTest, RecordedPatternPlaysOnceOnTheCurrentService) {
    const HapticWaveForm cheers("{\"Pattern\":[]}", {0, 100, 50}, {0, 255, 120});
    DeviceHapticsTaptic::PlayAHAP(cheers);
    // The two lists arrive joined by commas. The closing -1 means no repeat, as in Android's
    // waveform vibrations.
    EXPECT_EQ(Arguments("PlayPattern"), (std::vector<std::string>{"{\"Pattern\":[]}", "Success",
                                                                  "0,100,50", "0,255,120", "-1"}));
}

TEST_F(DeviceHapticsTapticTest, RecordedPatternWithoutAServiceIsSkippedWithAWarning) {
    // No frame is stepped afterwards: a service marked destroyed already counts as missing.
    engine::Destroy(serviceObject);
    engine::LogCapture capture;
    DeviceHapticsTaptic::PlayAHAP(HapticWaveForm("{}", {10}, {200}));
    EXPECT_TRUE(recorder.calls().empty());
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
    // Together with the count above this shows that the warning is the only line written.
    EXPECT_EQ(capture.lines().size(), 1u);
}

TEST_F(DeviceHapticsTapticTest, RecordedPatternOnAnotherKindOfServiceIsAProgrammingError) {
    // The first service has to go so that the other kind becomes the current one. Unlike a missing
    // service, which is skipped with a warning, a service of the wrong kind throws.
    engine::Destroy(serviceObject);
    engine::GameObject::Create("Other")->AddComponent<SilentTaptic>();
    EXPECT_THROW(DeviceHapticsTaptic::PlayAHAP(HapticWaveForm("{}", {10}, {200})),
                 engine::UsageError);
}

TEST_F(DeviceHapticsTapticTest, LibraryCheersComesFromItsSettingsFile) {
    std::filesystem::create_directories(ContentFolder() / "settings");
    std::ofstream(ContentFolder() / "settings" / "TapticsLibrary.json")
        << R"({"_cheers":{"_pattern":"ahap","_androidPattern":[0,40,2147483648],)"
        << R"("_androidAmplitudes":[0,180,90]}})";
    // The file is written and the content path set before Instance is first asked for, since the
    // library is read from there.
    engine::Application::SetContentPath(ContentFolder().string());

    const TapticsLibrary* library = TapticsLibrary::Instance();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->Cheers().Pattern(), "ahap");
    // 2147483648 does not fit a 32-bit signed integer, so this fails if the timings are narrowed
    // on the way. The amplitudes are plain ints.
    EXPECT_EQ(library->Cheers().AndroidPattern(), (std::vector<std::int64_t>{0, 40, 2147483648LL}));
    EXPECT_EQ(library->Cheers().AndroidAmplitudes(), (std::vector<int>{0, 180, 90}));
}

}  // namespace
}  // namespace PlexaTools::test
