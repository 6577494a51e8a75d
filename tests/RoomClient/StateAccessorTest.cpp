/*
 * Checks whom StateAccessor calls, and in which order, when its list of listeners has duplicates
 * or changes during a call. Each Hook adds its letter to one shared string, which notify() empties
 * before it sets a state and returns afterwards, so "aba" reads as three calls in that order.
 */
#include <functional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "RoomClient/StateAccessor.h"

namespace {

struct Hook : NetworkLogicListener {
    Hook(std::string& calls, char name) : calls(calls), name(name) {}

    void stateUpdate(State) override {
        calls += name;
        // Emptied before it is called, so a nested call of this hook cannot run it a second time.
        if (once) std::exchange(once, nullptr)();
    }

    std::string& calls;
    char name;
    std::function<void()> once;
};

struct StateAccessorTest : testing::Test {
    std::string notify() {
        calls.clear();
        accessor.setState(State::Connected);
        return calls;
    }

    StateAccessor accessor;
    std::string calls;
    // Declared after the string, because the hooks hold a reference to it.
    Hook a{calls, 'a'}, b{calls, 'b'}, c{calls, 'c'}, d{calls, 'd'};
};

TEST_F(StateAccessorTest, EveryRegistrationIsCalledInItsPlace) {
    for (Hook* hook : {&a, &b, &a}) accessor.registerForStateUpdates(hook);
    EXPECT_EQ(notify(), "aba");
    accessor.unregisterForStateUpdates(&a);
    // This hook was never registered, and removing it changes nothing. The call before took away
    // just the first of the two entries for `a`, which turns "aba" into "ba".
    accessor.unregisterForStateUpdates(&c);
    EXPECT_EQ(notify(), "ba");
}

TEST_F(StateAccessorTest, ChangingTheListInsideAHookSkipsNobodyElse) {
    for (Hook* hook : {&a, &b, &c}) accessor.registerForStateUpdates(hook);
    a.once = [&] {
        accessor.unregisterForStateUpdates(&a);
        accessor.unregisterForStateUpdates(&c);
        accessor.registerForStateUpdates(&d);
        accessor.dispatchRoomListUpdate();  // A dispatch within the dispatch.
    };
    // `c` was removed before its turn and is not called any more, while `d`, added during the
    // round, still gets its call.
    EXPECT_EQ(notify(), "abd");
    EXPECT_EQ(notify(), "bd");
}

}  // namespace
