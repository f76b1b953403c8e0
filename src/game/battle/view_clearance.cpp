/*
 * Works out where a room picture has to move so that the view's edges and the battle panels leave
 * it whole, reading the camera and panel rectangles afresh on every call. Nothing is moved or
 * stored here: callers apply the returned x, shift or covers themselves.
 */
#include "game/battle/view_clearance.h"

#include <algorithm>

#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/battle/wave_generator.h"
#include "game/soldiers/soldier_bar.h"

namespace holdout {

namespace {

/// Room between a picture and the soldier panel or the soldier bar's button it is lifted over.
constexpr double cover_gap = 4;
/// Room between a label and the wave panel's rim beside it.
constexpr double wave_panel_gap = 4;

}  // namespace

double inside_view_x(const engine::World& w, double x, double half) {
    const engine::Rect view = w.camera().view();
    // The width test also keeps the clamp's lower bound from passing its upper one, which
    // std::clamp requires. With the left edge at 0 and `half` 20, x = -10 moves to 20 while x =
    // -30 stays.
    if (x < view.left - half || x > view.right + half || view.width() < 2 * half) return x;
    return std::clamp(x, view.left + half, view.right - half);
}

double beside_wave_panel(const engine::World& w, const engine::Rect& r) {
    const ob_osn_Gener* waves = w.first<ob_osn_Gener>();
    if (!waves) return 0;
    const engine::Rect panel = waves->panel_cover();
    if (panel.empty() || r.right <= panel.left || r.left >= panel.right || r.bottom <= panel.top ||
        r.top >= panel.bottom)
        return 0;
    // Past the overlap test `to_left` is negative and `to_right` positive. Panel 100 to 200,
    // picture 180 to 220: -124 against 24, so it moves 24 right.
    const double to_left = panel.left - wave_panel_gap - r.right, to_right = panel.right + wave_panel_gap - r.left;
    return -to_left < to_right ? to_left : to_right;
}

std::vector<BottomCover> bottom_covers(const engine::World& w) {
    std::vector<BottomCover> covers;
    if (const ob_sis_boi* battle = w.first<ob_sis_boi>())
        if (const engine::Rect panel = battle->soldier_panel_rect(); !panel.empty())
            covers.push_back({panel, cover_gap});
    for (const ob_menu_un& button : w.each<ob_menu_un>())
        if (const engine::Rect plate = button.plate_rect(); !plate.empty()) covers.push_back({plate, cover_gap});
    return covers;
}

}  // namespace holdout
