#pragma once
// Where the texts of the last frame's draw list appear in the window, so a script can read
// the screen and tap a label as a person would.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {
class World;
}

namespace holdout::drive {

/// A drawn text and the window pixels its (unrotated) box covers.
struct ScreenText {
    int left = 0, top = 0, right = 0, bottom = 0;
    std::string text;  ///< as the game gave it

    int centre_x() const { return left + (right - left) / 2; }
    int centre_y() const { return top + (bottom - top) / 2; }
};

/// The window pixels that a rectangle of the room (or of the view layout) is drawn on now.
engine::Rect window_box(const engine::World& world, bool in_view, const engine::Rect& r);

/// Every text request of the last frame, in drawing order (the last one is in front).
std::vector<ScreenText> screen_texts(const engine::World& world);

/// The frontmost text containing `wanted` whose centre is inside a window of the given size.
/// A line break in the text ('#', CR LF or LF) also matches a space in `wanted`.
std::optional<ScreenText> find_screen_text(const std::vector<ScreenText>& texts, std::string_view wanted, int window_w,
                                           int window_h);

/// Where the frontmost sprite of the named sheet was drawn in the last frame: the window pixel
/// of its origin (the point it is placed on), if that lies inside the window.
std::optional<engine::Point> find_screen_sprite(const engine::World& world, std::string_view sheet, int window_w,
                                                int window_h);

/// A picture drawn in the last frame, where it stands in the window.
struct ScreenSprite {
    std::string sheet;
    int frame = 0;
    double x = 0, y = 0;  ///< window pixel of its origin
    double scale_x = 1, angle = 0;
};

/// Every sprite of the last frame whose sheet name starts with `prefix`, in drawing order,
/// inside the window or not.
std::vector<ScreenSprite> screen_sprites(const engine::World& world, std::string_view prefix);

/// The text on one line: line breaks shown as "\n".
std::string one_line(std::string_view text);

}  // namespace holdout::drive
