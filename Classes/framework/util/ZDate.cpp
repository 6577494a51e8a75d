/*
 * Keeps one moment in four forms: seconds and calendar fields, each in a local and a UTC version.
 * A setter changes one form and calls the sync method for it, and every sync path ends in
 * syncFromLocalTime, which rebuilds the fields and the UTC seconds from the local seconds. The
 * timezone offset between the two versions is shared by all dates.
 */
#include "framework/util/ZDate.h"

#include <chrono>
#include <optional>
#include <utility>

#include <fmt/core.h>

#include "engine/io/Device.h"

namespace {

constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;

// Empty until first needed or set.
std::optional<int> timezoneOffset;

std::tm toLocalFields(std::time_t seconds) {
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return fields;
}

void assign(std::tm& fields, int std::tm::*field, int value) {
    // The new date may lie on the other side of a change to or from summer time.
    if (std::exchange(fields.*field, value) != value) fields.tm_isdst = -1;
}

}  // namespace

ZDate ZDate::createWithCurrentTime() {
    ZDate date;
    date.initWithCurrentTime();
    return date;
}

ZDate ZDate::createWithTimevalWithLocaltime(std::int64_t seconds, std::int64_t microseconds) {
    ZDate date;
    date.setTimevalWithLocaltime(seconds, microseconds);
    return date;
}

bool ZDate::initWithCurrentTime() {
    const std::int64_t now = engine::device::currentTime().count();
    // 1,500,000 microseconds become 1 second and 500,000 microseconds.
    setTimevalWithLocaltime(now / kMicrosecondsPerSecond, now % kMicrosecondsPerSecond);
    return init();
}

void ZDate::setTimevalWithLocaltime(std::int64_t seconds, std::int64_t microseconds) {
    localTime = {seconds, microseconds};
    syncFromLocalTime();
}

double ZDate::setTime(double seconds) {
    // The cast drops the fraction, and the microseconds held so far stay as they are.
    localTime.seconds = static_cast<std::int64_t>(seconds);
    syncFromLocalTime();
    return static_cast<double>(localTime.seconds);
}

double ZDate::getTime() const {
    return static_cast<double>(localTime.seconds) +
           static_cast<double>(localTime.microseconds) / kMicrosecondsPerSecond;
}

int ZDate::sharedTimezoneOffset() {
    // The offset in force now is read once and then used for dates at any time of year, until
    // setTimezoneOffset replaces it.
    if (!timezoneOffset) {
        const std::time_t now = engine::device::currentTime().count() / kMicrosecondsPerSecond;
        timezoneOffset = static_cast<int>(toLocalFields(now).tm_gmtoff);
    }
    return *timezoneOffset;
}

double ZDate::setTimezoneOffset(int offset) {
    timezoneOffset = offset;
    // The UTC seconds stay and the local ones move: going from 25200 to 28800 adds 3600. Other
    // dates take up the new offset at their next sync.
    syncFromUTCTime();
    return static_cast<double>(localTime.seconds);
}

double ZDate::setMicroseconds(std::int64_t value) {
    localTime.microseconds = value;
    return getTime();
}

double ZDate::setUTCMicroseconds(std::int64_t value) {
    utcTime.microseconds = value;
    return getTime();
}

std::string ZDate::description() const {
    return fmt::format("{}:{} {}/{}", getHours(), getMinutes(), getDay(), getMonth());
}

double ZDate::setLocalField(int std::tm::*field, int value) {
    assign(localFields, field, value);
    syncFromLocalDate();
    return getTime();
}

double ZDate::setUTCField(int std::tm::*field, int value) {
    assign(utcFields, field, value);
    syncFromUTCDate();
    return getTime();
}

void ZDate::syncFromLocalTime() {
    localFields = toLocalFields(localTime.seconds);
    utcTime.seconds = localTime.seconds - sharedTimezoneOffset();
    // The offset is already taken off, and localtime_r adds the zone's own back. At seven hours
    // east, 100000 becomes 74800, whose local fields read 03:46:40, the UTC time of 100000.
    utcFields = toLocalFields(utcTime.seconds);
}

void ZDate::syncFromLocalDate() {
    // mktime accepts fields out of range, so 32 January becomes 1 February; the sync that follows
    // rebuilds all fields from the result.
    localTime.seconds = std::mktime(&localFields);
    syncFromLocalTime();
}

void ZDate::syncFromUTCTime() {
    localTime.seconds = utcTime.seconds + sharedTimezoneOffset();
    syncFromLocalTime();
}

void ZDate::syncFromUTCDate() {
    // mktime reads these fields as local time too, which matches how syncFromLocalTime made them;
    // syncFromUTCTime then adds the offset.
    utcTime.seconds = std::mktime(&utcFields);
    syncFromUTCTime();
}
