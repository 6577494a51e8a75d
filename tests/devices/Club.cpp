/*
 * Runs one server and several devices for a test and drives them through lobby and room. A
 * member's values are stored first, then the device starts on them. Waiting goes through await(),
 * which hands every device in the shared list to waitUntil(), so nobody stands still while a test
 * looks at one of them.
 */
#include "tests/devices/Club.h"

#include <algorithm>

#include "RoomClient/State.h"

Device& Club::arrive(const Member& member) {
    Device& device = start(member);
    awaitLobby(device);
    return device;
}

Device& Club::start(const Member& member) {
    // The values have to be on disk before the device starts and reads them. Devices live in a
    // deque because emplace_back there leaves references to earlier ones valid, and tests keep
    // those references.
    storeProfile(member, folder / member.name);
    return devices.emplace_back(DeviceOptions{.server = server.address(),
                                              .profile = member.name,
                                              .dataDir = folder / member.name,
                                              .startTime = kStartTime});
}

void Club::restart(Device& device) {
    device.restart();
    awaitLobby(device);
}

void Club::awaitLobby(Device& device) {
    await([&] { return device.state().connection == static_cast<int>(State::InLobby); });
}

void Club::await(const std::function<bool()>& condition) {
    std::vector<Device*> all;
    for (Device& device : devices) all.push_back(&device);
    waitUntil(all, condition);
}

void Club::awaitText(Device& device, const std::string& part) {
    await([&] { return device.state().showsText(part); });
}

// The room number is what follows the caption: if the caption is "Table: ", the text "Table: 7"
// gives "7". The wait comes first because the search result is dereferenced without a check.
std::string Club::awaitRoom(Device& device) {
    const std::string caption = device.text("LABEL_TABLE") + ": ";
    awaitText(device, caption);
    const std::vector<std::string> texts = device.state().texts;
    const auto isCaption = [&](const std::string& text) { return text.starts_with(caption); };
    return std::ranges::find_if(texts, isCaption)->substr(caption.size());
}

std::string Club::createRoom(Device& host, const std::vector<std::string>& choices) {
    if (host.state().shows("portal")) host.press("LABEL_LOBBY");
    host.press("LABEL_CREATE_ROOM");
    for (const std::string& choice : choices) host.press(choice);
    // The same label names two buttons: the first press opened the dialog, this one confirms it.
    host.press("LABEL_CREATE_ROOM");
    return awaitRoom(host);
}

void Club::expectMessage(Device& device, const std::string& key, const std::string& filling,
                         const std::string& button) {
    std::string text = device.text(key);
    // A marker is '@' with the lowercase letters after it. The first is replaced by `filling`, and
    // the text is cut at the next, whose value the caller does not give. "Pay @bet to @name now"
    // with "5" is searched for as "Pay 5 to ". A marker at the very end gives npos, and replace()
    // then stops at the end of the text.
    if (const std::size_t marker = text.find('@'); marker != std::string::npos) {
        const std::size_t end = text.find_first_not_of("abcdefghijklmnopqrstuvwxyz", marker + 1);
        text.replace(marker, end - marker, filling);
        text = text.substr(0, text.find('@'));
    }
    const DeviceState state = device.state();
    EXPECT_TRUE(state.showsText(text)) << "expected: " << text << '\n' << state;
    device.press(button);
}
