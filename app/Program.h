#pragma once

#include "app/Options.h"

#include <iosfwd>
#include <string>

namespace app {

// Exit codes of a run.
inline constexpr int ExitOk = 0;
inline constexpr int ExitGaveUp = 1;  // the autoplayer saw nothing progress
inline constexpr int ExitUsage = 2;   // also a --data-dir that cannot be made or written
inline constexpr int ExitBusy = 3;    // another game holds the data folder

// One run of the game as the options ask: the data folder held for the run, engine, saves, log
// file and SDK in it, the content and level types registered, the play scene opened, then
// frames until the game quits, a stop is requested, the time limit passes or the autoplayer is
// done. Order lines and the closing line go to `out`. A data folder that refuses the run (held
// by another game, or a --data-dir that cannot hold saves) gives one line on `err` and its exit
// code, with nothing written and nothing played; the default folder falls back to no saves.
int RunProgram(const Options& options, std::ostream& out, std::ostream& err);

// The two ends of a run, for the program and the benchmark: the engine, seed, saves in
// `dataDir` (none when empty), SDK, content and level types, and the play scene requested.
// StopGame shuts the engine down and closes the saves.
void StartGame(const Options& options, const std::string& dataDir);
void StopGame();
// One frame of the running game, `dt` seconds long.
void StepGame(double dt);
// The folder for saves, made when missing; empty (after one error line) when it cannot be.
std::string PrepareDataFolder(const Options& options);

// Safe from a signal handler: the run stops after the current frame, also when the request
// comes before the first one.
void RequestStop();

}  // namespace app
