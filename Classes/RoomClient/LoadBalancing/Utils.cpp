/*
 * Filters property tables into new ones and merges a table of changes into a cached one, using the
 * first filter so that only entries with text keys can touch the cache.
 */
#include "RoomClient/LoadBalancing/Utils.h"

namespace RoomService::LoadBalancing::Internal::Utils {

Hashtable stripToCustomProperties(const Hashtable& properties) {
    Hashtable custom;
    for (const auto& [key, value] : properties) {
        if (key.is<JString>()) custom.append(key, value);
    }
    return custom;
}

Hashtable stripKeysWithNullValues(const Hashtable& properties) {
    Hashtable present;
    for (const auto& [key, value] : properties) {
        if (!value.isNull()) present.append(key, value);
    }
    return present;
}

bool applyCustomProperties(Hashtable& cache, const Hashtable& changes) {
    bool changed = false;
    for (const auto& [key, value] : stripToCustomProperties(changes)) {
        // An equal value is skipped before `changed` is set, so a table that only repeats what is
        // cached returns false.
        if (cache[key] == value) continue;
        changed = true;
        if (value.isNull()) {
            cache.remove(key);
        } else {
            cache.put(key, value);
        }
    }
    return changed;
}

}  // namespace RoomService::LoadBalancing::Internal::Utils
