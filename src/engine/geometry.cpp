#include "engine/geometry.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Whole quarter turns give exact components, so a heading of 90 moves straight up
// without a stray 6e-17 sideways.
bool quarter_turn(double direction, double& c, double& s) {
    double d = std::fmod(direction, 360.0);
    if (d < 0) d += 360.0;
    if (d == 0) return c = 1, s = 0, true;
    if (d == 90) return c = 0, s = 1, true;
    if (d == 180) return c = -1, s = 0, true;
    if (d == 270) return c = 0, s = -1, true;
    return false;
}

}  // namespace

double length_dir_x(double length, double direction) {
    double c = 0, s = 0;
    if (quarter_turn(direction, c, s)) return length * c;
    return length * std::cos(direction * (std::numbers::pi / 180.0));
}

double length_dir_y(double length, double direction) {
    double c = 0, s = 0;
    if (quarter_turn(direction, c, s)) return -(length * s);
    return -(length * std::sin(direction * (std::numbers::pi / 180.0)));
}

double point_direction(double x1, double y1, double x2, double y2) {
    // y grows downward, so "up" on screen is a negative dy and a positive angle.
    double d = std::atan2(-(y2 - y1), x2 - x1) * (180.0 / std::numbers::pi);
    if (d < 0) d += 360.0;
    return d;
}

double point_distance(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace engine
