/*
 * Parses the command line, answers bad options and help requests on the spot, and otherwise
 * returns what RunProgram returns as the exit code. The stop handlers are installed before
 * RunProgram starts, so an interrupt during its startup already goes through RequestStop.
 */
#include "app/Options.h"
#include "app/Program.h"

#include "engine/core/Log.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

void OnStopSignal(int /*signal*/) {
    app::RequestStop();
}

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed) {
        std::cerr << "vendel: " << parsed.error() << "\n" << app::Usage();
        return app::ExitUsage;
    }
    const app::Options& options = parsed.value();
    if (options.showHelp) {
        std::cout << app::Usage();
        return app::ExitOk;
    }
    if (!options.headless && HasDisplay()) {
        // Only a notice: the run continues the same way with or without a display.
        engine::Log::Info("this build has no window backend yet; running headless");
    }
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    return app::RunProgram(options, std::cout, std::cerr);
}
