// What the `state` command tells of the running game.
#pragma once

#include "tests/driver/Answer.h"

void describeGame(Answer& answer);
