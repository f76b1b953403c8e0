#include "platform/letterbox.h"

#include <algorithm>
#include <cmath>

namespace platform {

PixelRect letterbox(int window_w, int window_h, double aspect) {
    if (window_w <= 0 || window_h <= 0 || !(aspect > 0)) return {0, 0, std::max(window_w, 0), std::max(window_h, 0)};
    PixelRect r;
    const double window_aspect = double(window_w) / double(window_h);
    if (window_aspect > aspect) {
        // Wider than the picture: bars left and right.
        r.h = window_h;
        r.w = std::min(window_w, int(std::lround(window_h * aspect)));
    } else {
        // Narrower: bars above and below.
        r.w = window_w;
        r.h = std::min(window_h, int(std::lround(window_w / aspect)));
    }
    r.x = (window_w - r.w) / 2;
    r.y = (window_h - r.h) / 2;
    return r;
}

SpaceMap room_map(const engine::Camera& camera, const PixelRect& picture) {
    SpaceMap m;
    const double view_w = camera.width(), view_h = camera.height;
    m.scale_x = view_w > 0 ? picture.w / view_w : 1;
    m.scale_y = view_h > 0 ? picture.h / view_h : 1;
    m.offset_x = picture.x - camera.x * m.scale_x;
    m.offset_y = picture.y - camera.y * m.scale_y;
    return m;
}

SpaceMap view_map(double aspect, const PixelRect& picture) {
    SpaceMap m;
    const double layout_h = engine::Camera::rest_height;
    const double layout_w = layout_h * aspect;
    m.scale_x = layout_w > 0 ? picture.w / layout_w : 1;
    m.scale_y = picture.h / layout_h;
    m.offset_x = picture.x;
    m.offset_y = picture.y;
    return m;
}

}  // namespace platform
