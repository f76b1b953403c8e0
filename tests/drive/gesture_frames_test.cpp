/*
 * Checks the input lists that play a tap or a pinch, where each inner vector holds one frame's
 * inputs. A tap takes two frames. A pinch presses in the first, moves in between and releases in
 * the last, and finger_distance compares the gap at both ends.
 */
#include "drive/gesture_frames.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace holdout::drive {
namespace {

using Kind = engine::RawInput::Kind;

TEST(DriveGestures, TapIsAPressThenAReleaseInTheNextFrame) {
    const FrameInputs frames = tap_frames(310, 42);
    ASSERT_EQ(frames.size(), 2u);
    ASSERT_EQ(frames[0].size(), 1u);
    ASSERT_EQ(frames[1].size(), 1u);
    EXPECT_EQ(frames[0][0].kind, Kind::down);
    EXPECT_EQ(frames[1][0].kind, Kind::up);
    for (const auto& f : frames) {
        EXPECT_EQ(f[0].pointer, mouse_pointer);
        EXPECT_EQ(f[0].x, 310);
        EXPECT_EQ(f[0].y, 42);
    }
}

int finger_distance(const std::vector<engine::RawInput>& frame) {
    EXPECT_EQ(frame.size(), 2u);
    EXPECT_NE(frame[0].pointer, frame[1].pointer);
    return std::abs(frame[1].x - frame[0].x);
}

TEST(DriveGestures, PinchSpreadsTwoFingersByExactlyTheAmount) {
    // Positive spreads open the fingers, negative ones close them; 7 and -7 cannot be halved into
    // whole pixels.
    for (int spread : {120, -120, 7, -7, 0, -500}) {
        const FrameInputs frames = pinch_frames(800, 450, spread);
        ASSERT_EQ(frames.size(), static_cast<std::size_t>(pinch_move_frames + 2)) << spread;
        EXPECT_EQ(frames.front()[0].kind, Kind::down);
        EXPECT_EQ(frames.back()[0].kind, Kind::up);
        for (std::size_t i = 1; i + 1 < frames.size(); ++i) EXPECT_EQ(frames[i][0].kind, Kind::move);
        const int start = finger_distance(frames.front());
        const int end = finger_distance(frames.back());
        EXPECT_EQ(end - start, spread) << spread;
        // For -500 the fingers must therefore start at least 700 apart.
        EXPECT_GE(std::min(start, end), 200) << "fingers must not cross or touch: " << spread;
        // Fingers are real fingers, never the mouse, and stay level about the centre.
        for (const auto& f : frames) {
            EXPECT_GT(f[0].pointer, mouse_pointer);
            EXPECT_EQ(f[0].y, 450);
            // 1600 is twice the centre x of 800; an odd gap, such as 700 to 901, sums to 1601.
            EXPECT_LE(std::abs(f[0].x + f[1].x - 1600), 1);
        }
    }
}

}  // namespace
}  // namespace holdout::drive
