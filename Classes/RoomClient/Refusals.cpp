/*
 * Tells refusals that pass from lasting ones, and spaces out the repeated requests.
 */
#include "RoomClient/Refusals.h"

#include <algorithm>

#include "transport/Codes.h"

namespace Refusals {
namespace {

constexpr std::chrono::milliseconds kFirstPause{250};
constexpr int kLongestPauseInFirstPauses = 16;

}  // namespace

bool passes(int errorCode) {
    return errorCode == RoomService::ErrorCode::NotAllowedNow ||
           errorCode == RoomService::ErrorCode::ServerFull;
}

std::chrono::milliseconds pauseBefore(int retry) {
    // Retries 1, 2 and 5 double 0, 1 and 4 times, for 250 ms, 500 ms and 4 s; 0 waits like 1.
    const int doublings = std::clamp(retry - 1, 0, 4);
    return kFirstPause * std::min(1 << doublings, kLongestPauseInFirstPauses);
}

}  // namespace Refusals
