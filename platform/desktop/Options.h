// The command line of the game.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/runtime/Display.h"
#include "rules/ChessGameType.h"

namespace desktop {

struct Options {
    std::optional<std::string> profile;
    std::filesystem::path dataDir;
    std::string server;
    std::string fingerprint;
    std::optional<ChessGameType> game;
    std::optional<engine::PixelSize> size;
    std::filesystem::path configFile;
    bool verbose = false;
};

// What a program's main does around its `body`: it answers --help and --version, and turns a wrong
// option or an exception into one line on standard error. Returns the exit status.
int runProgram(const std::string& name, const std::string& description, int argc, const char* const* argv,
               int (*body)(const Options&));

// The limits of a window's sides, in pixels.
inline constexpr int kShortestSide = 100;
inline constexpr int kLongestSide = 8192;
bool isUsable(engine::PixelSize size);

}  // namespace desktop
