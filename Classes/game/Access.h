// Shorthands that the manager's files share.
#pragma once

#include "RoomClient/RoomClient.h"
#include "game/GUIManager.h"
#include "match/GUIBoard.h"
#include "match/GUIControl.h"

// Gives short references to the network client, the board and the control panel; the pointers
// behind them must be set before a call.
inline RoomClient& network() {
    return *RoomClient::getInstance();
}
inline RoomService::LoadBalancing::Client& client() {
    return network().client;
}
inline GUIBoard& board() {
    return *screens().board;
}
inline GUIControl& panel() {
    return *screens().control;
}
