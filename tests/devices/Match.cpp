/*
 * Drives two players and any watchers through a game at one table, and waits after each step until
 * the devices agree. sitDown has to come first, as it sets the players, the room and the game type
 * that the other steps rely on. Moves are written as Ann sees the board, turned round for Bob, and
 * count as played once his board mirrors hers. Game time is passed to the devices in turn, so that
 * their clocks stay together. The final checks compare money and experience with fixed stakes.
 */
#include "tests/devices/Match.h"

#include <algorithm>
#include <sstream>

#include "RoomClient/State.h"

namespace {

// The letter is the column and the digit the row, both from zero: "b2e2" gives row 2, column 1 to
// row 2, column 4. The word must have four characters, which is not checked.
DeviceState::Move parseMove(const std::string& word) {
    return {word[1] - '0', word[0] - 'a', word[3] - '0', word[2] - 'a'};
}

void expectRecord(Device& device, std::int64_t money, std::int64_t exp) {
    const DeviceState state = device.state();
    EXPECT_FALSE(state.playing) << state;
    EXPECT_EQ(std::pair(state.money, state.exp), std::pair(money, exp)) << state;
}

}  // namespace

void Match::sitDown(const std::vector<std::string>& choices, const std::string& gameType) {
    // Kept for watchers who arrive later, since they must have the same game to find the room.
    storedType = gameType;
    ann = &arrive({.name = "Ann", .stored = {{"ChessType", storedType}}});
    bob = &arrive({.name = "Bob", .stored = {{"ChessType", storedType}}});
    room = createRoom(*ann, choices);
    enter(*bob);
    awaitText(*ann, "Bob");
}

void Match::enter(Device& device) {
    if (device.state().shows("portal")) device.press("LABEL_LOBBY");
    // The row may not be listed yet, so the press is repeated until it works.
    await([&] { return device.attempt("press " + room).empty(); });
    awaitRoom(device);
}

Device& Match::joinAsWatcher(const std::string& name) {
    Device& watcher = arrive({.name = name, .stored = {{"ChessType", storedType}}});
    enter(watcher);
    expectMessage(watcher, "MESSAGE_BEING_WATCHER");
    watchers.push_back(&watcher);
    return watcher;
}

void Match::pressReady() {
    ann->press("LABEL_READY");
    bob->press("LABEL_READY");
    await([&] { return ann->state().playing && bob->state().playing; });
}

void Match::startGame() {
    pressReady();
    pass(3);
}

void Match::begin(const std::string& moves) {
    sitDown();
    startGame();
    play(moves);
}

void Match::play(const std::string& moves) {
    std::istringstream words(moves);
    for (std::string word; words >> word;) {
        const DeviceState before = ann->state();
        const DeviceState::Move move = parseMove(word);
        // Zero means that the device's own player is to move.
        if (before.turn == 0) {
            ann->move(move);
        } else {
            // The board has rows 0 to 9 and columns 0 to 8. For "d9e8", Bob moves from row 0,
            // column 5 to row 1, column 4.
            bob->move({9 - move.fromRow, 8 - move.fromCol, 9 - move.toRow, 8 - move.toCol});
        }
        awaitAgreement();
        ASSERT_NE(ann->state().board, before.board) << word << " was not played";
    }
}

void Match::tapMove(Device& device, const std::string& move) {
    device.move(parseMove(move));
}

void Match::awaitAgreement() {
    await([&] {
        const DeviceState first = ann->state();
        const DeviceState second = bob->state();
        const auto follows = [&](Device* watcher) { return watcher->state().board == first.board; };
        // Comparing the turns as well keeps the wait from ending while one device has yet to pass
        // the turn on.
        return second.board == turnedRound(first.board) && second.turn != first.turn &&
               std::ranges::all_of(watchers, follows);
    });
}

void Match::awaitMessage(Device& device, const std::string& key) {
    const std::string text = device.text(key);
    const std::size_t marker = text.find('@');
    // The '@' stands where a value is filled in, so only the fixed text beside it is awaited: what
    // precedes it, or from the first space on if it comes first. Without one, the whole text is
    // used.
    awaitText(device, marker == 0 ? text.substr(text.find(' ')) : text.substr(0, marker));
}

void Match::awaitEnd() {
    await(
        [&] { return std::ranges::none_of(everyone(), [](Device* each) { return each->state().playing; }); });
}

std::vector<Device*> Match::everyone() const {
    std::vector<Device*> devices = watchers;
    devices.insert(devices.end(), {ann, bob});
    return devices;
}

void Match::pass(int seconds) {
    // In steps of one second no device gets further ahead of the others than that.
    for (; seconds > 0; --seconds) {
        for (Device* device : everyone()) device->step(1);
    }
}

void Match::passPause() {
    pass(6);
    for (Device* player : {ann, bob}) player->press("LABEL_CANCEL");
}

void Match::confirm(Device& device, const std::string& button) {
    device.press(button);
    device.press("LABEL_OK");
}

void Match::say(Device& device, const std::string& text) {
    device.press("LABEL_CHAT");
    device.press("LABEL_MESSAGE");
    device.type(text);
    device.press("LABEL_SEND");
}

void Match::dropConnection(Device& device) {
    device.cut();
    awaitMessage(device, "MESSAGE_RECONNECTION");
}

void Match::comeBack(Device& device) {
    device.press("LABEL_OK");
    await([&] {
        const DeviceState state = device.state();
        return state.connection == static_cast<int>(State::InRoom) && !state.shows("message");
    });
}

void Match::expectWon(Device& device) {
    // 34,100 coins and 440 experience; a loss leaves 17,000 and 160.
    expectRecord(device, kMoney + kPrize, kExp + kExpAtStake);
}

void Match::expectLost(Device& device) {
    expectRecord(device, kMoney - kBet, kExp - kExpAtStake);
}

void Match::expectUnsettled(Device& device) {
    expectRecord(device, kMoney, kExp);
}
