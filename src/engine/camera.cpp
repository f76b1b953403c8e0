/*
 * Places the view in the room and maps points of the view's layout to the room. `follow` centres
 * on the target first and clamps afterwards, so the room's edges win over the target. `picture`
 * fits the held aspect into the window, and `held_aspect` turns a display's ratio into one within
 * the camera's range.
 */
#include "engine/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/instance.h"

namespace engine {

void Camera::follow(double room_width, double room_height) {
    if (!enabled) return;
    const Instance* t = target.get();
    if (t == nullptr || !t->active()) return;
    x = t->x - width() / 2;
    y = t->y - height / 2;
    clamp(room_width, room_height);
}

Point Camera::view_to_room(Point v) const {
    return {x + v.x * zoom(), y + v.y * zoom()};
}

Rect Camera::view_to_room(const Rect& v) const {
    const Point a = view_to_room(Point{v.left, v.top}), b = view_to_room(Point{v.right, v.bottom});
    return {a.x, a.y, b.x, b.y};
}

namespace {

// Keeps [pos, pos + size) inside [0, room); a room smaller than the view is centred in it.
double clamp_axis(double pos, double size, double room) {
    // A view 1600 wide in a room 1000 wide stands at -300, with 300 spare on either side.
    // Returning here also keeps the upper bound below above 0, which std::clamp needs.
    if (size >= room) return (room - size) / 2;
    return std::clamp(pos, 0.0, room - size);
}

}  // namespace

void Camera::clamp(double room_width, double room_height) {
    x = clamp_axis(x, width(), room_width);
    y = clamp_axis(y, height, room_height);
}

Rect Viewport::picture() const {
    const double w = window_w, h = window_h;
    if (w <= 0 || h <= 0) return {0, 0, 0, 0};
    // At 16:9, a 2000 x 900 window gets a picture 1600 wide, from 200 to 1800.
    if (w / h > aspect) {
        // Wider than the held aspect: bars left and right.
        const double pw = h * aspect;
        const double left = (w - pw) / 2;
        return {left, 0, left + pw, h};
    }
    const double ph = w / aspect;
    const double top = (h - ph) / 2;
    return {0, top, w, top + ph};
}

double held_aspect(double display_aspect) {
    if (!std::isfinite(display_aspect) || display_aspect <= 0) return Camera::min_aspect;
    return std::clamp(display_aspect, Camera::min_aspect, Camera::max_aspect);
}

}  // namespace engine
