#include "game/core/tap_dispatch.h"

#include "engine/geometry.h"
#include "engine/world.h"
#include "game/battle/monster.h"
#include "game/battle/tap_marker.h"
#include "game/battle/wave_generator.h"
#include "game/core/camera_target.h"
#include "game/core/codes.h"
#include "game/core/difficulty_menu.h"
#include "game/core/settings_menu.h"
#include "game/core/settings_menu_close.h"
#include "game/core/sistem.h"
#include "game/core/tap_layers.h"
#include "game/research/reward_offer.h"
#include "game/soldiers/downed_soldier.h"
#include "game/soldiers/soldier.h"
#include "game/tutorial/tutorial.h"
#include "game/worldmap/corner_button.h"
#include "game/worldmap/hall_figure.h"
#include "game/worldmap/squad_hall.h"

namespace holdout {

namespace {

// Figures stand on the floor: they are hit around a point this far below the tap.
constexpr double floor_hit_drop = 35;
// A second tap this near the first (view px, the dispatch reach on the 900-high layout) and
// this soon after it is the same gesture repeated: a double tap.
constexpr double same_spot = 90;
constexpr double double_tap_seconds = 0.5;

struct Tap {
    double x, y;
    engine::Serial pressed_before = 0;  ///< the first serial made after the press; 0 unknown
    bool taken = false;
    bool dropped = false;         ///< it fell on a button that came after the press
    bool passed_soldier = false;  ///< the soldier layer's nearest soldier let it pass
    engine::Serial taker = 0;     ///< who took it
};

/// Whether any member of the family touches the circle, and if so its member nearest the tap.
template <class Layer>
Layer* hit(engine::World& w, double cx, double cy, double radius, const Tap& tap) {
    if (!w.in_circle<Layer>(cx, cy, radius)) return nullptr;
    return w.nearest<Layer>(tap.x, tap.y);
}

/// The button takes the click, unless it came under the finger after the press.
void take_click(engine::World& w, osn_knop& target, Tap& tap) {
    // A bar or a card that changes between press and release (a soldier dies and his bar
    // gives way to the battle bar, a card opens) puts a new button under the finger: the
    // tap was aimed at what was drawn there when it pressed, so the new one does not
    // take it, and nothing under it does either. Nor does one that came under the spot of
    // the tap just before, a moment ago: a quick second tap was meant for the first.
    if ((tap.pressed_before > 0 && target.serial() >= tap.pressed_before) ||
        repeats_earlier_tap(w, target.shown_frame)) {
        tap.taken = tap.dropped = true;
        return;
    }
    target.Aktiv_Klik = 1;
    tap.taken = true;
    tap.taker = target.serial();
}

/// A layer whose nearest member simply takes the click.
template <class Layer>
void button_layer(engine::World& w, double cx, double cy, double radius, Tap& tap) {
    if (tap.taken) return;
    if (Layer* target = hit<Layer>(w, cx, cy, radius, tap)) take_click(w, *target, tap);
}

/// What a tap does to the soldier nearest it.
enum class SoldierTap { passes, wakes, selects };

SoldierTap what_a_tap_does(const ob_osn_Un_pex& u) {
    const double state = u.Cik_Ak;
    if (u.Aktiv_Klik > 0) return SoldierTap::passes;  // already selected: the tap goes on
    if (in_range(state, SoldierAction::ladder_first, SoldierAction::ladder_last)) return SoldierTap::passes;
    if (state == num(SoldierAction::in_car)) return SoldierTap::passes;
    if (state == num(SoldierAction::asleep_in_bed)) return SoldierTap::wakes;
    if (state == num(SoldierAction::asleep) ||
        in_range(state, SoldierAction::asleep_other_first, SoldierAction::asleep_other_last))
        return SoldierTap::passes;
    return SoldierTap::selects;
}

/// The tap on the soldier nearest it; true when the tap is used up.
bool tap_soldier(ob_osn_Un_pex& u) {
    switch (what_a_tap_does(u)) {
        case SoldierTap::passes:
            return false;
        case SoldierTap::wakes:
            u.utro = 1;  // woken, not selected
            return true;
        case SoldierTap::selects:
            u.Aktiv_Klik = 1;
            return true;
    }
    return false;
}

/// Layer 4: the nearest figure; soldiers follow their rules, other figures take the click.
void figure_layer(engine::World& w, double radius, Tap& tap) {
    if (tap.taken) return;
    ob_knop_4* target = hit<ob_knop_4>(w, tap.x, tap.y + floor_hit_drop, radius, tap);
    if (!target) target = leader_of_board_at(w, tap.x, tap.y);
    if (!target) return;
    if (target->is<ob_osn_Un_pex>()) {
        tap.taken = tap_soldier(static_cast<ob_osn_Un_pex&>(*target));
        tap.passed_soldier = !tap.taken;
    } else {
        target->Aktiv_Klik = 1;
        tap.taken = true;
    }
    if (tap.taken) tap.taker = target->serial();  // also a soldier selected or woken
}

/// Whether the tutorial's input lock discards the tap. (A discarded tap reaches nothing, not
/// even a card that has just been made off screen and not yet moved into place.)
bool locked_out(engine::World& w, const Tap& tap) {
    const ob_trng* tutorial = w.first<ob_trng>();
    if (!tutorial || tutorial->blok_kntr != 1) return false;
    return engine::point_distance(tap.x, tap.y, tutorial->xtopl, tutorial->ytopl) > lock_reach;
}

/// Whether the tap lies on an open settings or difficulty button. Those take taps on their own
/// picture; what lies under them (the map's corner buttons, a map point) must not take the
/// same tap, or a tap on "restart" would open the signal briefing under it as well.
bool on_menu_button(engine::World& w, const Tap& tap) {
    for (const ob_mn_str_mn& b : w.each<ob_mn_str_mn>())
        if (b.bbox().contains(tap.x, tap.y)) return true;
    for (const ob_mn_str_mn2& b : w.each<ob_mn_str_mn2>())
        if (b.bbox().contains(tap.x, tap.y)) return true;
    for (const MenuCloseCard& b : w.each<MenuCloseCard>())
        if (b.bbox().contains(tap.x, tap.y)) return true;
    return false;
}

/// Whether the tap lies on a figure that takes no tap of its own: a fallen soldier's body is
/// brought back by a comrade's touch, not by the player's finger, a monster is fought by the
/// soldiers' own aim and their grenades' look ahead, and a spawner's warning sign only tells
/// where the night's monsters will come; the hall's map board, squads' boards and parked
/// vehicles are its furniture. A tap there that nothing else took shows the refusal mark, so
/// that the figure does not seem to ignore the player.
bool on_untappable_figure(const engine::World& w, const Tap& tap) {
    if (on_hall_furniture(w, tap.x, tap.y)) return true;
    for (const ob_Unit_D& body : w.each<ob_Unit_D>())
        if (body.bbox().contains(tap.x, tap.y)) return true;
    for (const ob_Vrag_A& monster : w.each<ob_Vrag_A>())
        if (monster.bbox().contains(tap.x, tap.y)) return true;
    for (const ob_osn_Gener& generator : w.each<ob_osn_Gener>())
        if (generator.on_warning_sign(tap.x, tap.y)) return true;
    return false;
}

/// Whether a soldier stands selected, waiting for his order. A move order goes only to one of
/// the offered posts; a tap that nothing takes meanwhile (the street between posts, a wall) is
/// not an order, and the mark shows that it was seen and refused rather than lost.
bool soldier_awaits_order(const engine::World& w) {
    for (const ob_osn_Un_pex& u : w.each<ob_osn_Un_pex>())
        if (u.Aktiv_Klik == 2) return true;
    return false;
}

/// The view's height for the dispatch's reach.
double dispatch_view_height(engine::World& w) {
    const ob_sistem* s = find_sistem(w);
    return s ? s->rs_H_in : w.camera().height;
}

/// The layers in turn, until one takes the tap; modal cards and panels hold back the rest.
void route(engine::World& w, Tap& tap, double near, double floor_near) {
    button_layer<ob_map_koordnt>(w, tap.x, tap.y, near, tap);
    button_layer<ob_knop_1>(w, tap.x, tap.y, near, tap);
    if (w.exists<ob_knop_1>()) return;
    button_layer<ob_knop_2>(w, tap.x, tap.y, near, tap);
    if (w.exists<ob_knop_2>()) return;
    // A post's marker takes a tap on its picture, though it stands away from its point (at the
    // view's edge for a point out beyond it, lifted over the bar) and other buttons lie nearer.
    if (ob_tock_kk* drawn = tap_marker_drawn_at(w, tap.x, tap.y); drawn && !tap.taken) take_click(w, *drawn, tap);
    // So does a signal's marker on the world map, which looks like a button of its own: the tap
    // is its corner button's, rather than the point's under it or the map bar's beside it.
    if (ob_map_koordnt* signal = signal_button_drawn_at(w, tap.x, tap.y); signal && !tap.taken)
        take_click(w, *signal, tap);
    button_layer<ob_knop_3>(w, tap.x, tap.y, near, tap);
    figure_layer(w, floor_near, tap);
    button_layer<ob_knop_5>(w, tap.x, tap.y + floor_hit_drop, floor_near, tap);
}

}  // namespace

bool quick_repeat_tap(const engine::World& w) {
    const engine::World::TapSeen& before = w.tap_before();
    const engine::World::TapSeen& now = w.last_tap();
    if (!before.seen) return false;
    if (static_cast<double>(now.frame - before.frame) > double_tap_seconds * w.frame_rate()) return false;
    return engine::point_distance(before.view_x, before.view_y, now.view_x, now.view_y) <= same_spot;
}

// The call-wave button that has turned into the battle menu, the bar back under the knowledge
// base's cancel, the battle bar in place of a soldier's bar gone.
bool repeats_earlier_tap(const engine::World& w, std::uint64_t shown_frame) {
    return shown_frame > 0 && shown_frame > w.tap_before().frame && quick_repeat_tap(w);
}

bool dispatch_tap(engine::World& w, double x, double y) {
    osn_sis_mb* target = w.first<osn_sis_mb>();
    if (!target) return false;
    target->tap_taker = 0;
    if (target->skrol_x != 0 || target->skrol_y != 0) return false;
    // A tap that takes a reward is the offer's alone: it must not also send the squad down the
    // road of a point that lies under the offer once the squad is back from a place.
    if (reward_offer_takes(w, x, y)) return true;
    // A quick second tap on the offer's "Take" was meant for it too, not for the map point
    // that its going uncovered there: a newcomer's drove his squad off for half a day.
    if (const ob_sistem* s = find_sistem(w); s && repeats_earlier_tap(w, s->offer_closed_frame)) return true;
    const double view_h = dispatch_view_height(w);

    Tap tap{x, y, target->tap_pressed_before};
    if (locked_out(w, tap)) {
        // The lock drops the tap without a sound; the refusal mark lets a newcomer see that
        // it was not taken, while the ring round the pointer shows where one would be. Under
        // a dialogue or a menu the lesson is held and the tap is theirs: no mark then.
        const ob_trng* tutorial = w.first<ob_trng>();
        ob_sistem* shown = find_sistem(w);
        if (!shown || !tutorial->active()) return false;
        shown->refusal_mark.show();
        return true;
    }
    if (on_menu_button(w, tap)) return true;
    const double near = view_h / 10;
    const double floor_near = view_h / 8;

    // The arrow at the view's edge towards a spawner's sign beyond it looks like a way to look
    // there, and it keeps clear of markers and soldiers: a tap on it glides the view to the sign.
    for (const ob_osn_Gener& generator : w.each<ob_osn_Gener>()) {
        if (const double glide = generator.edge_arrow_glide(x, y); glide != 0) {
            target->skrol_x = glide;
            return true;
        }
    }
    route(w, tap, near, floor_near);
    target->tap_taker = tap.taker;
    // A soldier who takes no order just now (climbing, in the car, asleep, already chosen)
    // lets the tap pass; if nothing under him takes it, the mark shows he was not ignored. So
    // does a tap away from every post while a chosen soldier waits for his order.
    if (tap.dropped ||
        (!tap.taken && (tap.passed_soldier || on_untappable_figure(w, tap) || soldier_awaits_order(w)))) {
        if (ob_sistem* shown = find_sistem(w)) shown->refusal_mark.show();
        return true;
    }
    return tap.taken;
}

bool tap_on_menu_button(engine::World& w, double x, double y) {
    return on_menu_button(w, Tap{x, y});
}

ob_osn_Un_pex* soldier_a_tap_selects(engine::World& w, double x, double y) {
    const osn_sis_mb* target = w.first<osn_sis_mb>();
    if (!target || target->skrol_x != 0 || target->skrol_y != 0) return nullptr;
    const Tap tap{x, y};
    if (locked_out(w, tap) || on_menu_button(w, tap)) return nullptr;
    // The layers before the figures', as the dispatch tries them: any that would take the tap,
    // or that holds the figures back by being open at all, leaves no soldier to pick.
    const double view_h = dispatch_view_height(w);
    if (hit<ob_map_koordnt>(w, x, y, view_h / 10, tap) || w.exists<ob_knop_1>() || w.exists<ob_knop_2>() ||
        tap_marker_drawn_at(w, x, y) || hit<ob_knop_3>(w, x, y, view_h / 10, tap))
        return nullptr;
    ob_knop_4* figure = hit<ob_knop_4>(w, x, y + floor_hit_drop, view_h / 8, tap);
    if (!figure || !figure->is<ob_osn_Un_pex>()) return nullptr;
    auto& soldier = static_cast<ob_osn_Un_pex&>(*figure);
    return what_a_tap_does(soldier) == SoldierTap::selects ? &soldier : nullptr;
}

}  // namespace holdout
