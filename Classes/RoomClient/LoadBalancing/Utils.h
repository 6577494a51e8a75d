// Property tables mix the service's byte keys with the game's text keys; these tell them apart.
#pragma once

#include "RoomClient/LoadBalancing/Types.h"

namespace RoomService::LoadBalancing::Internal::Utils {

// The entries with text keys, in their order.
Hashtable stripToCustomProperties(const Hashtable& properties);
Hashtable stripKeysWithNullValues(const Hashtable& properties);

// Puts the custom entries of `changes` into `cache`, where a null value deletes. True when that changed it.
bool applyCustomProperties(Hashtable& cache, const Hashtable& changes);

// Takes a well-known property when the table has it; a value of another type reads as zero or empty.
template <typename T>
void cacheIfPresent(T& field, const Hashtable& properties, const Common::Key& key) {
    if (properties.contains(key)) field = properties.get<T>(key);
}

}  // namespace RoomService::LoadBalancing::Internal::Utils
