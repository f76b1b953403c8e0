#include "game/battle/view_clearance.h"

#include <algorithm>

#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/soldiers/soldier_bar.h"

namespace holdout {

namespace {

/// Room between a picture and the soldier panel or the soldier bar's button it is lifted over.
constexpr double cover_gap = 4;

}  // namespace

double inside_view_x(const engine::World& w, double x, double half) {
    const engine::Rect view = w.camera().view();
    if (x < view.left - half || x > view.right + half || view.width() < 2 * half) return x;
    return std::clamp(x, view.left + half, view.right - half);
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
