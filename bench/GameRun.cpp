/*
 * Starts the headless game on construction and stops it on destruction, passing one temporary
 * folder as both arguments that take a path.
 */
#include "bench/GameRun.h"

#include "app/Options.h"
#include "app/Program.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace bench {

GameRun::GameRun(std::uint64_t seed) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vendel-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) {
        folder_ = pattern;
    }
    app::Options options;
    options.headless = true;
    options.seed = seed;
    options.dataDir = folder_.string();
    app::StartGame(options, folder_.string());
}

GameRun::~GameRun() {
    // The game stops first, since its saves live in the folder removed next.
    app::StopGame();
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
}

}  // namespace bench
