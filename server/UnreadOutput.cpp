/*
 * Keeps three counts in step: what a backlog holds, what its address's share holds, and the total
 * over all shares. A backlog takes part from `join` until `leave` or `enforce` removes it; in
 * between, `update` and `share` report how its output grows and shrinks, and without a share they
 * do nothing. Growth is reported first and `enforce` called after it, which picks the connections
 * to end. There is no lock here, so calls must not overlap.
 */
#include "server/UnreadOutput.h"

#include <algorithm>
#include <vector>

namespace RoomService::Server {
namespace {

// Bytes that have waited count for more: a client that reads catches up within moments, even when it was
// just sent much, while one that reads slowly or not at all stays behind with all that it holds.
double weightOf(std::size_t bytes, Time behindSince, Time now) {
    // 1,000 bytes that have waited 9 seconds weigh 10,000, as much as 10,000 bytes queued just
    // now.
    const std::chrono::duration<double> behind = now - behindSince;
    return static_cast<double>(bytes) * (1 + behind.count());
}

}  // namespace

void UnreadOutput::join(const SourceAddress& source, Backlog& backlog) {
    // An entry of an unordered_map stays where it is when the map grows, so the pointer kept in
    // the backlog holds until the share is erased.
    Share& share = shares.try_emplace(source).first->second;
    share.source = source;
    share.backlogs.insert(&backlog);
    backlog.share = &share;
}

void UnreadOutput::leave(Backlog& backlog) {
    Share* share = backlog.share;
    if (share == nullptr) return;
    remove(backlog);
    forgetIfEmpty(*share);
}

void UnreadOutput::update(Backlog& backlog, std::size_t bytes, Time now) {
    if (backlog.share == nullptr) return;
    if (backlog.bytes + backlog.sharedBytes == 0) backlog.behindSince = now;
    // The difference is unsigned and wraps when the backlog shrinks, yet the sums come out right:
    // going from 500 to 200 bytes takes 300 off both.
    backlog.share->bytes += bytes - backlog.bytes;
    owedInAll += bytes - backlog.bytes;
    backlog.bytes = bytes;
}

void UnreadOutput::share(Backlog& backlog, const std::string& frame, bool held, Time now) {
    if (backlog.share == nullptr) return;
    if (held) {
        if (backlog.bytes + backlog.sharedBytes == 0) backlog.behindSince = now;
        ++backlog.shared[&frame];
        backlog.sharedBytes += frame.size();
        return holdShared(*backlog.share, frame);
    }
    const auto holding = backlog.shared.find(&frame);
    if (holding == backlog.shared.end()) return;
    if (--holding->second == 0) backlog.shared.erase(holding);
    backlog.sharedBytes -= frame.size();
    releaseShared(*backlog.share, &frame, 1);
}

void UnreadOutput::holdShared(Share& share, const std::string& frame) {
    // When three connections of an address hold a 1,000-byte frame, the first adds 1,000 to the
    // share and the other two just raise the count.
    Share::Held& held = share.frames[&frame];
    if (held.times++ > 0) return;
    share.bytes += held.bytes = frame.size();
    owedInAll += held.bytes;
}

// Without looking at the frame, which may have been let go already.
void UnreadOutput::releaseShared(Share& share, const std::string* frame, int times) {
    const auto held = share.frames.find(frame);
    held->second.times -= times;
    if (held->second.times > 0) return;
    share.bytes -= held->second.bytes;
    owedInAll -= held->second.bytes;
    share.frames.erase(held);
}

void UnreadOutput::enforce(const Backlog& grown, Time now) {
    Share* share = grown.share;
    if (share == nullptr || share->bytes <= bound) return;
    std::vector<Backlog*> furthestBehind;
    while (share->bytes > bound) {
        Backlog* next = *std::ranges::max_element(share->backlogs, {}, [now](const Backlog* backlog) {
            return weightOf(backlog->bytes + backlog->sharedBytes, backlog->behindSince, now);
        });
        // Taken out of the share at once, so that the next turn weighs those that remain; when
        // none does, the share is at 0 bytes and the loop ends.
        remove(*next);
        furthestBehind.push_back(next);
    }
    forgetIfEmpty(*share);
    // Each of these has lost its share by now, so a `leave` made while its connection ends does
    // nothing.
    for (Backlog* backlog : furthestBehind) backlog->cutOff();
}

std::size_t UnreadOutput::owedTo(const SourceAddress& source) const {
    const auto found = shares.find(source);
    return found == shares.end() ? 0 : found->second.bytes;
}

void UnreadOutput::remove(Backlog& backlog) {
    Share& share = *backlog.share;
    share.bytes -= backlog.bytes;
    owedInAll -= backlog.bytes;
    for (const auto& [frame, times] : backlog.shared) releaseShared(share, frame, times);
    share.backlogs.erase(&backlog);
    backlog.share = nullptr;
    backlog.bytes = 0;
    backlog.sharedBytes = 0;
    backlog.shared.clear();
}

void UnreadOutput::forgetIfEmpty(const Share& share) {
    // A copy, since the key goes with the share.
    if (share.backlogs.empty()) shares.erase(SourceAddress(share.source));
}

}  // namespace RoomService::Server
