// One person at one device, which reaches the server over a line of its own.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "tests/soak/runner/Line.h"
#include "tests/support/Device.h"

namespace soak {

struct Purse {
    bool operator==(const Purse&) const = default;

    std::int64_t money = 0;
    std::int64_t exp = 0;
};

struct DeviceSettings {
    std::string game;
    std::uint64_t seed = 0;
    bool verbose = false;
};

class Player {
public:
    Player(Site& site, int number, const DeviceSettings& settings);

    // Each input takes a frame. False when there was nothing to press.
    bool input(const std::string& command);
    bool press(const std::string& what) { return input("press " + what); }
    void setBackground(bool away);
    void runUntil(long frame);
    // Kills the game, in the middle of `command` if there is one, and starts it again.
    void crash(const std::string& command, int writes);
    const DeviceTraffic& pump();
    const DeviceTraffic& traffic() const { return lastTraffic; }

    const DeviceState& state();
    Purse purse() { return {state().money, state().exp}; }
    const std::string& text(const std::string& key);
    bool showsKey(const std::string& key);
    bool isInRoom() { return state().shows("control"); }
    bool isSeated() { return isInRoom() && !state().watcher; }
    bool plays() { return isSeated() && state().playing; }
    bool isInBackground() const { return inBackground; }
    // In the room, and neither a fault nor the background keeps anything from it or from the others.
    bool isPresent();
    void forgetHeard() {
        justHeard.clear();
        departuresHeard.clear();
    }
    std::int64_t residentBytes() const { return device.residentBytes(); }

    const std::string name;
    const Purse firstPurse;
    Line line;

    std::set<Topic> justHeard;      // Delivered since the device last ran.
    std::set<int> departuresHeard;  // Of whom, among those.
    int actor = 0;                  // Its number in the room that it joined last.
    double idleUntil = 0;
    bool looksBack = false;  // As a watcher it may be away from the live position.

private:
    DeviceOptions prepare(const DeviceSettings& settings) const;

    TempDir folder;
    Device device;
    long framesRun = 0;
    long framesAtStart = 0;  // Since the device's present start, its clock has moved with each frame.
    bool inBackground = false;
    DeviceTraffic lastTraffic;
    std::optional<DeviceState> knownState;
    std::map<std::string, std::string> texts;
};

}  // namespace soak
