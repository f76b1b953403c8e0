/*
 * Takes the picture's rectangle from engine::Viewport and turns it into a clip rectangle and the
 * maps that place coordinates in it.
 */
#include "platform/letterbox.h"

#include <cmath>

namespace platform {

engine::Rect picture_rect(int window_w, int window_h, double aspect) {
    engine::Viewport v;
    v.window_w = window_w;
    v.window_h = window_h;
    v.aspect = aspect;
    return v.picture();
}

PixelRect letterbox(int window_w, int window_h, double aspect) {
    const engine::Rect p = picture_rect(window_w, window_h, aspect);
    const int left = int(std::lround(p.left)), top = int(std::lround(p.top));
    // The size comes from the rounded edges, so it ends where the right edge does: edges 10.4 and
    // 20.6 give 10 and a width of 11, though 10.2 alone rounds to 10.
    return {left, top, int(std::lround(p.right)) - left, int(std::lround(p.bottom)) - top};
}

SpaceMap room_map(const engine::Camera& camera, const engine::Rect& picture) {
    SpaceMap m;
    const double view_w = camera.width(), view_h = camera.height;
    m.scale_x = view_w > 0 ? picture.width() / view_w : 1;
    m.scale_y = view_h > 0 ? picture.height() / view_h : 1;
    // Puts the camera's corner on the picture's: with left 100, camera.x 50 and scale 2 the offset
    // is 0, and 50 maps to 100.
    m.offset_x = picture.left - camera.x * m.scale_x;
    m.offset_y = picture.top - camera.y * m.scale_y;
    return m;
}

SpaceMap view_map(double aspect, const engine::Rect& picture) {
    SpaceMap m;
    const double layout_h = engine::Camera::rest_height;
    const double layout_w = layout_h * aspect;
    m.scale_x = layout_w > 0 ? picture.width() / layout_w : 1;
    m.scale_y = picture.height() / layout_h;
    m.offset_x = picture.left;
    m.offset_y = picture.top;
    return m;
}

}  // namespace platform
