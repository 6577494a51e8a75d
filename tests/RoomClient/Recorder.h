// A client's listener that writes down, one line each, what it hears.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "RoomClient/LoadBalancing/Listener.h"

namespace RoomService::LoadBalancing {

// Tests compare the recorded lines literally, so the wording and spacing of each format are part
// of what they rely on. Arguments left unnamed in the callbacks below do not show up in the lines.
class Recorder : public Listener {
public:
    // What was heard since the last call.
    std::vector<std::string> take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    std::string log;
    // Runs inside every callback, ahead of any look at its arguments that are rooms or players.
    std::function<void()> react = [] {};

private:
    template <typename... Args>
    void hear(fmt::format_string<Args...> format, Args&&... args) {
        // The text is complete and stored before react runs, so whatever react changes can't alter
        // this line, and react finds it as the last in heard.
        heard.push_back(fmt::format(format, std::forward<Args>(args)...));
        react();
    }
    void hearRoom(const char* kind, int number, const Hashtable& room, const Hashtable& players, int error) {
        // After an error only the code is written, and number, room and players are ignored: error
        // 7 for a join gives "join failed 7", while error 0 as player 2 gives "join as 2" followed
        // by the two tables.
        if (error != 0) return hear("{} failed {}", kind, error);
        hear("{} as {} {} {}", kind, number, room.toString(), players.toString());
    }
    void hearStats(const char* kind, const JVector<LobbyStatsResponse>& stats) {
        // With no lobbies this stays empty, and the line is the kind followed by a single space.
        JString text;
        for (const LobbyStatsResponse& lobby : stats) lobby.toString(text);
        hear("{} {}", kind, text);
    }

    // Debug text goes to the log alone: it adds no line to heard and doesn't run react.
    void debugReturn(Common::DebugLevel, const JString& text) override { log += text + '\n'; }
    void connectionErrorReturn(int code) override { hear("connection error {}", code); }
    void clientErrorReturn(int code) override { hear("client error {}", code); }
    void warningReturn(int code) override { hear("warning {}", code); }
    void serverErrorReturn(int code) override { hear("server error {}", code); }
    void connectReturn(int code, const JString& text, const JString& cluster) override {
        // The quotes keep empty texts visible: code 0 with two empty strings reads "connect 0 ''
        // ''".
        hear("connect {} '{}' '{}'", code, text, cluster);
    }
    // A call of this overload, or of the next callback, leaves a line that stands out when a test
    // compares what was heard.
    void connectReturn(int, const JString&, const JString&, const JString&) override { hear("unexpected"); }
    void disconnectEventAction(int) override { hear("unexpected"); }
    void disconnectReturn() override { hear("disconnected"); }
    void onAvailableRegions(const JVector<JString>& regions, const JVector<JString>&) override {
        hear("regions {}", Object(regions).toString());
    }
    void onCustomAuthenticationIntermediateStep(const Dictionary& data) override {
        hear("step {}", data.toString());
    }

    void joinLobbyReturn() override { hear("in lobby"); }
    void leaveLobbyReturn() override { hear("left lobby"); }
    // Tells only that the list changed; a test that wants the rooms has to ask the client.
    void onRoomListUpdate() override { hear("room list"); }
    void onFindFriendsResponse() override { hear("friends"); }
    void onLobbyStatsResponse(const JVector<LobbyStatsResponse>& stats) override {
        hearStats("stats", stats);
    }
    void onLobbyStatsUpdate(const JVector<LobbyStatsResponse>& stats) override {
        hearStats("stats update", stats);
    }
    void onCacheSliceChanged(int slice) override { hear("slice {}", slice); }
    void webRpcReturn(int code, const JString&, const JString& path, int result,
                      const Dictionary& data) override {
        hear("web {} '{}' {} {}", code, path, result, data.toString());
    }

    void createRoomReturn(int nr, const Hashtable& room, const Hashtable& players, int error,
                          const JString&) override {
        hearRoom("create", nr, room, players, error);
    }
    void joinOrCreateRoomReturn(int nr, const Hashtable& room, const Hashtable& players, int error,
                                const JString&) override {
        hearRoom("join or create", nr, room, players, error);
    }
    void joinRoomReturn(int nr, const Hashtable& room, const Hashtable& players, int error,
                        const JString&) override {
        hearRoom("join", nr, room, players, error);
    }
    void joinRandomRoomReturn(int nr, const Hashtable& room, const Hashtable& players, int error,
                              const JString&) override {
        hearRoom("random", nr, room, players, error);
    }
    void leaveRoomReturn(int code, const JString&) override { hear("left room {}", code); }

    void joinRoomEventAction(int, const JVector<int>&, const Player& player) override {
        // Here react runs first, the reverse of hear. The player is read only afterwards, so the
        // reference has to survive what react does, and while react runs this line is not in heard
        // yet.
        react();
        heard.push_back(
            fmt::format("{} came{}", player.getNumber(), player.getIsMasterClient() ? " as master" : ""));
    }
    void leaveRoomEventAction(int nr, bool inactive) override {
        // Starts with the player's number, as in "3 dropped" for an inactive player 3, which sets
        // it apart from the client's own "left room 0".
        hear("{} {}", nr, inactive ? "dropped" : "left");
    }
    void customEventAction(int nr, Byte code, const Object& content) override {
        // The event code comes first and the sender second, the other way round from the
        // parameters.
        hear("event {} from {}: {}", code, nr, content.toString());
    }
    void onRoomPropertiesChange(const Hashtable& changes) override { hear("room {}", changes.toString()); }
    void onPlayerPropertiesChange(int nr, const Hashtable& changes) override {
        hear("player {} {}", nr, changes.toString());
    }
};

}  // namespace RoomService::LoadBalancing
