// One whole device: the real game in a zelvane-driver process, with data of its own. A command that the
// driver refuses throws, which fails the test, and so does a driver that does not end cleanly.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

// An address at which nothing listens.
inline constexpr const char* kUnreachableServer = "127.0.0.1:1";

struct DeviceOptions {
    std::string server = kUnreachableServer;  // Empty: none is named, as when a player starts the game.
    std::string game{};                       // chinese, dark or king; empty keeps the stored one.
    std::string profile = "player";
    std::filesystem::path dataDir{};  // Empty: its own. Devices that share one are profiles of one machine.
    std::string language = "en";      // The device's, as opposed to the one chosen in the game.
    std::optional<std::uint64_t> seed{};
    std::optional<std::int64_t> startTime{};  // Seconds since 1970; the time zone is UTC.
    std::vector<std::string> arguments{};
    ChildProcess::Environment environment{};
};

// Pixels from the top left corner.
struct ScreenPoint {
    int x = 0;
    int y = 0;
};

struct DeviceState {
    struct Move {
        int fromRow, fromCol, toRow, toCol;
        bool operator==(const Move&) const = default;
    };

    // `screen` is a field name of the registry, such as "portal".
    bool shows(const std::string& screen) const;
    // Whether a visible text contains `part`.
    bool showsText(const std::string& part) const;

    std::vector<std::string> screens;
    std::vector<std::string> texts;
    std::vector<std::string> missing;
    std::int64_t money = 0;
    std::int64_t exp = 0;
    int connection = 0;
    bool playing = false;
    bool watcher = false;
    int turn = 0;
    std::vector<std::string> board;
    std::vector<Move> moves;
    std::vector<std::string> opened;  // The addresses that a desktop would have handed to other programs.
};

std::ostream& operator<<(std::ostream& out, const DeviceState& state);

// What a device has exchanged with the server in this run.
struct DeviceTraffic {
    bool secured = false;   // A connection is up.
    bool busy = false;      // One is being made or closed, or messages wait in a queue.
    std::int64_t sent = 0;  // Bytes of frames.
    std::int64_t received = 0;
    std::vector<int> results;  // Of the online games that have ended since the last pump, as GameResult.
};

// The board as the other side sees it.
std::vector<std::string> turnedRound(std::vector<std::string> board);

class Device {
public:
    using Condition = std::function<bool(const DeviceState&)>;

    explicit Device(DeviceOptions options = {});
    ~Device();

    // Sends one line and returns the driver's error; empty when it answered "ok".
    std::string attempt(const std::string& command);

    void step(double seconds);
    void frame();
    // A frame that takes no game time.
    DeviceTraffic pump();
    void tap(float x, float y);
    void drag(float fromX, float fromY, float toX, float toY);
    // `what` is a text key, a text or the name of a picture.
    ScreenPoint press(const std::string& what);
    ScreenPoint cell(int row, int col);
    // Taps the piece, then its target.
    void move(const DeviceState::Move& move);
    void type(const std::string& text);
    void pressBack();
    void pressReturn();
    void resize(int width, int height);
    void background();
    void foreground();
    void cut();
    void shot(const std::filesystem::path& file);
    void drop(const std::filesystem::path& file);

    DeviceState state();
    // The text of that key in the game's current language.
    std::string text(const std::string& key);

    // Run frames until the condition holds, and throw, with the last state, if it never does.
    DeviceState waitUntil(const Condition& condition);
    DeviceState waitForScreen(const std::string& screen);
    // Waits for the text of `key`, or for as much of it as comes before its first "@" marker.
    DeviceState waitForText(const std::string& key);
    // Presses `what` as soon as it is there.
    void waitAndPress(const std::string& what);

    // Waits for the game to end by itself, and returns its exit status.
    int waitForExit();
    // As kill -9 does.
    void kill();
    // The same, in the middle of the command: once `writes` writes to the store have taken effect, or after
    // the command when it makes fewer. Zero kills it before the command does anything.
    void killDuring(const std::string& command, int writes);
    // Kills it if it runs, and starts it again, with `options` as they are then and the same data.
    void restart();

    std::int64_t residentBytes() const { return process->residentBytes(); }

    DeviceOptions options;

private:
    std::string exchange(const std::string& command);
    std::string run(const std::string& command);

    TempDir folder;
    std::unique_ptr<ChildProcess> process;
};

// Runs frames on all of `devices` until `condition` holds, and throws, with their states, if it never does.
void waitUntil(const std::vector<Device*>& devices, const std::function<bool()>& condition);
