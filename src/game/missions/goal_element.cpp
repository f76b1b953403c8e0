/*
 * Runs the goal elements of a goal battle, which gather work in prc_str and end once it reaches
 * tm_str, a frame count set at creation. A source moves its work to the collector in its own step.
 * A full collector sets Aktiv_A on the sources, waits until none exists and then goes, so Aktiv_A
 * is the release signal, and an element that carries it is no longer drawn.
 */
#include "game/missions/goal_element.h"

#include <assets/sheet_ids.h>

#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/battle/control_point.h"
#include "game/core/pulse.h"
#include "game/core/sistem.h"

namespace holdout {

namespace {

constexpr engine::Color bar_grey{166, 166, 166};
constexpr engine::Color bar_yellow{255, 255, 64};
constexpr double bar_frame = 4;
constexpr double frames_per_second = 30;
// Where a soldier at the mission post stands while he works on the element.
constexpr engine::Rect element_box{-30, -150, 30, 10};

}  // namespace

void ob_osn_miss_el::create() {
    ob_osn_str::create();
    yto_obr = 0;
    ytot = 100;
    ycord = 75;
    Aktiv_A = 0;
    Miss_str = 1;
    y_tab = 150;
    x_tsb = 24;
    tm_dltmg = 0;
    prmnot_ris = 0;
    const ob_sistem* s = find_sistem(world());
    // Seconds become frames: 20 s gives a tm_str of 600. The value is read once, here, so
    // skr_nastr_msng must have run before; without an ob_sistem it is 0 and a plain element goes
    // on its first step.
    tm_str = (s ? s->tm_celi_msng : 0) * frames_per_second;
    if (ob_sistem* sm = find_sistem(world())) sm->Klass_4 = 0;  // placed without the building sound
    nom_str = icon();
    ris_str = icon_sheet;
    sheet = sheets::ris_znach_miss;  // the unit panel shows this sheet's frame `nom_str`
    box = element_box;
}

void ob_osn_miss_el::step() {
    if (prmnot_ris == 0) {
        if (Aktiv_A == 1 || prc_str >= tm_str) {
            destroy();
            return;
        }
    }
    pulse();
}

void ob_osn_miss_el::pulse() {
    pulse_between(ytot, yto_obr, 0.75, 100, 140);
}

void ob_osn_miss_el::draw(engine::Draw& d) {
    if (Aktiv_A != 0) return;
    if (prmnot_ris == 0) {
        // While ytot runs from 100 to 140, an untouched icon has scale 1 to 1.4 and alpha 0.69 to
        // 0.4; once work has begun it is half that size.
        if (prc_str == 0)
            draw_icon(d, ytot / 100, 1.4 - ytot / 140);
        else
            draw_icon(d, ytot / 200, 1.4 - ytot / 200);
    }
    if (prc_str > 0) draw_bar(d);
}

void ob_osn_miss_el::draw_icon(engine::Draw& d, double scale, double alpha) const {
    d.sprite(sheets::ris_znach_miss, nom_str, x, y - ycord, scale, scale, 0, engine::Color::white(), alpha);
}

void ob_osn_miss_el::draw_bar(engine::Draw& d) const {
    const double top = y - 156, bottom = y - 150;
    d.rect({x - x_tsb, top, x + x_tsb, bottom}, bar_grey);
    // With x_tsb 24 the bar is 48 wide, so 150 of 600 frames fill 12. A tm_str of 0 shows a full
    // bar instead of dividing by zero.
    const double fill = tm_str > 0 ? prc_str * (2 * x_tsb) / tm_str : 2 * x_tsb;
    d.rect({x - x_tsb, top, x - x_tsb + fill, bottom}, bar_yellow);
    d.sprite(sheets::ris_tab_RR, bar_frame, x, top);
}

bool ob_osn_miss_el::set_field(std::string_view name, double value) {
    static constexpr std::array<FieldRef<ob_osn_miss_el>, 6> own{{
        {"yto_obr", &ob_osn_miss_el::yto_obr},
        {"ytot", &ob_osn_miss_el::ytot},
        {"ycord", &ob_osn_miss_el::ycord},
        {"y_tab", &ob_osn_miss_el::y_tab},
        {"x_tsb", &ob_osn_miss_el::x_tsb},
        {"prmnot_ris", &ob_osn_miss_el::prmnot_ris},
    }};
    return set_listed(*this, own, name, value) || ob_osn_str::set_field(name, value);
}

void ob_osn_miss_el::hash_state(std::uint64_t& hash) const {
    ob_osn_str::hash_state(hash);
    for (double v : {yto_obr, ytot, ycord, y_tab, x_tsb, prmnot_ris}) engine::hash_mix(hash, v);
}

void ob_soberat_msng::create() {
    ob_osn_miss_el::create();
    // Must follow the base create(), which sets prmnot_ris to 0.
    prmnot_ris = 1;
}

void ob_soberat_msng::step() {
    if (prc_str >= tm_str) {
        if (world().exists<ob_skr_minion>()) {
            for (ob_skr_minion& m : world().each<ob_skr_minion>()) m.Aktiv_A = 1;
        } else {
            destroy();
            return;
        }
        // Reached while sources remain: 602 of 600 goes back to 600, since draw_bar does not clamp
        // its fill.
        prc_str = tm_str;
    }
    pulse();
}

void ob_skr_minion::step() {
    if (tm_dltmg == 1 || Aktiv_A == 1) {
        destroy();
        return;
    }
    // Each collector gets the whole amount, and with no collector the work is lost. Without the
    // reset to 0 the same work would be added again on the next frame.
    if (Aktiv_A == 0 && prc_str > 0) {
        for (ob_soberat_msng& c : world().each<ob_soberat_msng>()) c.prc_str += prc_str;
        prc_str = 0;
    }
    pulse();
}

void ob_skr_minion::draw(engine::Draw& d) {
    if (Aktiv_A != 0) return;
    draw_icon(d, ytot / 200, 1.4 - ytot / 140);
}

void ob_skr_tmr_330sek::create() {
    ob_osn_miss_el::create();
    depth = depth_in_front;
}

void ob_skr_tmr_330sek::step() {
    ob_osn_miss_el::step();
    // The base step may have destroyed the timer. It tests before one is added here, so with
    // tm_str 600, counting from 0, the timer goes on its 601st step.
    if (!alive()) return;
    prc_str += 1;  // one a frame, whatever the game speed
}

void place_mission_post(engine::World& world, double x, double y) {
    world.create<ob_KT_not2>(x, y);
}

}  // namespace holdout
