#pragma once

#include <cstdint>
#include <filesystem>

namespace bench {

/// The headless game started on a seed with its saves in a fresh temporary folder; stopped and
/// the folder removed when it goes.
class GameRun {
public:
    explicit GameRun(std::uint64_t seed);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

private:
    std::filesystem::path folder_;
};

}  // namespace bench
