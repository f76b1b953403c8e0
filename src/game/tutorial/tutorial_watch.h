#pragma once
// What the tutorial's stages look for in the scene: soldiers at a spot, the selected
// soldier's menu, and the screens of the task at hand. Shared by the stage blocks only.

#include "engine/geometry.h"
#include "engine/world.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_bar.h"
#include "game/soldiers/unit.h"

namespace holdout::tutorial {

/// A soldier counts as standing at a spot this close to it.
inline constexpr double at_spot = 30;
/// A selected soldier's menu has 7 or 8 buttons; more means a new one is sliding in over the
/// old one, so a second soldier has just been selected.
inline constexpr int replaced_menu_buttons = 10;
/// `Aktiv_Klik` of a selected soldier.
inline constexpr double selected = 2;
inline constexpr int normal_frame_rate = 30;
inline constexpr int triple_frame_rate = 90;

/// The member of the monster-target family standing within `at_spot` of (x, y), if any.
inline ob_osn_Unit* unit_at(engine::World& w, double x, double y) {
    ob_osn_Unit* u = w.nearest<ob_osn_Unit>(x, y);
    if (!u || engine::point_distance(u->x, u->y, x, y) >= at_spot) return nullptr;
    return u;
}
inline bool someone_at(engine::World& w, double x, double y) {
    return unit_at(w, x, y) != nullptr;
}
inline bool is_selected(const ob_osn_Un_pex* u) {
    return u && u->Aktiv_Klik == selected;
}
inline bool unit_menu_open(engine::World& w) {
    return w.exists<ob_menu_un>();
}
inline bool menu_replaced(engine::World& w) {
    return w.count<ob_menu_un>() > replaced_menu_buttons;
}
inline engine::Point place_of(const engine::Instance& i) {
    return {i.x, i.y};
}
/// People stand on their feet: the pointer shows one at his chest, where a player taps him,
/// and clear of the bottom bar's buttons when he stands by the bottom of the view.
inline constexpr double chest_height = 70;
inline engine::Point figure_point(const engine::Instance& i) {
    return {i.x, i.y - chest_height};
}

}  // namespace holdout::tutorial
