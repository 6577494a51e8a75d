// The game server's requests: entering a room, and what its members do there.

#include "server/Realm.h"

namespace RoomService::Server {
namespace {

// Refuses instead of returning null, so the operations below can use the room without testing for
// it. Entering is the one request here that does not go through it, because it needs a session
// without a room.
Room& roomOf(const Session& session) {
    if (session.room == nullptr) throw Refusal{ErrorCode::NotAllowedNow, "not in a room"};
    return *session.room;
}

}  // namespace

void Realm::handleOnGameServer(Session& session, const Request& request) {
    switch (request.message.code) {
        case OperationCode::CreateRoom:
        case OperationCode::JoinRoom: return enterRoom(session, request);
        case OperationCode::RaiseEvent: return roomOf(session).raiseEvent(session, request);
        case OperationCode::ChangeGroups: return roomOf(session).changeGroups(session, request);
        case OperationCode::SetProperties:
            roomOf(session).setProperties(session, request);
            return settle(roomOf(session), request.now);
        case OperationCode::LeaveRoom: {
            // Held by reference before leaving, so that `settle` does not depend on the session
            // still pointing at its room.
            Room& room = roomOf(session);
            room.leave(session, request.optional<bool>(ParameterCode::IsInactive), request.now);
            session.answer(request);
            return settle(room, request.now);
        }
        default: throw Refusal{ErrorCode::NotAllowedNow, "not an operation of the game server"};
    }
}

// Finishes what the master began: a room must already have been announced there, so a name that
// `findRoom` does not know is refused even to one who may create it. Refusals leave by exception,
// so the `settle` at the end runs only for a session that got in.
void Realm::enterRoom(Session& session, const Request& request) {
    require(session.room == nullptr, ErrorCode::NotAllowedNow, "already in a room");
    const JoinMode mode = readJoinMode(request);
    const bool mustCreate = request.message.code == OperationCode::CreateRoom;
    Room* room = findRoom(request.name(ParameterCode::RoomName));
    if (room == nullptr) throw Refusal{ErrorCode::NoSuchRoom, "no such room"};

    // An announced room stays closed until somebody who holds a promise, and asks in a way that
    // may create, arrives. Others get the same refusal as for a name that does not exist. A plain
    // join is refused here even with a promise.
    if (!room->isCreated()) {
        const bool mayCreate = mustCreate || mode == JoinMode::CreateIfMissing;
        require(mayCreate && room->hasPromised(session.identity), ErrorCode::NoSuchRoom, "no such room");
        room->create(session, request, readRoomOptions(request));
    } else if (mustCreate) {
        throw Refusal{ErrorCode::NameTaken, "a room of that name exists"};
    } else if (mode == JoinMode::Rejoin) {
        // A return to a kept seat spends nothing of its address, so that no other can refuse it.
        room->rejoin(session, request);
    } else {
        // A promise was weighed against the address's seats on the master when it was made, so
        // only one who comes without it is weighed here, for a single seat.
        if (!room->hasPromised(session.identity)) requireSeats(session, 1, request.now);
        // Counted before joining, so the entry stands even if `join` throws.
        room->countEntryFrom(session.address, request.now);
        room->join(session, request);
    }
    settle(*room, request.now);
}

}  // namespace RoomService::Server
