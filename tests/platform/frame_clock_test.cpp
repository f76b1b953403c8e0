#include "platform/frame_clock.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameClock, KeepsTheWorldRateAndBoundsTheCatchUp) {
    platform::FrameClock clock(4);
    clock.reset(10.0);
    EXPECT_EQ(clock.due(10.0, 30), 1);  // the first frame is due at once
    EXPECT_EQ(clock.due(10.01, 30), 0);
    EXPECT_NEAR(clock.wait(10.01), 1.0 / 30 - 0.01, 1e-9);

    // A 60 Hz display and a 90 fps world: frames come one or two per shown picture, 90 a second.
    int frames = 0;
    for (int shown = 1; shown <= 60; ++shown) frames += clock.due(10.0 + 1.0 / 30 + shown / 60.0, 90);
    EXPECT_NEAR(frames, 90, 2);

    // A stall of a whole second catches up four frames, then lets the rest go.
    EXPECT_EQ(clock.due(12.5, 30), 4);
    EXPECT_EQ(clock.due(12.5 + 0.5 / 30, 30), 0);
    EXPECT_EQ(clock.due(12.5 + 1.0 / 30, 30), 1);
}

}  // namespace
