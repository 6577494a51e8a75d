// What the `state` and `pump` commands tell of the running game.
#pragma once

#include "tests/driver/Answer.h"

void describeGame(Answer& answer);
// The bytes of all frames so far, and the results of the online games that have ended since the last call.
void describeTraffic(Answer& answer);
