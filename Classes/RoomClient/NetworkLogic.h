// The game's one doorway to the room service. It owns the client, turns its callbacks into a small State
// and passes on to the listeners what the game cares about. Main thread only; everything arrives inside
// `run`.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "RoomClient/EventOutbox.h"
#include "RoomClient/LoadBalancing/Client.h"
#include "RoomClient/OutputListener.h"
#include "RoomClient/RoomServiceSettings.h"
#include "RoomClient/StateAccessor.h"

class NetworkLogic : protected RoomService::LoadBalancing::Listener {
public:
    // All that the network code knows of the game type.
    struct Venue {
        bool isKingChess = false;  // Decides the region.
        JString lobbyName{};       // Joined again whenever the client comes back from a game server.
    };

    explicit NetworkLogic(RoomServiceSettings settings);
    ~NetworkLogic() override;

    // To be called whenever the game type is set.
    void setVenue(Venue newVenue) { venue = std::move(newVenue); }

    // The id of the first call is kept for good. False when the client refuses, as it does while connected.
    bool connect(const JString& userId);
    void disconnect();
    // Breaks the connection without a goodbye, as a failing network would. False when there is none.
    bool cutConnection();
    // Sends, receives and calls the listeners. Once a frame.
    void run();

    bool opCreateRoom(const JString& roomName, const JString& lobbyName, std::uint8_t maxPlayers,
                      const Hashtable& properties, const JVector<JString>& propsListedInLobby,
                      int playerTtlMs);
    bool opJoinRandomRoom(const Hashtable& expectedProperties, const JString& lobbyName,
                          const JString& filter);
    void opLeaveRoom(bool willComeBack = false);
    // False when there is no last room (none was entered yet, or the last join by name failed), or when the
    // client cannot ask for it now.
    bool opRejoinLastRoom();
    // Without `targets` (actor numbers) the event goes to everybody else in the room. An event that the
    // server refuses for now goes out again; one that cannot pass costs the connection, after which the
    // device comes back to its seat as after any broken line, though without asking the player.
    void sendEvent(std::uint8_t code, const Hashtable& payload, std::uint8_t channel = 0,
                   bool reliable = true, std::span<const int> targets = {});

    // The connection was given up to mend an event that the server refused: coming back to the room is the
    // rest of that, and wants no word from the player. Until the next `connect`.
    bool hasDroppedToComeBack() const { return droppedToComeBack; }

    State getState() const { return stateAccessor.getState(); }
    void registerForStateUpdates(NetworkLogicListener* listener) {
        stateAccessor.registerForStateUpdates(listener);
    }
    void unregisterForStateUpdates(NetworkLogicListener* listener) {
        stateAccessor.unregisterForStateUpdates(listener);
    }
    // The game joins the lobby of its game type itself.
    static constexpr bool isNotAutoJoinLobby() { return true; }

    RoomService::LoadBalancing::Client client;

private:
    using DebugLevel = RoomService::Common::DebugLevel;

    // The client's callbacks (NetworkLogicCallbacks.cpp).
    void debugReturn(DebugLevel level, const JString& text) override;
    void connectionErrorReturn(int errorCode) override;
    void clientErrorReturn(int errorCode) override;
    void warningReturn(int warningCode) override;
    void serverErrorReturn(int errorCode) override;
    void connectReturn(int errorCode, const JString& errorText, const JString& cluster) override;
    void connectReturn(int errorCode, const JString& errorText, const JString& region,
                       const JString& cluster) override;
    void disconnectReturn() override;
    void onAvailableRegions(const JVector<JString>& regions, const JVector<JString>& servers) override;
    void onCustomAuthenticationIntermediateStep(const RoomService::Common::Dictionary& data) override;
    void joinLobbyReturn() override;
    void leaveLobbyReturn() override;
    void lobbyRefusal(RoomService::OperationCode code, int errorCode, const JString& errorText) override;
    void raiseEventRefusal(int errorCode, const JString& errorText, int tag) override;
    void changeGroupsReturn(int errorCode) override;
    void onRoomListUpdate() override;
    void createRoomReturn(int playerNr, const Hashtable& roomProperties, const Hashtable& playerProperties,
                          int errorCode, const JString& errorText) override;
    void joinRoomReturn(int playerNr, const Hashtable& roomProperties, const Hashtable& playerProperties,
                        int errorCode, const JString& errorText) override;
    void joinRandomRoomReturn(int playerNr, const Hashtable& roomProperties,
                              const Hashtable& playerProperties, int errorCode,
                              const JString& errorText) override;
    void joinOrCreateRoomReturn(int, const Hashtable&, const Hashtable&, int, const JString&) override {}
    void leaveRoomReturn(int errorCode, const JString& errorText) override;
    void joinRoomEventAction(int playerNr, const JVector<int>& playerNrs, const Player& player) override;
    void leaveRoomEventAction(int playerNr, bool isInactive) override;
    void onRoomPropertiesChange(const Hashtable& changes) override;
    void disconnectEventAction(int playerNr) override;
    void customEventAction(int playerNr, std::uint8_t code, const Object& content) override;

    void trace(const char* callback, DebugLevel level = DebugLevel::Info) const;
    void traceOutcome(const char* callback, int errorCode, const JString& errorText) const;
    void rememberRoom(int playerNr);
    void joinVenueLobby();
    void returnToLobbyAfterRefusal();

    // Asking again (NetworkLogicRetries.cpp).
    void transmit(EventOutbox::Event event);
    void sendDueEvents(bool all = false);
    void askAgainWhenDue();
    // A refusal that passes with time puts off the request; false for any other.
    bool putOff(int errorCode, bool isLogin, std::function<bool()> request);
    bool dial();

    struct PutOff {
        EventOutbox::Time due;
        bool isLogin = false;           // The connection waits for it, and is not down meanwhile.
        std::function<bool()> request;  // False: not yet possible, so asked again the next frame.
    };

    const RoomServiceSettings settings;
    Venue venue;
    std::optional<JString> firstUserId;
    JString lastRoomName;
    int localPlayerNr = 0;
    RoomService::Common::Logger logger;
    StateAccessor stateAccessor;
    EventOutbox outbox;
    // A login, a lobby request or a return to a kept seat, asked again when it is due.
    std::optional<PutOff> putOffRequest;
    int refusalsInARow = 0;
    bool isReturning = false;  // To a kept seat, by the last join.
    bool droppedToComeBack = false;
    bool owesDisconnection = false;
    OutputListener outputListener;
};
