// A point in time with its calendar fields, in local time and in UTC. A plain value.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

class ZDate {
public:
    static ZDate create() { return {}; }
    static ZDate createWithCurrentTime();
    static ZDate createWithTimevalWithLocaltime(std::int64_t seconds, std::int64_t microseconds = 0);

    bool init() { return true; }
    bool initWithCurrentTime();

    void setTimevalWithLocaltime(std::int64_t seconds, std::int64_t microseconds = 0);
    double setTime(double seconds);
    double getTime() const;

    // Seconds east of UTC. It is read from the device once and shared by all dates.
    static int sharedTimezoneOffset();
    int getTimezoneOffset() const { return sharedTimezoneOffset(); }
    // Replaces the shared offset; this date keeps its UTC time.
    double setTimezoneOffset(int offset);

    std::int64_t getMicroseconds() const { return localTime.microseconds; }
    int getSeconds() const { return localFields.tm_sec; }
    int getMinutes() const { return localFields.tm_min; }
    int getHours() const { return localFields.tm_hour; }
    int getDay() const { return localFields.tm_mday; }
    int getWeek() const { return localFields.tm_wday; }      // 0 is Sunday.
    int getMonth() const { return localFields.tm_mon + 1; }  // 1 is January.
    int getYear() const { return localFields.tm_year + kFirstYear; }

    std::int64_t getUTCMicroseconds() const { return utcTime.microseconds; }
    int getUTCSeconds() const { return utcFields.tm_sec; }
    int getUTCMinutes() const { return utcFields.tm_min; }
    int getUTCHours() const { return utcFields.tm_hour; }
    int getUTCDay() const { return utcFields.tm_mday; }
    int getUTCWeek() const { return utcFields.tm_wday; }
    int getUTCMonth() const { return utcFields.tm_mon + 1; }
    int getUTCYear() const { return utcFields.tm_year + kFirstYear; }

    // A value out of range rolls over into the next field. Each returns the new getTime().
    double setMicroseconds(std::int64_t value);
    double setSeconds(int value) { return setLocalField(&std::tm::tm_sec, value); }
    double setMinutes(int value) { return setLocalField(&std::tm::tm_min, value); }
    double setHours(int value) { return setLocalField(&std::tm::tm_hour, value); }
    double setDay(int value) { return setLocalField(&std::tm::tm_mday, value); }
    double setMonth(int value) { return setLocalField(&std::tm::tm_mon, value - 1); }
    double setYear(int value) { return setLocalField(&std::tm::tm_year, value - kFirstYear); }

    double setUTCMicroseconds(std::int64_t value);
    double setUTCSeconds(int value) { return setUTCField(&std::tm::tm_sec, value); }
    double setUTCMinutes(int value) { return setUTCField(&std::tm::tm_min, value); }
    double setUTCHours(int value) { return setUTCField(&std::tm::tm_hour, value); }
    double setUTCDay(int value) { return setUTCField(&std::tm::tm_mday, value); }
    double setUTCMonth(int value) { return setUTCField(&std::tm::tm_mon, value - 1); }
    double setUTCYear(int value) { return setUTCField(&std::tm::tm_year, value - kFirstYear); }

    // "9:5 3/2" at 9:05 local time on 3 February.
    std::string description() const;

private:
    static constexpr int kFirstYear = 1900;

    struct TimeValue {
        std::int64_t seconds = 0;
        std::int64_t microseconds = 0;
    };

    double setLocalField(int std::tm::*field, int value);
    double setUTCField(int std::tm::*field, int value);

    void syncFromLocalTime();
    void syncFromLocalDate();
    void syncFromUTCTime();
    void syncFromUTCDate();

    TimeValue localTime;  // Since the Unix epoch.
    TimeValue utcTime;    // Shifted by the offset, so that its local fields read as UTC.
    std::tm localFields{};
    std::tm utcFields{};
};
