/*
 * Drives one player's device by game frames. `framesRun` grows with every accepted input and every
 * step, and the device's clock and its start time after a crash are reckoned from it. The last
 * state read is kept until something may have changed the device, so whatever moves it on must
 * drop `knownState`.
 */
#include "tests/soak/runner/Player.h"

#include <algorithm>

#include "RoomClient/State.h"
#include "tests/support/Member.h"

namespace soak {
namespace {

constexpr std::array kNames{"Ann", "Bob", "Cai", "Dev"};
constexpr std::int64_t kStartTime = 1'800'000'000;

// Enough for the highest bets throughout, and far enough apart for the gap in experience to count.
Purse firstPurseOf(int number) {
    return {.money = 500'000'000 + number, .exp = 60'000 + 1'450 * number};
}

}  // namespace

// `prepare` reads the name, purse, folder and line address, so the class must declare these before
// `device`.
Player::Player(Site& site, int number, const DeviceSettings& settings)
    : name(kNames.at(number)),
      firstPurse(firstPurseOf(number)),
      line(site, number),
      device(prepare(settings)) {
    line.deviceClock = [this] {
        const std::int64_t millis =
            *device.options.startTime * 1000 + (framesRun - framesAtStart) * 1000 / kFramesPerSecond;
        // The count is too large for a 32-bit int, so the cast keeps only its low bits.
        return static_cast<int>(millis);
    };
}

DeviceOptions Player::prepare(const DeviceSettings& settings) const {
    storeProfile({.name = name, .money = firstPurse.money, .exp = firstPurse.exp}, folder.path());
    DeviceOptions options{.server = line.address(),
                          .game = settings.game,
                          .profile = name,
                          .dataDir = folder.path(),
                          .seed = settings.seed,
                          .startTime = kStartTime,
                          .environment = {{"ZELVANE_DRIVER_NETWORK_TIME", "game"}}};
    if (settings.verbose) options.arguments = {"--verbose"};
    return options;
}

bool Player::input(const std::string& command) {
    // A refused command counts no frame and leaves the kept state in place.
    if (!device.attempt(command).empty()) return false;
    knownState.reset();
    ++framesRun;
    return true;
}

void Player::setBackground(bool away) {
    line.tellTime();
    input(away ? "background" : "foreground");
    inBackground = away;
}

void Player::runUntil(long frame) {
    if (frame <= framesRun) return;
    // Going from frame 120 to frame 300 steps the device by 3 seconds.
    device.step(static_cast<double>(frame - std::exchange(framesRun, frame)) / kFramesPerSecond);
    knownState.reset();
}

void Player::crash(const std::string& command, int writes) {
    if (!command.empty()) device.killDuring(command, writes);
    // Whole seconds only: a crash at frame 150 restarts the clock 2 seconds after the first start.
    // `framesAtStart` moves along, so the time before the crash is not counted twice.
    device.options.startTime = kStartTime + framesRun / kFramesPerSecond;
    framesAtStart = framesRun;
    device.restart();
    inBackground = false;
    knownState.reset();
}

const DeviceTraffic& Player::pump() {
    knownState.reset();
    return lastTraffic = device.pump();
}

const DeviceState& Player::state() {
    // The reference returned lasts only until the state is next dropped.
    if (!knownState) knownState = device.state();
    return *knownState;
}

const std::string& Player::text(const std::string& key) {
    if (!texts.contains(key)) texts[key] = device.text(key);
    return texts[key];
}

bool Player::showsKey(const std::string& key) {
    return std::ranges::count(state().texts, text(key)) > 0;
}

bool Player::isPresent() {
    return !inBackground && line.isSound() && isInRoom() &&
           state().connection == static_cast<int>(State::InRoom);
}

}  // namespace soak
