// A real server and the devices of its players, each starting from stored values that the test chooses.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/Device.h"
#include "tests/support/Member.h"
#include "tests/support/ServerProcess.h"

class Club : public testing::Test {
protected:
    explicit Club(std::vector<std::string> serverOptions = {}) : server(std::move(serverOptions)) {}

    // What every device's clock shows when it starts.
    static constexpr std::int64_t kStartTime = 1'800'000'000;

    // Returns once the device has joined the lobby of its game type.
    Device& arrive(const Member& member);
    // Returns at once.
    Device& start(const Member& member);
    void restart(Device& device);

    // These keep every device running meanwhile, so that the server drops none for its silence.
    void await(const std::function<bool()>& condition);
    void awaitText(Device& device, const std::string& part);
    void awaitLobby(Device& device);
    // Both return the number of the room.
    std::string awaitRoom(Device& device);
    // From the main menu or the lobby; `choices` are the buttons to press in the dialog.
    std::string createRoom(Device& host, const std::vector<std::string>& choices = {});

    // The text of `key`, with its first marker filled, must be in the message box; `button` closes it.
    static void expectMessage(Device& device, const std::string& key, const std::string& filling = "",
                              const std::string& button = "LABEL_OK");

    ServerProcess server;
    TempDir folder;

private:
    std::deque<Device> devices;
};
