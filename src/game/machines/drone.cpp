/*
 * Runs a combat drone as a state machine: the first step loads its gun kit, then Aktiv_Bot selects
 * looking out, deploying, fighting or packing, while Start_Aktiv tracks the stage within deploying
 * and packing. In a fight decide() leaves a command in Djostik at intervals and move() carries it
 * out frame by frame. The guns run beside this under Aktivation, with their own target search,
 * heat and magazine. An empty magazine leads through one last packing to fading and destruction,
 * which releases the battle controller's id_droid.
 */
#include "game/machines/drone.h"

#include <algorithm>
#include <cmath>

#include <assets/sheet_ids.h>

#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/battle/monster.h"
#include "game/core/sistem.h"
#include "game/core/sound_cues.h"
#include "game/skeleton/skeleton.h"
#include "game/soldiers/soldier.h"

namespace holdout {

namespace {

constexpr double cue_flying_up = 5502, cue_ground_up = 5501;
constexpr double band_half = 5;      ///< the look-out lines reach this far above and below
constexpr double seen_ahead = 1200;  ///< decisions look this far ahead
constexpr double firing_line_start = 50;
constexpr double overheated = 100;
constexpr double rest_after_miss = 30;
constexpr double drawn_above = 10;
constexpr engine::Color ammo_colour{237, 115, 41};

// the bullet kits by research level 0-10
constexpr std::array<double, 11> magazine{20, 36, 30, 30, 30, 35, 40, 45, 50, 55, 60};
constexpr std::array<double, 11> damage{5, 7, 17, 25, 34, 43, 50, 56, 60, 65, 70};
constexpr std::array<double, 11> spread{28, 25, 25, 25, 22, 22, 22, 20, 20, 18, 18};
constexpr std::array<double, 11> rocket_damage{20, 20, 40, 60, 80, 100, 140, 180, 220, 260, 300};

// Floors L and holds it to 0-10 for the tables, so 3.7 reads row 3; the linear terms of the kit
// use L itself.
int level_index(double L) {
    return static_cast<int>(std::clamp(std::floor(L), 0.0, 10.0));
}

struct DroneSheets {
    engine::SheetId moving, reference, hatch;
};

DroneSheets sheets_of(DroneType t) {
    switch (t) {
        case DroneType::gun:
            return {sheets::r_drone2, sheets::r_drone2, sheets::r_drone2_hatch};
        case DroneType::rocket:
            return {sheets::r_drone3_walk, sheets::r_drone3, sheets::r_drone3_hatch};
        default:
            return {sheets::r_drone1_fly, sheets::r_drone1_fly, sheets::r_drone1_hatch};
    }
}

/// A monster on a ladder, as the decisions see it.
bool climbing(const ob_Vrag_A& m) {
    return m.Cik_Ak >= 14 && m.Cik_Ak <= 17;
}

}  // namespace

DroneKit drone_kit(DroneType type, double L) {
    const int i = level_index(L);
    DroneKit k;
    if (type == DroneType::rocket) {
        k.sst_1 = 0.5;
        k.bbk_1 = i == 0 ? 15 : 30;
        k.raz_1 = 10;
        k.thn_1 = 100;
        k.drb_1 = 1;
        k.tpl_1 = 30;  // mini rockets
        k.eff_vis1 = 6;
        k.zvk_1 = 802;
        k.vvl_1 = 50 + 15 * L;
        k.atk_1 = rocket_damage[i];
        // At L 4 the magazine is 30 + 4 = 34 and a shot adds 35 - 8 = 27 heat, so the fourth shot
        // in a row passes 100 and forces a cooling rest.
        k.bbk_1 += L;
        k.koff_atak = 35 - 2 * L;
        k.tm_peregrev = 150 - 1;
    } else {
        k.thn_1 = 80;
        k.drb_1 = 1;
        k.eff_vis1 = 4;
        k.bbk_1 = magazine[i];
        k.atk_1 = damage[i];
        k.raz_1 = spread[i];
        k.vvl_1 = 10 * std::max(1, i);
        if (type == DroneType::flying) {
            k.sst_1 = i == 0 ? 0.15 : 0.1;
            // Many weak bullets instead of a few strong ones: 200 rounds of 5 / 10 / 2 = 0.25 at L
            // 0, and 600 rounds of 70 / 7.5 / 2, about 4.67, at L 10.
            k.bbk_1 *= 10;
            k.atk_1 = k.atk_1 / (10 - L / 4) / 2;
            k.tpl_1 = 1;
            k.zvk_1 = 302;
            k.vvl_1 = std::ceil(k.vvl_1 / 4);
            k.koff_atak = 4 - L / 10;
            k.tm_peregrev = 70 - 1;
        } else {
            k.sst_1 = i == 0 ? 0.25 : 0.2;
            k.tpl_1 = 3;
            k.zvk_1 = 701;
            k.bbk_1 *= 5;
            k.sst_1 -= L / 10;
            // The divisor falls from 2 to 1.5 as L goes from 0 to 10, giving ceil(5 / 2) = 3 and
            // ceil(70 / 1.5) = 47.
            k.atk_1 = std::ceil(k.atk_1 / (2 - L / 20));
            k.koff_atak = 10 - L / 5;
            k.tm_peregrev = 40 - 1;
        }
    }
    // Indexes the table directly, so the type must be one of the three enumerators; row() clamps,
    // this does not.
    k.dal_1 = drone_types[static_cast<int>(type) - 1].range;
    return k;
}

DroneType drone_for_weapon_line(double tip_upgor) {
    if (tip_upgor >= 6) return DroneType::rocket;
    if (tip_upgor >= 3) return DroneType::gun;
    return DroneType::flying;
}

double drone_price(DroneType type) {
    switch (type) {
        case DroneType::gun:
            return 10;
        case DroneType::rocket:
            return 20;
        default:
            return 5;
    }
}

// Type and facing are written after the instance exists, which is why the kit waits for set_up()
// in the first step. A facing of 0 counts as right.
Ob_OsnBot_A& send_drone(engine::World& world, double x, double y, DroneType type, double facing) {
    Ob_OsnBot_A& d = world.create<Ob_OsnBot_A>(x, y);
    d.TIP_bot = num(type);
    d.razvor = facing < 0 ? -1 : 1;
    return d;
}

// ---------------------------------------------------------------------------- the drone

const DroneTypeRow& Ob_OsnBot_A::row() const {
    const int t = std::clamp(static_cast<int>(TIP_bot), 1, 3);
    return drone_types[t - 1];
}

void Ob_OsnBot_A::create() {
    x_str = x;
    depth = -92;
    if (ob_sis_boi* battle = world().first<ob_sis_boi>()) battle->id_droid = engine::Handle<engine::Instance>(*this);
}

void Ob_OsnBot_A::cleanup() {
    // Clears the slot only if it still points here, so a drone registered later keeps its place.
    if (ob_sis_boi* battle = world().first<ob_sis_boi>(); battle && battle->id_droid.get() == this)
        battle->id_droid = {};
}

bool Ob_OsnBot_A::on_screen() const {
    return in_hearing_area(world(), x, y);
}

void Ob_OsnBot_A::step() {
    if (load_car == 1) {
        set_up();
        return;
    }
    // The state is read again before each stage, so a change made by one stage takes effect in the
    // same frame: a drone that sees a monster starts opening its hatch at once.
    if (state() == DroneState::parked) look_out();
    if (state() == DroneState::deploying) deploy();
    if (state() == DroneState::fighting) {
        decide();
        // decide() may have switched to packing, and a packing drone must not move.
        if (state() == DroneState::fighting) move();
    }
    // The guns still get the frame in which decide() chooses to pack, because Aktivation is
    // cleared only by pack_up() below.
    if (Aktivation == 1) guns();
    if (state() == DroneState::packing) pack_up();
    if (Aktiv_D == 2) fade();
}

void Ob_OsnBot_A::set_up() {
    kit = drone_kit(type(), sistem(world()).vig_drod);
    // A restored count replaces the full magazine before the maximum is taken, so the ammunition
    // bar of a restored drone starts full.
    if (bbk_1s > 0) kit.bbk_1 = bbk_1s;
    max_bbk_1 = kit.bbk_1;
    ris_anmt = sheets_of(type()).hatch;
    anim_kdr = 0;
    load_car = 0;
}

bool Ob_OsnBot_A::monster_in_band(double x1, double x2, bool off_ladder_only) const {
    // Ordered with min and max because callers looking left pass x2 below x1.
    const engine::Rect band{std::min(x1, x2), y - band_half, std::max(x1, x2), y + band_half};
    for (const ob_Vrag_A* m : world().all_in_rect<ob_Vrag_A>(band))
        if (!off_ladder_only || !climbing(*m)) return true;
    return false;
}

void Ob_OsnBot_A::look_out() {
    if (tm_pauza > 0) {
        tm_pauza -= 1;
        return;
    }
    // Set even when nothing is found: 30 frames count down and the next one looks, so a look-out
    // comes every 31 frames.
    tm_pauza = decide_every;
    if (!monster_in_band(x - look_left, x + look_right, false)) return;
    // The right side is tested first, so with monsters on both sides the drone faces right.
    // Monsters on ladders count here.
    if (monster_in_band(x, x + seen_ahead, false)) {
        razvor = 1;
    } else if (monster_in_band(x - seen_ahead, x, false)) {
        razvor = -1;
    }
    Aktiv_Bot = num(DroneState::deploying);
    Start_Aktiv = 1;
}

void Ob_OsnBot_A::deploy() {
    // Stage 1 opens the hatch a frame at a time, stage 2 lifts the flying drone, and stage 3 hands
    // over to the fight. A ground drone passes from 2 to 3 within one call.
    if (Start_Aktiv == 1) {
        ris_anmt = sheets_of(type()).hatch;
        anim_kdr = std::min(anim_kdr + 1, row().last_hatch);
        if (anim_kdr >= row().last_hatch) Start_Aktiv = 2;
        return;
    }
    if (Start_Aktiv == 2) {
        ris_anmt = sheets_of(type()).moving;
        if (type() != DroneType::flying) {
            Start_Aktiv = 3;
        } else {
            anim_kdr += 1;
            y_vertol -= y_podiom;
            // The climb speeds up by 0.2 a frame to about 5, so passing 99 takes about 33 frames.
            // The speed is then zeroed because the descent builds it up again from rest.
            if (y_podiom < 5) y_podiom += 0.2;
            if (y_vertol < -99) {
                y_podiom = 0;
                Start_Aktiv = 3;
            }
        }
    }
    if (Start_Aktiv == 3) {
        if (on_screen()) sistem(world()).Klass_4 = type() == DroneType::flying ? cue_flying_up : cue_ground_up;
        Aktivation = 1;
        // Stage 0 marks the drone as fully deployed; pack_up() takes it as the sign that packing
        // has just begun.
        Start_Aktiv = 0;
        Aktiv_Bot = num(DroneState::fighting);
    }
}

void Ob_OsnBot_A::decide() {
    if (tm_pauza > 0) {
        tm_pauza -= 1;
        return;
    }
    tm_pauza = decide_every;
    // Leaves brake as the standing command, so any speed kept through packing runs down once the
    // drone fights again.
    const auto pack = [&] {
        Aktiv_Bot = num(DroneState::packing);
        Djostik = num(DroneMove::brake);
    };
    if (!world().exists<ob_Vrag_A>() || kit.bbk_1 < 1) {
        pack();
        return;
    }
    const double f = razvor;
    // For the gun drone's range of 700, a monster up to 350 ahead makes it fall back, one up to
    // 750 makes it brake, and one beyond that up to 1200 draws it on. A climber does not drive it
    // back but does stop it through the wider band below.
    if (monster_in_band(x, x + kit.dal_1 * 0.5 * f, true)) {
        // Too close: fall back toward where it was made, and no farther.
        if (f > 0) {
            Djostik = x > x_str ? num(DroneMove::left) : num(DroneMove::brake);
        } else {
            Djostik = x < x_str ? num(DroneMove::right) : num(DroneMove::brake);
        }
        return;
    }
    if (monster_in_band(x, x + (kit.dal_1 + 50) * f, false)) {
        Djostik = num(DroneMove::brake);
        return;
    }
    // The nearest monster ahead within sight: advance on it unless it climbs a ladder.
    const engine::Rect band{std::min(x, x + seen_ahead * f), y - band_half, std::max(x, x + seen_ahead * f),
                            y + band_half};
    const ob_Vrag_A* nearest = nullptr;
    for (const ob_Vrag_A* m : world().all_in_rect<ob_Vrag_A>(band))
        if (!nearest || std::abs(m->x - x) < std::abs(nearest->x - x)) nearest = m;
    if (!nearest) {
        pack();
        return;
    }
    // If the nearest monster is a climber, the previous command stays in force.
    if (!climbing(*nearest)) Djostik = f > 0 ? num(DroneMove::right) : num(DroneMove::left);
}

void Ob_OsnBot_A::move() {
    const bool flying = type() == DroneType::flying, rocket = type() == DroneType::rocket;
    const double cmd = Djostik;
    if (cmd == num(DroneMove::hold)) {
        if (flying) anim_kdr += 1;
        return;
    }
    if (cmd == num(DroneMove::left) || cmd == num(DroneMove::right)) {
        const double goal = cmd == num(DroneMove::left) ? -row().top_speed : row().top_speed;
        // Moves by the old speed before changing it, so acceleration shows from the next frame.
        x += skor_bot;
        // Falling back ends at the start point.
        const bool back = (goal < 0) != (razvor < 0);
        // Only a retreat is clamped: the drone snaps to x_str and stops dead, without the braking
        // run.
        if (back && ((razvor > 0 && x < x_str) || (razvor < 0 && x > x_str))) {
            x = x_str;
            skor_bot = 0;
            Djostik = num(DroneMove::hold);
            dir_ydar = 0;
            return;
        }
        if (flying) {
            anim_kdr += 1;
            if (skor_bot != goal) dir_ydar = cmd == num(DroneMove::left) ? 5 : -5;
        }
        if (rocket) {
            // The sign follows the facing, so the walk plays backwards in a retreat; dropping
            // below 1 wraps it to 10.
            anim_kdr += razvor > 0 ? skor_bot / 5 : -skor_bot / 5;
            if (anim_kdr < 1) anim_kdr = 10;
        }
        // Clamped to the goal, so the second test cannot undo the first. From rest the flying
        // drone needs 9 / 0.25 = 36 frames to reach top speed.
        if (skor_bot < goal) skor_bot = std::min(skor_bot + row().accel, goal);
        if (skor_bot > goal) skor_bot = std::max(skor_bot - row().accel, goal);
        return;
    }
    // brake
    x += skor_bot;
    if (flying) {
        dir_ydar = 0;
        anim_kdr += 1;
    }
    if (rocket) anim_kdr += skor_bot / 5;
    // Below 1 either way the speed is dropped to zero, since steps of 0.4 could otherwise miss it.
    // From 9 the run takes about 20 frames.
    if (skor_bot > -1 && skor_bot < 1) {
        skor_bot = 0;
        Djostik = num(DroneMove::hold);
    } else if (skor_bot > 0.5) {
        skor_bot -= 0.4;
    } else if (skor_bot < -0.5) {
        skor_bot += 0.4;
    }
}

// Measured in the reference picture, not the one being shown, so the point does not shift with
// hatch or walk frames. With the fallback origin the flying drone's muzzle is 68 + 1 - 50 = 19
// ahead and 55 - 37 = 18 up, plus drawn_above and its flying height.
engine::Point Ob_OsnBot_A::muzzle() const {
    const engine::SheetInfo* info = world().sheets().get(sheets_of(type()).reference);
    // Where the reference pictures are drawn from, should the sheet table not be at hand.
    constexpr std::array<engine::Point, 3> drawn_origin{{{50, 55}, {55, 73}, {50, 55}}};
    const engine::Point o = drawn_origin[static_cast<std::size_t>(std::clamp(static_cast<int>(TIP_bot), 1, 3) - 1)];
    const double ox = info ? info->origin_x : o.x, oy = info ? info->origin_y : o.y;
    const double forward = row().muzzle_x + 1 - ox, height = oy - row().muzzle_y;
    return {x + forward * razvor, y - height - drawn_above + (type() == DroneType::flying ? y_vertol : 0)};
}

void Ob_OsnBot_A::guns() {
    engine::World& w = world();
    // Heat falls only here, all at once after the full rest; a pause between shots does not cool
    // the guns. The rest counts down even with no monster in the scene.
    if (parm_AT >= overheated) {
        tm_PrmAt += 1;
        if (tm_PrmAt > kit.tm_peregrev) {
            tm_PrmAt = 0;
            parm_AT = 0;
        }
        return;
    }
    if (!w.exists<ob_Vrag_A>()) return;
    if (tp_gdat > 0) {
        tp_gdat -= 1;
        return;
    }
    if (kit.bbk_1 <= 0) return;
    tm_ata += 1;
    // The flying drone at level 0 waits for 0.15 * 30 = 4.5, so it fires on the fifth frame.
    if (tm_ata < kit.sst_1 * 30) return;
    tm_ata = 0;
    // The line has no height and starts 50 ahead, so a target must cross the drone's own y and not
    // stand right against it.
    const double x1 = x + firing_line_start * razvor, x2 = x + kit.dal_1 * razvor;
    const engine::Rect line{std::min(x1, x2), y, std::max(x1, x2), y};
    ob_Vrag_A* target = nullptr;
    for (ob_Vrag_A* m : w.all_in_rect<ob_Vrag_A>(line))
        if (!target || std::abs(m->x - x) < std::abs(target->x - x)) target = m;
    if (!target) {
        // A miss costs no cartridge or heat, only 30 frames without a search; the shot interval
        // then runs again from zero.
        tp_gdat = rest_after_miss;
        return;
    }
    parm_AT += kit.koff_atak;
    kit.bbk_1 -= 1;
    const engine::Point m = muzzle();
    const engine::Point aim = aim_point(target->skel);
    flash = skr_eff_atak(kit.eff_vis1, w.random());
    MachineShot shot;
    shot.x = m.x;
    shot.y = m.y;
    shot.own_y = y;
    shot.target_y = target->y;
    shot.dlst = std::abs(target->x - x);
    // The angle is taken from a point lower by drawn_above, which cancels the raise in muzzle(),
    // while the shot still starts at the drawn muzzle.
    shot.Napr_Or = engine::point_direction(m.x, m.y + drawn_above, aim.x, aim.y);
    shot.thn = kit.thn_1;
    shot.atk = kit.atk_1;
    shot.vvl = kit.vvl_1;
    shot.raz = kit.raz_1;
    machine_shot(w, shot, static_cast<int>(kit.drb_1), static_cast<int>(kit.tpl_1));
    if (on_screen()) sistem(w).Klass_5 = kit.zvk_1;
}

void Ob_OsnBot_A::pack_up() {
    const bool flying = type() == DroneType::flying;
    // Entry from the fight: the guns go off, then the deploying stages run in reverse, 3 to 1.
    if (Start_Aktiv == 0) {
        Aktivation = 0;
        Start_Aktiv = 3;
    }
    if (Start_Aktiv == 3) {
        anim_kdr = row().last_hatch;
        if (!flying) {
            ris_anmt = sheets_of(type()).hatch;
            Start_Aktiv = 2;
            return;
        }
        anim_kdr += 1;
        // Repeats the step sizes of the climb, so the drone lands close to 0 without the offset
        // being set.
        y_vertol += y_podiom;
        if (y_podiom < 5) y_podiom += 0.2;
        if (y_vertol > -1) {
            y_podiom = 0;
            ris_anmt = sheets_of(type()).hatch;
            anim_kdr = row().last_hatch;
            Start_Aktiv = 2;
        }
        return;
    }
    if (Start_Aktiv == 2) {
        anim_kdr -= 1;
        if (anim_kdr >= 1) return;
        Start_Aktiv = 1;
        // Stage 1 is ready for the next deploy(). The magazine is not refilled while parked, so an
        // empty drone goes to spent, which no branch of step() handles, and Aktiv_D starts the
        // fade.
        if (kit.bbk_1 < 1) {
            Aktiv_Bot = num(DroneState::spent);
            Aktiv_D = 2;
        } else {
            Aktiv_Bot = num(DroneState::parked);
        }
    }
}

void Ob_OsnBot_A::fade() {
    // From 100 the value first drops below 20 at 18, on the 41st frame.
    gravV -= 2;
    if (gravV < 20) destroy();
}

void Ob_OsnBot_A::draw(engine::Draw& d) {
    if (load_car == 1) return;
    // Only flash kinds 1-4 show; the flying drone's is behind it, the others' over them.
    const bool flashes = kit.eff_vis1 >= 1 && kit.eff_vis1 <= 4;
    const engine::Point m = muzzle();
    if (flashes && type() == DroneType::flying) draw_muzzle_flash(d, flash, m.x, m.y, 0, razvor);
    if (gravV > 0)
        d.sprite(ris_anmt, anim_kdr, x, y - drawn_above + y_vertol, razvor, 1, dir_ydar, engine::Color::white(),
                 gravV / 100);
    if (kit.bbk_1 > 0 && max_bbk_1 > 0) {
        const double left = x - 24, top = y - 166;
        // The bar is 48 wide when full; 50 of 200 cartridges leave 12.
        d.rect({left, top, left + 48 * kit.bbk_1 / max_bbk_1, y - 160}, ammo_colour);
        d.sprite(sheets::r_mach_bar, 0, x, top);
    }
    if (flashes && type() != DroneType::flying) draw_muzzle_flash(d, flash, m.x, m.y, 0, razvor);
    // Cleared after drawing, so each flash shows for one drawn frame.
    flash = {};
}

}  // namespace holdout
