#pragma once
// The view onto the room. 900 high at rest; its width follows the display's aspect, held
// between 16:9 and 21:9 and fixed at launch. It follows a target and stays inside the room.

#include "engine/geometry.h"
#include "engine/handle.h"

namespace engine {

class Instance;

struct Camera {
    static constexpr double rest_height = 900;
    static constexpr double min_aspect = 16.0 / 9.0;
    static constexpr double max_aspect = 21.0 / 9.0;

    double x = 0, y = 0;          ///< view's top-left in the room
    double height = rest_height;  ///< zoom changes this; the width keeps the aspect
    double aspect = min_aspect;   ///< the held aspect (`soot_rs`), set once at launch
    Handle<Instance> target;      ///< followed when present and active
    bool enabled = true;          ///< without a camera the view stays where it is

    double width() const { return height * aspect; }
    Rect view() const { return {x, y, x + width(), y + height}; }
    /// Room units per unit of the view's own layout, which is 900 high at any zoom: 1 at rest.
    double zoom() const { return height / rest_height; }
    /// Where a point of the view's own layout ((0, 0) at the view's top-left) stands in the
    /// room: what is drawn there in view space is tapped there.
    Point view_to_room(Point v) const;
    Rect view_to_room(const Rect& v) const;
    /// Centres on the target and clamps to a room of the given size.
    void follow(double room_width, double room_height);
    void clamp(double room_width, double room_height);
};

/// Where the picture sits in the window: the held aspect fills it, with bars outside.
struct Viewport {
    int window_w = 1600, window_h = 900;
    double aspect = Camera::min_aspect;  ///< the held aspect, as the camera's
    Rect picture() const;                ///< window pixels covered by the view
};

/// Holds a display aspect inside the game's range.
double held_aspect(double display_aspect);

}  // namespace engine
