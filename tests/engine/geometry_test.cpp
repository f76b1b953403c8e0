/*
 * Checks that headings in degrees turn counterclockwise on a y-down screen, both when split into x
 * and y and when read back from two points.
 */
#include "engine/geometry.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Geometry, HeadingsAreCounterclockwiseWithYDown) {
    struct Case {
        double direction, dx, dy;
    };
    for (const Case& c :
         {Case{0, 10, 0}, Case{90, 0, -10}, Case{180, -10, 0}, Case{270, 0, 10}, Case{-90, 0, 10}, Case{450, 0, -10}}) {
        // Compared exactly: the axis headings must give true zeros, though the cosine of a quarter
        // turn in doubles is about 6e-17.
        EXPECT_EQ(length_dir_x(10, c.direction), c.dx) << c.direction;
        EXPECT_EQ(length_dir_y(10, c.direction), c.dy) << c.direction;
    }
    EXPECT_NEAR(length_dir_x(10, 45), 7.0710678, 1e-6);
    EXPECT_NEAR(length_dir_y(10, 45), -7.0710678, 1e-6);
    EXPECT_DOUBLE_EQ(point_direction(0, 0, 0, -5), 90);  // straight up the screen
    EXPECT_DOUBLE_EQ(point_direction(0, 0, -5, 0), 180);
    EXPECT_DOUBLE_EQ(point_direction(0, 0, 0, 5), 270);
    EXPECT_DOUBLE_EQ(point_distance(1, 1, 4, 5), 5);
}

}  // namespace
}  // namespace engine
