/*
 * Handles choosing a squad and a goal on the chapter map. A tap on a squad token writes the squad
 * into the markers, the pins and ob_sistem; after that a tap on a goal marker opens its briefing
 * and stores the battle's settings. Start points turn squads into pins, and a pin then moves to
 * the place kept in ob_sis_Missing. Markers, start points and pins watch that object's load_
 * fields and hold back decisions until the ones they need are 0.
 */
#include "game/missions/goal_markers.h"

#include <fmt/format.h>

#include <assets/font_ids.h>
#include <assets/sheet_ids.h>

#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/core/centred_text.h"
#include "game/core/pulse.h"
#include "game/core/sistem.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/missions/chapter_map.h"
#include "game/missions/chapter_tables.h"

namespace holdout {

void skr_nastr_msng(ob_sistem& s, double level, double aggression, double seconds) {
    s.agres = aggression;
    s.yrovg = level;
    s.ob_tip_st = 1;
    s.res_gor = 0;
    // Goal elements copy this in their create(), so it has to be set before the battle's scene
    // makes them.
    s.tm_celi_msng = seconds;
    s.rs_tmp = 12;
    s.rs_tmp_osn = 17;
}

namespace {

constexpr engine::Color growth_red{248, 125, 116};
constexpr engine::Rect marker_box{-45, -115, 45, 15};
constexpr engine::Rect token_box{-55, -55, 55, 55};
constexpr double exit_briefing = 2010;
constexpr double toni = 1;

/// Figures as the marker shows them: whole numbers plainly, halves and the like as they are.
std::string figure(double v) {
    // The g format drops trailing zeros, so 3.0 gives 3 and 12.5 stays 12.5; it keeps six
    // significant digits.
    return fmt::format("{:g}", v);
}

ob_sis_Missing* runner(engine::World& w) {
    return w.first<ob_sis_Missing>();
}

}  // namespace

// --- goal markers -----------------------------------------------------------------------------

void ob_osn_misscel::create() {
    ob_knop_2::create();
    box = marker_box;
}

void ob_osn_misscel::step() {
    if (statys == static_cast<double>(GoalStatus::closed)) {
        destroy();
        return;
    }
    squad_check();
    if (!alive()) return;
    depth = -y;
    pulse();
    take_tap();
}

// Decides once whether the marker may stay. It waits for load_otrd to reach 0, because before that
// a missing pin may just not have been made yet. The exemption goes by icon, so the last chapter's
// exit, with its different icon, is treated like a goal here.
void ob_osn_misscel::squad_check() {
    if (knt_dlotrg != 1) return;
    const ob_sis_Missing* map = runner(world());
    if (!map || map->load_otrd != 0) return;
    knt_dlotrg = 0;
    if (znach != static_cast<double>(GoalIcon::exit) && !world().exists<ob_eff_otrd>()) destroy();
}

void ob_osn_misscel::pulse() {
    if (Aktv_Otr != 1) {
        rzm_cel = 0.75;
        ytot = 75;
        yto_obr = 0;
        return;
    }
    rzm_cel = 1;
    pulse_between(ytot, yto_obr, 0.5, 100, 120);
}

void ob_osn_misscel::take_tap() {
    if (Aktiv_Klik != 1) return;
    // Cleared before the tests, so a tap made before a squad is chosen is dropped and does not
    // open the briefing later.
    Aktiv_Klik = 0;
    if (statys >= static_cast<double>(GoalStatus::closed) || Aktv_Otr != 1) return;
    engine::World& w = world();
    ob_osn_chat& chat = w.create<ob_osn_chat>(900, 450);
    chat.N_Syget = briff;
    chat.otrdoas = persona;
    chat.otrdoas2 = otrdoas2;
    ob_sistem& s = sistem(w);
    engine::Random& r = w.random();
    // For a marker at x 500 a draw of 1 gives 421 and a draw of 30 gives 450; the point lies to
    // the marker's left and slightly below it.
    s.xstr_to = x - 80 + static_cast<double>(r.irandom_range(1, 30));
    s.ystr_to = y + 20 + static_cast<double>(r.irandom_range(1, 15));
    // Stored when the briefing opens, not when it is answered. The exit marker comes through here
    // too and stores level 0 and aggression 0.
    skr_nastr_msng(s, lv_mon, agress, tm_celi_msng);
}

void ob_osn_misscel::draw(engine::Draw& d) {
    if (statys >= static_cast<double>(GoalStatus::closed) || znach <= 0) return;
    const double cy = y - ycord;
    d.sprite(sheets::r_poisk_A, 0, x, cy, rzm_cel, rzm_cel);
    d.sprite(sheets::ris_znach_miss, znach, x, cy, ytot / 100, ytot / 100, 0, engine::Color::white(), 1.4 - ytot / 140);
    // Only the plain exit icon goes without the panel: the last chapter's exit wears its own
    // icon and shows its figures like a goal.
    if (Aktv_Otr == 1 && znach != static_cast<double>(GoalIcon::exit)) draw_info(d);
}

void ob_osn_misscel::draw_info(engine::Draw& d) const {
    d.sprite(sheets::r_mnA4_apg, 0, x, y + 28);
    // Level 3 and aggression 12.5 read "3 (12.5%)". The format text is translated, so fmt can
    // check its placeholders only when it is drawn; a translation has to fit these two arguments.
    d.text(x, y + 28,
           fmt::format(fmt::runtime(
                           // TRANSLATORS: a goal's monster level and its aggression
                           trc("goal", "{} ({}%)")),
                       figure(lv_mon), figure(agress)),
           centred_style(fonts::body_bold, engine::Color::white()));
    d.sprite(sheets::r_poisk_C, 0, x + 58, y - 118);
    draw_outlined_text(d, x + 58, y - 118,
                       fmt::format(fmt::runtime(
                                       // TRANSLATORS: the daily growth of a goal's aggression
                                       trc("goal", "+{}%")),
                                   figure(rost_ag)),
                       fonts::small_bold, growth_red);
}

void ob_mis_cel0::create() {
    ob_osn_misscel::create();
    statys = 0;
    agress = rost_ag = lv_mon = persona = 0;
    briff = exit_briefing;
    znach = sistem(world()).Osn_Miss == 10 ? static_cast<double>(GoalIcon::exit_last_chapter)
                                           : static_cast<double>(GoalIcon::exit);
    // Lets the exit be tapped before a squad is chosen. A token tap later replaces otrdoas2 with
    // the chosen squad.
    Aktv_Otr = 1;
    otrdoas2 = toni;
}

void skr_load_celi(engine::World& world, int g, const GoalSlot& s) {
    // Goal 0 must not pass: it would match the exit marker, whose goal() is 0, and overwrite its
    // briefing and icon.
    if (g < 1 || g > goal_count) return;
    for (ob_osn_misscel& m : world.each<ob_osn_misscel>()) {
        if (m.goal() != g) continue;
        m.statys = s.statys;
        m.agress = s.agress;
        m.rost_ag = s.rost_ag;
        m.lv_mon = s.lv_mon;
        m.briff = s.briff;
        m.znach = s.znach;
        m.persona = s.person;
        m.tm_celi_msng = s.taimer_m;
    }
}

// --- start points -----------------------------------------------------------------------------

void strt_otriad::step() {
    if (kntr_btls_A <= 0) return;
    ob_sis_Missing* map = runner(world());
    if (!map) return;
    if (load_otrd > 0 && map->load_miss == 0) {
        const int n = static_cast<int>(load_otrd);
        ob_eff_otrd& pin = world().create<ob_eff_otrd>(x, y);
        pin.load_otrd = n;
        // A squad that joined in the middle of the chapter has no place of its own yet: it
        // keeps its start point, so its pin does not stand in the map's corner.
        const bool unplaced = map->p.x_to[n] == 0 && map->p.y_to[n] == 0;
        // The pin goes to the stored place as soon as it can, so the start point has to be stored
        // for the pin to stay on it. In continued mode a stored 200, 350 is kept, while 0, 0 is
        // replaced and a save of the map is asked for.
        if (kntr_btls_A == static_cast<double>(StartPointMode::fresh) || unplaced) {
            map->p.x_to[n] = x;
            map->p.y_to[n] = y;
            map->ss_save_misng = 1;
        }
        destroy();
        return;
    }
    // An unused start point goes only after squads and day are loaded; any earlier it could vanish
    // before it is given its squad.
    if (load_otrd == 0 && map->load_otrd == 0 && map->load_day == 0) destroy();
}

// --- squad tokens -----------------------------------------------------------------------------

void ob_OtrMissng::create() {
    ob_knop_2::create();
    box = token_box;
}

void ob_OtrMissng::step() {
    take_tap();
    if (start_eff != 1) return;
    // From 100 the size grows by 1 a frame to 111, turns, shrinks at half that speed to 89.5 and
    // turns again.
    if (stef_a == 1) {
        rzmr += 1;
        if (rzmr > 110) stef_a = 0;
    } else {
        rzmr -= 0.5;
        if (rzmr < 90) stef_a = 1;
    }
}

void ob_OtrMissng::take_tap() {
    if (Aktiv_Klik != 1) return;
    engine::World& w = world();
    for (ob_OtrMissng& t : w.each<ob_OtrMissng>()) {
        t.start_eff = 0;
        t.rzmr = 100;
    }
    // After the loop, which also resets this token to 100.
    rzmr = 120;
    for (ob_eff_otrd& pin : w.each<ob_eff_otrd>()) {
        pin.Aktv_Otr = 0;
        pin.signalg = N_otrd;
    }
    for (ob_osn_misscel& m : w.each<ob_osn_misscel>()) {
        m.otrdoas2 = N_otrd;
        m.Aktv_Otr = 1;
    }
    ob_sistem& s = sistem(w);
    s.Bar_otr_Shl = N_otrd;
    s.g_load_otr = 1;
    Aktiv_Klik = 0;
}

void ob_OtrMissng::draw(engine::Draw& d) {
    const double k = rzmr / 100;
    d.sprite(sheets::ris_Ikon_pers, N_otrd - 1, x, y, k, k, 0, engine::Color::white(), 0.9);
}

// --- squad pins -------------------------------------------------------------------------------

void ob_eff_otrd::step() {
    if (signalg > 0) {
        if (signalg == load_otrd) Aktv_Otr = 1;
        // Cleared whether it matched or not, so an announcement counts for one step. The tap has
        // already set Aktv_Otr to 0 on all pins, which leaves just the matching one chosen.
        signalg = 0;
    }
    depth = -y;
    if (Aktv_Otr == 1) {
        pulse_between(yto, yto_obr, 0.25, 1, 10);
    } else {
        yto = 0;
        yto_obr = 0;
    }
    if (load_x_y == 1) {
        const ob_sis_Missing* map = runner(world());
        const int n = static_cast<int>(load_otrd);
        // The range test protects the index into the stored places; a pin with a squad outside 1
        // to 5 keeps load_x_y at 1 and is never drawn.
        if (map && map->load_miss == 0 && map->load_otrd == 0 && n >= 1 && n <= 5) {
            x = map->p.x_to[n];
            y = map->p.y_to[n];
            load_x_y = 0;
        }
    }
}

void ob_eff_otrd::draw(engine::Draw& d) {
    if (load_x_y == 1) return;
    // Squads count from 1 and frames from 0. Alpha is 0.75 at rest and 0.95 at the lowest point of
    // the bob, yto 10.
    d.sprite(sheets::ris_Ikon_pers_B, load_otrd - 1, x - 20, y - 5 + yto, 0.5, 0.5, 0, engine::Color::white(),
             0.75 + yto / 50);
}

}  // namespace holdout
