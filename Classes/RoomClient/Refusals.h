// Which refusals of the room service pass with time, and how long to wait before asking again, so that a
// busy server is not asked faster the busier it is.
#pragma once

#include <chrono>

namespace Refusals {

// A server that asks too much of an address at the moment, or that is full, may say yes a little later.
// Any other refusal would be repeated word for word.
bool passes(int errorCode);

// Before the `retry`th ask again, counted from 1: a quarter of a second, doubled each time up to 4 s.
std::chrono::milliseconds pauseBefore(int retry);

}  // namespace Refusals
