/*
 * Holds the delivery settings of one event, turns the borrowed target array into a list of its
 * own, and prints the settings. `Peer::opRaiseEvent` and `toString` both read the targets through
 * `copyTargetPlayers`, so pointer and count are combined in one place.
 */
#include "RoomClient/LoadBalancing/RaiseEventOptions.h"

#include <fmt/core.h>

namespace RoomService::LoadBalancing {

// The tag is no argument here; it stays 0 until `setTag` is called.
RaiseEventOptions::RaiseEventOptions(Byte channelID, Byte eventCaching, const int* targetPlayers,
                                     std::int16_t numTargetPlayers, ReceiverGroup receiverGroup,
                                     Byte interestGroup, WebFlags webFlags, int cacheSliceIndex)
    : channelID(channelID),
      eventCaching(eventCaching),
      targetPlayers(targetPlayers),
      numTargetPlayers(numTargetPlayers),
      receiverGroup(receiverGroup),
      interestGroup(interestGroup),
      webFlags(std::move(webFlags)),
      cacheSliceIndex(cacheSliceIndex) {}

JVector<int> RaiseEventOptions::copyTargetPlayers() const {
    // The count is signed: without this test a negative one would make a range that ends before it
    // begins.
    if (targetPlayers == nullptr || numTargetPlayers <= 0) return {};
    return JVector<int>(targetPlayers, targetPlayers + numTargetPlayers);
}

JString& RaiseEventOptions::toString(JString& text, bool withTypes) const {
    return text += fmt::format(
               "{{channelID={}, eventCaching={}, targetPlayers={}, receiverGroup={}, interestGroup={}, "
               "webFlags={}, cacheSliceIndex={}}}",
               channelID, eventCaching, Object(copyTargetPlayers()).toString(withTypes),
               static_cast<int>(receiverGroup), interestGroup, webFlags.toString(withTypes), cacheSliceIndex);
}

}  // namespace RoomService::LoadBalancing
