/*
 * Checks two ways of controlling when a callback runs: a task queue that another thread fills and
 * drain() empties one batch at a time, and callbacks that go quiet once their Lifetime is renewed
 * or destroyed.
 */
#include <optional>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "base/MainThread.h"

using testing::ElementsAre;

TEST(MainThread, WhatATaskPostsWaitsForTheNextFrame) {
    std::vector<int> ran;
    std::thread([&] {
        main_thread::post([&] {
            ran.push_back(1);
            main_thread::post([&] { ran.push_back(3); });
        });
        main_thread::post([&] { ran.push_back(2); });
    }).join();

    // The thread has been joined, so 1 and 2 are queued by now. Task 3 is queued while this call
    // runs and has to wait for the next one.
    main_thread::drain();
    EXPECT_THAT(ran, ElementsAre(1, 2));
    main_thread::drain();
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
}

TEST(Lifetime, AGuardedCallbackDiesWithItsOwnerOrARenewal) {
    std::vector<int> ran;
    const auto note = [&](int value) { ran.push_back(value); };
    std::optional<Lifetime> owner(std::in_place);

    const auto first = owner->guard(note);
    first(1);
    owner->renew();
    first(2);
    const auto second = owner->guard(note);
    second(3);
    owner.reset();
    second(4);
    EXPECT_THAT(ran, ElementsAre(1, 3));
}
