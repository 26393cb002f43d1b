/*
 * Checks that Store opens the page of the configured application id and refuses ids that are not
 * well formed. The fixture sets a valid id before each test, so a refused one can be seen to leave
 * it alone. Requests are read from a recorder, and the last test makes sure that no child process
 * is started.
 */
#include "engine/services/Store.h"

#include "engine/services/StoreRecorder.h"
#include "engine/core/Log.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace engine {
namespace {

// Has dots, an underscore, a digit and a hyphen, so all of these must be accepted in an id.
constexpr const char* BuildId = "com.vendel.phone_shop-2";

class StoreTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(Store::SetApplicationId(BuildId));
    }
};

TEST_F(StoreTest, OpeningThePageRecordsOneRequestForTheBuildId) {
    const StoreRecorder recorder;
    const LogCapture log;
    Store::OpenAppPage();
    ASSERT_EQ(recorder.calls().size(), 1u);
    const std::string address =
        std::string("https://play.google.com/store/apps/details?id=") + BuildId;
    EXPECT_EQ(recorder.calls()[0].call, "OpenAppPage");
    EXPECT_EQ(recorder.calls()[0].arguments, (std::vector<std::string>{BuildId, address}));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Info, address));
}

TEST_F(StoreTest, MalformedIdIsRefusedAndTheBuildIdKept) {
    // Covers empty text, spaces, shell characters, a newline, a slash, letters outside ASCII and a
    // whole address.
    const char* refused[] = {
        "",      "com.shop; rm -rf ~", "com shop",    "com/shop",
        "$(id)", "com.shop\nnext",     "caf\xC3\xA9", "https://example.com/?id=x",
    };
    for (const char* id : refused) {
        SCOPED_TRACE(id);
        const LogCapture log;
        EXPECT_FALSE(Store::SetApplicationId(id));
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(Store::applicationId(), BuildId);
    }
    const StoreRecorder recorder;
    Store::OpenAppPage();
    ASSERT_EQ(recorder.calls().size(), 1u);
    EXPECT_EQ(recorder.calls()[0].arguments[0], BuildId);
}

// Global because the signal handler is a lambda without captures and cannot reach a local.
int g_childSignals = 0;

TEST_F(StoreTest, OpeningThePageStartsNoProcess) {
    // A child reaped at once still raises SIGCHLD; one left running shows in waitpid.
    g_childSignals = 0;
    struct sigaction watch {};
    watch.sa_handler = [](int) { ++g_childSignals; };
    sigemptyset(&watch.sa_mask);
    struct sigaction previous {};
    ASSERT_EQ(sigaction(SIGCHLD, &watch, &previous), 0);
    Store::OpenAppPage();
    Engine::RunFrames(2, 0.25);
    errno = 0;
    // With no children at all this gives -1 and ECHILD; a child still running would give 0.
    const pid_t child = waitpid(-1, nullptr, WNOHANG);
    // Saved at once, as the next call may change errno.
    const int waitError = errno;
    sigaction(SIGCHLD, &previous, nullptr);
    EXPECT_EQ(g_childSignals, 0);
    EXPECT_EQ(child, -1);
    EXPECT_EQ(waitError, ECHILD);
}

}  // namespace
}  // namespace engine
