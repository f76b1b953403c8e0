#pragma once
// Where the picture sits in the window, and how room and view coordinates become output
// pixels. The held aspect fills the window one way and leaves black bars the other. The
// picture is the engine's own (`engine::Viewport`), so a touch and a drawing agree.

#include "engine/camera.h"
#include "engine/geometry.h"

namespace platform {

/// A rectangle of whole output pixels.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// The picture in the window: the largest rectangle of the aspect, centred.
engine::Rect picture_rect(int window_w, int window_h, double aspect);
/// The same with its edges on whole pixels, for clipping.
PixelRect letterbox(int window_w, int window_h, double aspect);

/// A scale and an offset per axis: pixel = coordinate * scale + offset.
struct SpaceMap {
    double scale_x = 1, scale_y = 1, offset_x = 0, offset_y = 0;
    double x(double v) const { return v * scale_x + offset_x; }
    double y(double v) const { return v * scale_y + offset_y; }
};

/// Room coordinates through the camera into the picture.
SpaceMap room_map(const engine::Camera& camera, const engine::Rect& picture);
/// The view's own layout (900 high, held-aspect wide) into the picture.
SpaceMap view_map(double aspect, const engine::Rect& picture);

}  // namespace platform
