// How an event is delivered.
#pragma once

#include <cstdint>

#include "RoomClient/LoadBalancing/Chainable.h"
#include "RoomClient/LoadBalancing/WebFlags.h"

namespace RoomService::LoadBalancing {

class RaiseEventOptions : public Common::ToString, public Chainable<RaiseEventOptions> {
public:
    explicit RaiseEventOptions(Byte channelID = 0, Byte eventCaching = 0, const int* targetPlayers = nullptr,
                               std::int16_t numTargetPlayers = 0,
                               ReceiverGroup receiverGroup = ReceiverGroup::Others, Byte interestGroup = 0,
                               WebFlags webFlags = {}, int cacheSliceIndex = 0);

    Byte getChannelID() const { return channelID; }
    RaiseEventOptions& setChannelID(Byte value) { return set(channelID, value); }
    // 0 is not cached; 10 to 13 make the request a command to the room's event cache.
    Byte getEventCaching() const { return eventCaching; }
    RaiseEventOptions& setEventCaching(Byte value) { return set(eventCaching, value); }
    // The actor numbers are not copied: they must last until the event has been raised.
    const int* getTargetPlayers() const { return targetPlayers; }
    RaiseEventOptions& setTargetPlayers(const int* value) { return set(targetPlayers, value); }
    std::int16_t getNumTargetPlayers() const { return numTargetPlayers; }
    RaiseEventOptions& setNumTargetPlayers(std::int16_t value) { return set(numTargetPlayers, value); }
    JVector<int> copyTargetPlayers() const;
    ReceiverGroup getReceiverGroup() const { return receiverGroup; }
    RaiseEventOptions& setReceiverGroup(ReceiverGroup value) { return set(receiverGroup, value); }
    // 0 is no group.
    Byte getInterestGroup() const { return interestGroup; }
    RaiseEventOptions& setInterestGroup(Byte value) { return set(interestGroup, value); }
    const WebFlags& getWebFlags() const { return webFlags; }
    RaiseEventOptions& setWebFlags(const WebFlags& value) { return set(webFlags, value); }
    int getCacheSliceIndex() const { return cacheSliceIndex; }
    RaiseEventOptions& setCacheSliceIndex(int value) { return set(cacheSliceIndex, value); }
    // A refusal of the event carries it back; 0 is none.
    int getTag() const { return tag; }
    RaiseEventOptions& setTag(int value) { return set(tag, value); }

    using ToString::toString;
    JString& toString(JString& text, bool withTypes = false) const override;

private:
    Byte channelID;
    Byte eventCaching;
    const int* targetPlayers;
    std::int16_t numTargetPlayers;
    ReceiverGroup receiverGroup;
    Byte interestGroup;
    WebFlags webFlags;
    int cacheSliceIndex;
    int tag = 0;
};

}  // namespace RoomService::LoadBalancing
