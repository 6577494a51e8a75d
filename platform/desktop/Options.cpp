/*
 * Fills an Options from the arguments and runs the program's body inside one try block, so that
 * errors in parsing, in the defaults and in the body all become an exit status in the same place.
 * The callbacks that `declare` registers write straight into the Options on the stack of
 * `runProgram`. Values with a form of their own pass through `parseGame` or `parseSize`, whose
 * ValidationError is a kind of ParseError and so counts as wrong usage.
 */
#include "desktop/Options.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <map>
#include <sstream>

#include <CLI/CLI.hpp>

#include "base/Log.h"

namespace desktop {
namespace {

// Lets a calling script tell a mistyped command from a failure at run time, which gives
// EXIT_FAILURE.
constexpr int kWrongUsage = 2;

ChessGameType parseGame(const std::string& name) {
    if (name == "chinese") return ChessGameType::ChineseChess;
    if (name == "dark") return ChessGameType::DarkChess;
    if (name == "king") return ChessGameType::KingChess;
    throw CLI::ValidationError("--game", "expected chinese, dark or king");
}

engine::PixelSize parseSize(const std::string& text) {
    std::istringstream input(text);
    engine::PixelSize size;
    char times = 0;
    // "800x600" passes: 800, then x, then 600 up to the end. "800x600px" fails because input
    // remains, "800x" because the second number is missing, and "50x600" because a side is too
    // short.
    if (input >> size.width >> times >> size.height && times == 'x' && input.eof() && isUsable(size))
        return size;
    throw CLI::ValidationError("--size",
                               fmt::format("expected WxH, each from {} to {}", kShortestSide, kLongestSide));
}

std::filesystem::path defaultDataDir() {
    // The XDG specification says to ignore a relative path here, so one falls through to HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
        return std::filesystem::path(data) / "zelvane";
    }
    if (const char* home = std::getenv("HOME"); home && *home != '\0') {
        return std::filesystem::path(home) / ".local/share/zelvane";
    }
    throw std::runtime_error("there is no home folder to keep data in; name one with --data-dir");
}

// `app` keeps callbacks that refer to `options`, so `options` has to live until parsing is over.
void declare(CLI::App& app, Options& options) {
    const auto add = [&](const char* name, const char* form, const char* help, const auto& store) {
        app.add_option_function<std::string>(name, store, help)->type_name(form);
    };
    using Text = const std::string&;
    add("--profile", "NAME", "The player to be; by default the first one that is not in use",
        [&](Text name) { options.profile = name; });
    add("--data-dir", "DIR", "Where the profiles are kept; by default $XDG_DATA_HOME/zelvane",
        [&](Text folder) { options.dataDir = folder; });
    add("--server", "HOST[:PORT]", "The room server; by default one on this machine, started when needed",
        [&](Text address) { options.server = address; });
    add("--fingerprint", "HEX", "Trust the server whose certificate has this fingerprint",
        [&](Text hex) { options.fingerprint = hex; });
    add("--game", "chinese|dark|king", "The game to play, from now on",
        [&](Text name) { options.game = parseGame(name); });
    add("--size", "WxH", "The size of the window", [&](Text text) { options.size = parseSize(text); });
    add("--config", "FILE",
        "Settings, as lines of \"name = value\"; ZELVANE_NAME in the environment overrides one",
        [&](Text file) { options.configFile = file; });
    app.add_flag("--verbose", options.verbose, "Log what the game does");
    app.set_version_flag("--version", app.get_name() + " " ZELVANE_VERSION);
}

int fail(const std::string& program, std::string reason, int status) {
    std::ranges::replace(reason, '\n', ' ');  // It may quote what the user typed.
    fmt::print(stderr, "{}: {}\n", program, reason);
    return status;
}

}  // namespace

bool isUsable(engine::PixelSize size) {
    // Testing the shorter side against the lower limit and the longer against the upper covers
    // both sides: 100x8192 passes, 99x500 does not.
    return std::min(size.width, size.height) >= kShortestSide &&
           std::max(size.width, size.height) <= kLongestSide;
}

int runProgram(const std::string& name, const std::string& description, int argc, const char* const* argv,
               int (*body)(const Options&)) {
    Options options;
    CLI::App app(description, name);
    declare(app, options);
    try {
        app.parse(argc, argv);
        // Looked up after parsing and only when needed, so --help, --version and --data-dir work
        // even without a home folder.
        if (options.dataDir.empty()) options.dataDir = defaultDataDir();
        logging::setVerbose(options.verbose);
        std::signal(SIGPIPE, SIG_IGN);  // A broken connection is an error to handle, not a reason to die.
        return body(options);
    } catch (const CLI::Success& request) {
        // CLI11 reports --help and --version by throwing. Success derives from ParseError, and
        // that from std::runtime_error, so the handlers must stay in this order, narrowest first.
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        return fail(name, error.what(), kWrongUsage);
    } catch (const std::runtime_error& error) {
        return fail(name, error.what(), EXIT_FAILURE);
    }
}

}  // namespace desktop
