#include "game/machines/wall.h"

#include <cmath>

#include <assets/sheet_ids.h>

#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/battle/marker_icons.h"
#include "game/battle/view_clearance.h"
#include "game/core/sistem.h"
#include "game/machines/wall_site.h"

namespace holdout {

namespace {

constexpr double fall_cue = 5145;     ///< `Klass_4`: the wall comes down
constexpr double announcer_cue = 55;  ///< `Klass_2A`: "wall destroyed"
constexpr engine::Color bar_colour{139, 120, 171};
constexpr int wall_bar_frame = 3;
/// Half the bar's fill, and half its frame, which is drawn round it.
constexpr double bar_half_w = 24, bar_frame_half_w = 26;

}  // namespace

void str_Ten_stena::create() {
    ob_osn_Unit::create();
    givoi = 0;
    // What monsters find and hit: the wall's body from its foot up, inside its own spot.
    box = engine::Rect{-30, -150, 30, 0};
}

void str_Ten_stena::step() {
    depth = -100;
    Aktiv_Klik = 0;  // walls take no taps
    take_damage();
    mend();
    if (hp_stena < 0) fall();
}

void str_Ten_stena::take_damage() {
    if (!(yron_sis > 0)) return;
    hp_stena -= wall_damage(yron_sis, bron_sten);
    tm_stop = wall_mend_wait;
    yron_sis = 0;
}

void str_Ten_stena::mend() {
    if (tm_stop > 0) {
        tm_stop -= 1;
        return;
    }
    if (hp_stena > max_hp_st) {
        hp_stena = max_hp_st;
        return;
    }
    if (hp_stena < max_hp_st) hp_stena += max_hp_st * wall_mend_share;
}

void str_Ten_stena::fall() {
    engine::World& w = world();
    const double site_x = x - smsh_ob;
    for (ob_osn_obr* site : w.all_in_rect<ob_osn_obr>({site_x, y, site_x, y})) {
        site->start_repair(max_hp_st, bron_sten);
        break;
    }
    if (ob_sistem* s = find_sistem(w)) {
        s->Klass_4 = fall_cue;
        s->Klass_2A = announcer_cue;
    }
    auto& ruin = w.create<str_Not_Zabor>(x, y);
    ruin.n_stena = n_stena;
    ruin.smsh_ob_r = smsh_ob_r;
    destroy();
}

void str_Ten_stena::draw(engine::Draw& d) {
    d.sprite(sheets::rstr_stena, n_stena, x, y, smsh_ob_r, 1);
    if (hp_stena > 0 && hp_stena < max_hp_st) {
        // The bar stays whole by the view's side edge, a little way in from it as a marker keeps.
        const double bar_x = inside_view_x(world(), x, bar_frame_half_w + marker_edge_room), left = bar_x - bar_half_w,
                     top = y - 160;
        d.rect({left, top, left + 2 * bar_half_w * hp_stena / max_hp_st, top + 6}, bar_colour);
        d.sprite(sheets::r_tab_RR, wall_bar_frame, bar_x, top);
    }
}

void str_Not_Zabor::create() {
    depth = -100;
    box = engine::Rect{-30, -60, 30, 0};
}

void str_Not_Zabor::step() {
    if (world().all_in_rect<str_Ten_stena>(bbox()).empty()) return;
    // A new wall and the ruin show together for a frame, then the ruin goes.
    if (tm_strt > 0) {
        tm_strt -= 1;
        return;
    }
    destroy();
}

void str_Not_Zabor::draw(engine::Draw& d) {
    d.sprite(sheets::rstr_Zabor_AD, n_stena, x, y, smsh_ob_r, 1);
}

}  // namespace holdout
