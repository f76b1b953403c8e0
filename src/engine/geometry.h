#pragma once
// Plain geometry and colour for the engine. Room pixels, y down, angles in degrees
// counterclockwise.

#include <cstdint>

namespace engine {

struct Point {
    double x = 0, y = 0;
};

/// An axis-aligned box; edges count as inside.
struct Rect {
    double left = 0, top = 0, right = 0, bottom = 0;

    double width() const { return right - left; }
    double height() const { return bottom - top; }
    bool contains(double px, double py) const { return px >= left && px <= right && py >= top && py <= bottom; }
    bool overlaps(const Rect& o) const {
        return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom;
    }
    bool empty() const { return right < left || bottom < top; }
};

struct Color {
    std::uint8_t r = 255, g = 255, b = 255;

    static constexpr Color white() { return {255, 255, 255}; }
    static constexpr Color black() { return {0, 0, 0}; }
    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb) {
        return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)};
    }
    friend bool operator==(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
};

/// Lengths and angles as the rules use them (degrees, y down).
double length_dir_x(double length, double direction);
double length_dir_y(double length, double direction);
double point_direction(double x1, double y1, double x2, double y2);
double point_distance(double x1, double y1, double x2, double y2);

}  // namespace engine
