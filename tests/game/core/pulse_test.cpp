#include "game/core/pulse.h"

#include <gtest/gtest.h>

namespace holdout {
namespace {

// A pulse turns only after passing a bound, so each turn lands one step beyond it; from a
// value resting on its bound it takes a frame to leave it.
TEST(Pulse, TurnsOneStepPastEachBound) {
    double value = 100, falling = 0;
    int frames = 0;
    while (falling == 0) {
        pulse_between(value, falling, 0.5, 100, 120);
        ++frames;
    }
    EXPECT_EQ(frames, 41);
    EXPECT_EQ(value, 120.5);
    while (falling == 1) {
        pulse_between(value, falling, 0.5, 100, 120);
        ++frames;
    }
    EXPECT_EQ(frames, 41 + 42);
    EXPECT_EQ(value, 99.5);
    pulse_between(value, falling, 0.5, 100, 120);
    EXPECT_EQ(value, 100);
    EXPECT_EQ(falling, 0);
}

// The direction field is the object's own: a value set falling from outside keeps falling.
TEST(Pulse, FollowsTheDirectionItIsGiven) {
    double value = 110, falling = 1;
    pulse_between(value, falling, 1, 80, 120);
    EXPECT_EQ(value, 109);
    EXPECT_EQ(falling, 1);
}

}  // namespace
}  // namespace holdout
