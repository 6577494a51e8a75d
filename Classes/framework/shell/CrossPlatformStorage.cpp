// CrossPlatform's stored values. The host keeps texts; numbers are written in decimal.

#include <cstdlib>

#include "framework/shell/BridgeCall.h"
#include "framework/shell/CrossPlatform.h"
#include "framework/util/ZUtility.h"

namespace {

// Text that does not begin with a number reads as 0.
template <typename Integer>
Integer getInteger(const std::string& key, Integer fallback) {
    // The fallback goes to the host as text and the answer is parsed the same way. Without a store
    // the answer is empty and gives 0, whatever the fallback.
    const std::string text = CrossPlatform::getKeychainData(key, std::to_string(fallback));
    // Parsing stops at the first character that does not fit, so "12abc" gives 12. A 64-bit value
    // read as a 32-bit int keeps its low bits: 4294967297 gives 1.
    return static_cast<Integer>(std::strtoll(text.c_str(), nullptr, 10));
}

}  // namespace

// Nesting is not counted here: two nested batches send two begins and two ends, which the host has
// to pair.
CrossPlatform::Batch::Batch() {
    tellHost(bridge::beginDataBatch);
}

// Also runs when an exception leaves the scope, so a begun batch is still ended.
CrossPlatform::Batch::~Batch() {
    tellHost(bridge::endDataBatch);
}

std::string CrossPlatform::getKeychainData(const std::string& key, const std::string& fallback) {
    // The empty text is for a host without the method; the caller's fallback is passed along for
    // the host to use.
    return askHost(bridge::getDataInCloud, "", key, fallback);
}

int CrossPlatform::getIntForKey(const std::string& key, int fallback) {
    return getInteger(key, fallback);
}

long CrossPlatform::getLongForKey(const std::string& key, long fallback) {
    return getInteger(key, fallback);
}

std::int64_t CrossPlatform::getLongLongForKey(const std::string& key, std::int64_t fallback) {
    return getInteger(key, fallback);
}

bool CrossPlatform::getBoolForKey(const std::string& key, bool fallback) {
    // Any number other than 0 reads as true, not just the 1 that setBoolForKey writes.
    return getIntForKey(key, fallback ? 1 : 0) != 0;
}

float CrossPlatform::getFloatForKey(const std::string& key, float fallback) {
    return std::strtof(getKeychainData(key, ZUtility::toString(fallback)).c_str(), nullptr);
}

void CrossPlatform::setKeychainData(const std::string& key, const std::string& value) {
    tellHost(bridge::storeDataInCloud, key, value);
}

void CrossPlatform::setIntForKey(const std::string& key, int value) {
    setLongLongForKey(key, value);
}

void CrossPlatform::setLongForKey(const std::string& key, long value) {
    setLongLongForKey(key, value);
}

void CrossPlatform::setLongLongForKey(const std::string& key, std::int64_t value) {
    setKeychainData(key, std::to_string(value));
}

void CrossPlatform::setBoolForKey(const std::string& key, bool value) {
    setIntForKey(key, value ? 1 : 0);
}

void CrossPlatform::setFloatForKey(const std::string& key, float value) {
    setKeychainData(key, ZUtility::toString(value));
}
