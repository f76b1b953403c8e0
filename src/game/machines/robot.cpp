/*
 * Runs a walking machine that a soldier boards and drives, as a set of states advanced once per
 * frame. Requests from outside change only `Aktiv_Bot`, plus the driver handle on boarding; step()
 * then carries the state through, with `Start_Aktiv` as the stage within it. The driver is the
 * channel for input: his destination steers the walk, the damage gathered on him moves to the
 * robot and his ammunition feeds the guns. A robot worn below 1 HP passes through wreck() and
 * fade() to its destruction.
 */
#include "game/machines/robot.h"

#include <cmath>

#include <assets/sheet_ids.h>

#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/battle/monster.h"
#include "game/core/sistem.h"
#include "game/core/sound_cues.h"
#include "game/skeleton/skeleton.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_states.h"
#include "game/weapons/bullet.h"

namespace holdout {

namespace {

constexpr double cue_boarding = 5401, cue_getting_out = 5402, cue_wreck_lands = 5409;
constexpr double hatch_rate = 0.25;   ///< hatch frames per frame
constexpr double repair_step = 0.01;  ///< repair rate gained per quiet frame
constexpr double repair_top = 2;
constexpr double fall_end = 89;  ///< degrees of tilt at which the wreck lies still
constexpr double firing_line_start = 25;
constexpr engine::Color health_colour{255, 62, 62};
constexpr engine::Rect robot_box{-Ob_OsnRobt::half_width, -Ob_OsnRobt::height, Ob_OsnRobt::half_width, 0};

struct RobotSheets {
    engine::SheetId walk, stand, hatch;
};

RobotSheets sheets_of(int type) {
    switch (type) {
        case 2:
            return {sheets::r_robot2_walk, sheets::r_robot2_stand, sheets::r_robot2_hatch};
        case 3:
            return {sheets::r_robot3_walk, sheets::r_robot3_stand, sheets::r_robot3_hatch};
        case 4:
            return {sheets::r_robot4_walk, sheets::r_robot4_stand, sheets::r_robot4_hatch};
        default:
            return {sheets::r_robot1_walk, sheets::r_robot1_stand, sheets::r_robot1_hatch};
    }
}

// Drops the fraction and turns anything outside 1-4 into 1, so callers can subtract 1 and index
// `robot_types` without leaving the table: 2.9 gives 2, 0.5 and 7 give 1.
int type_index(double TIP_robt) {
    const int t = static_cast<int>(TIP_robt);
    return t >= 1 && t <= 4 ? t : 1;
}

/// The nearest monster whose box crosses the horizontal line at y between x1 and x2.
ob_Vrag_A* nearest_on_line(engine::World& w, double from_x, double x2, double y) {
    // Facing left, the far end lies at the smaller x, so the ends are sorted to keep left <=
    // right.
    const engine::Rect line{std::min(from_x, x2), y, std::max(from_x, x2), y};
    ob_Vrag_A* best = nullptr;
    // The strict comparison keeps the first monster found when two are equally near.
    for (ob_Vrag_A* m : w.all_in_rect<ob_Vrag_A>(line))
        if (!best || std::abs(m->x - from_x) < std::abs(best->x - from_x)) best = m;
    return best;
}

}  // namespace

RobotGun robot_gun_from(const ob_osn_Un_pex& d, int type) {
    const RobotType& t = robot_types[type_index(type) - 1];
    RobotGun g;
    g.atk_1 = d.S3_AT;
    g.dal_1 = d.S3_DA;
    g.sst_1 = d.S3_SA;
    g.raz_1 = std::ceil(d.S3_RZ * 1.4);
    g.thn_1 = d.S3_TH;
    g.drb_1 = d.S3_KL_pyl;
    g.tpl_1 = d.S3_tip_pyl;
    g.vvl_1 = d.S3_VL;
    g.elk_1 = d.S3_ST;
    g.sndrb1 = d.S3_sn_KL;
    g.eff_vis1 = d.effek_3;
    // Range and damage are rounded up only when the type changes them; a factor of 1 leaves a
    // fractional figure as it was. Type 3 turns a range of 301 into 451.5, then 452.
    if (t.range_x != 1) g.dal_1 = std::ceil(g.dal_1 * t.range_x);
    if (t.damage_x != 1) g.atk_1 = std::ceil(g.atk_1 * t.damage_x);
    g.sst_1 *= t.interval_x;
    return g;
}

void place_robot(engine::World& world, double x, double y, int type) {
    Ob_OsnRobt& r = world.create<Ob_OsnRobt>(x, y);
    // The type is set only after the robot exists, so whatever depends on it waits for set_up() in
    // the first step.
    r.TIP_robt = type;
    r.razvor = 1;
}

const RobotType& Ob_OsnRobt::kind() const {
    return robot_types[type_index(TIP_robt) - 1];
}

void Ob_OsnRobt::create() {
    box = robot_box;
    depth = depth_left;
    collide_with<ob_Vrag_A>();
}

void Ob_OsnRobt::on_collision(engine::Instance& other) {
    // Only a robot moving to the right is worn by what it walks into; the faster the monster,
    // the harder it is shoved, backwards against its own facing.
    if (!other.is<ob_Vrag_A>() || skor_bot <= 0 || state() != RobotState::driven) return;
    auto& m = static_cast<ob_Vrag_A&>(other);
    // An `AT_V` of 10 costs 2 HP per contact. Unlike blows on the driver, this wear leaves the
    // growing repair rate alone.
    HP -= m.AT_V / 5;
    // A monster facing left (-1) with `max_sk` 2 that meets a robot at speed 4 moves 8 px to the
    // right.
    m.x -= m.razv * m.max_sk * skor_bot;
}

bool Ob_OsnRobt::holds(const ob_osn_Un_pex& soldier) const {
    return std::abs(soldier.x - x) <= half_width && soldier.y <= y + 5 && soldier.y >= y - height;
}

// Only records the driver and the new state; the soldier himself is changed by climb_in(). It
// relies on `Start_Aktiv` being 1, as it is in a new robot and after getting_out().
bool Ob_OsnRobt::board(ob_osn_Un_pex& soldier) {
    if (state() != RobotState::empty) return false;
    vodila = engine::Handle<ob_osn_Un_pex>(soldier);
    Aktiv_Bot = num(RobotState::climbing_in);
    return true;
}

bool Ob_OsnRobt::get_out() {
    if (state() != RobotState::driven) return false;
    Aktiv_Bot = num(RobotState::getting_out);
    return true;
}

bool Ob_OsnRobt::turn_about() {
    if (state() != RobotState::driven) return false;
    Aktiv_Bot = num(RobotState::turning);
    return true;
}

ob_osn_Un_pex* Ob_OsnRobt::driver() {
    return vodila.get();
}

bool Ob_OsnRobt::on_screen() const {
    return in_hearing_area(world(), x, y);
}

// The order matters: a state set by one call is picked up by a later one in the same frame, so a
// boarding that ends also walks at once. `driven` is tested again because damage may wreck the
// robot and a new floor may start getting out.
void Ob_OsnRobt::step() {
    if (load_car == 1) set_up();
    lose_driver();
    if (state() == RobotState::climbing_in) climb_in();
    if (state() == RobotState::getting_out) getting_out();
    if (state() == RobotState::driven) {
        take_damage_and_repair();
        if (state() == RobotState::driven) walking_command();
        if (state() == RobotState::driven) walk();
    }
    if (state() == RobotState::turning) turning();
    if (state() == RobotState::wrecked) wreck();
    if (state() == RobotState::fading) fade();
    // fade() may have destroyed the robot just above, hence the test before the guns run.
    if (alive() && Aktivation == 1) guns();
    // The driver rides inside; his own rules do the rest while he is in the robot.
    if (ob_osn_Un_pex* d = driver(); d && d->Cik_Ak == soldier_state::in_robot) d->x = x;
}

void Ob_OsnRobt::set_up() {
    max_HP = kind().max_HP;
    HP = max_HP;
    ris_anmt = sheets_of(type_index(TIP_robt)).hatch;
    load_car = 0;
}

void Ob_OsnRobt::lose_driver() {
    // A driver who died inside is no longer read: the robot shuts its hatch and stands empty,
    // keeping its damage. A wreck goes on falling without him.
    const RobotState st = state();
    // Getting out is left out because getting_out() copes with a missing driver itself.
    const bool carries = st == RobotState::climbing_in || st == RobotState::driven || st == RobotState::turning;
    if (!carries || driver()) return;
    Aktivation = 0;
    smena_y = 1;
    Aktiv_Bot = num(RobotState::getting_out);
    // close_hatch() starts from stage 0. A driver lost while climbing in leaves stage 1, from
    // which the hatch would never shut.
    Start_Aktiv = 0;
}

void Ob_OsnRobt::climb_in() {
    ob_osn_Un_pex* d = driver();
    if (Start_Aktiv == 1) {
        // `str_sn` swings between 1 (boarding cue due) and 0 (closing cue due). It flips off
        // screen too, so a cue is not played late when the robot comes into view.
        if (str_sn == 1) {
            if (on_screen()) sistem(world()).Klass_4 = cue_boarding;
            str_sn = 0;
        }
        // Turning about also ends in this stage, with the driver already inside; the test keeps
        // his saved work flag from being overwritten then.
        if (d && d->Cik_Ak != soldier_state::in_robot) rabota = d->rabota;
        if (d) d->Cik_Ak = soldier_state::in_robot;
        depth = depth_boarded;
        if (load_car == 0) {
            // From frame 0 to a last hatch frame of 14, steps of 0.25 take 56 frames.
            anim_kdr = std::min(anim_kdr + hatch_rate, kind().last_hatch);
            if (anim_kdr >= kind().last_hatch) Start_Aktiv = 2;
        }
    }
    if (Start_Aktiv == 2) {
        ris_anmt = sheets_of(type_index(TIP_robt)).stand;
        anim_kdr = 0;
        Start_Aktiv = 3;
    }
    if (Start_Aktiv == 3) {
        smech_y = 0;
        // Makes guns() copy the weapon of whoever has just boarded.
        kontr_BBK = 1;
        Aktivation = 1;
        Start_Aktiv = 0;
        Aktiv_Bot = num(RobotState::driven);
    }
}

namespace {

/// The hatch closing shared by getting out and turning about; true once it has shut.
bool close_hatch(Ob_OsnRobt& r, double last_hatch, engine::SheetId hatch, ob_osn_Un_pex* d) {
    // The first call passes through stages 0 and 3 and shows the open hatch; later calls run it
    // back. From 14 it takes 53 more calls to reach 0.75, the first value below 1.
    if (r.Start_Aktiv == 0) {
        r.Aktivation = 0;
        r.Start_Aktiv = 3;
    }
    if (r.Start_Aktiv == 3) {
        if (d) d->body.Akt_Anim = 1;
        r.anim_kdr = last_hatch;
        r.ris_anmt = hatch;
        r.Start_Aktiv = 2;
        return false;
    }
    if (r.Start_Aktiv != 2) return false;
    r.anim_kdr -= hatch_rate;
    return r.anim_kdr < 1;
}

}  // namespace

void Ob_OsnRobt::getting_out() {
    if (str_sn == 0) {
        if (on_screen()) sistem(world()).Klass_4 = cue_getting_out;
        str_sn = 1;
    }
    ob_osn_Un_pex* d = driver();
    if (!close_hatch(*this, kind().last_hatch, sheets_of(type_index(TIP_robt)).hatch, d)) return;
    // Leaves the stage that the next climb_in() starts from.
    Start_Aktiv = 1;
    Aktiv_Bot = num(RobotState::empty);
    smech_y = 10;
    depth = depth_left;
    // A driver who leaves on the robot's floor gets his work flag back and the robot full HP. One
    // sent to another floor leaves the damage as it is, and so does a lost driver, since neither
    // branch runs.
    if (d && smena_y == 0) {
        d->rabota = rabota;
        d->Cik_Ak = soldier_state::arrived;
        HP = max_HP;
    } else if (d) {
        d->Cik_Ak = soldier_state::plan;  // walks on to his destination on another floor
    }
    vodila = {};
}

void Ob_OsnRobt::take_damage_and_repair() {
    ob_osn_Un_pex* d = driver();
    if (d && d->yron_sis > 0) {
        HP -= d->yron_sis;
        // Zeroed once taken, or the same blow would count again next frame.
        d->yron_sis = 0;
        HP_vost = 0;
    }
    if (HP < max_HP) {
        // The rate is added before it grows, so the frames after a blow give 0, 0.01, 0.02 and so
        // on, reaching about 2 after some 200 frames without another.
        HP += HP_vost;
        if (HP_vost < repair_top) HP_vost += repair_step;
        if (HP < 1) {
            Aktiv_Bot = num(RobotState::wrecked);
            Start_Aktiv = 0;
        }
    }
}

void Ob_OsnRobt::walking_command() {
    ob_osn_Un_pex* d = driver();
    if (!d) return;
    if (y != d->ftgo_y) {
        smena_y = 1;
        Aktiv_Bot = num(RobotState::getting_out);
        return;
    }
    smena_y = 0;
    // Within 5 px of the goal counts as there: from x 100, 104 means stand and 106 means right.
    // The 10 px band is wider than the fastest robot's 8 px step, so it cannot be jumped over.
    if (x + 5 < d->ftgo_x) {
        Djostik = num(RobotWalk::right);
    } else if (x - 5 > d->ftgo_x) {
        Djostik = num(RobotWalk::left);
    } else {
        Djostik = num(RobotWalk::stand);
    }
}

double Ob_OsnRobt::walk_frames() const {
    const engine::SheetInfo* info = world().sheets().get(sheets_of(type_index(TIP_robt)).walk);
    return info ? info->frames : 8;  // the drawn strides
}

void Ob_OsnRobt::walk() {
    const RobotSheets pics = sheets_of(type_index(TIP_robt));
    if (Djostik == num(RobotWalk::stand)) {
        skor_bot = 0;
        ris_anmt = pics.stand;
        anim_kdr = 0;
        return;
    }
    if (ris_anmt != pics.walk) anim_kdr = 0;
    ris_anmt = pics.walk;
    // Moves by the speed left from the previous frame; the new speed is worked out last.
    x += skor_bot;
    // Walking against its facing makes this negative, so the strides play backwards. The frame is
    // kept from 1 up to `frames` + 1: with 8 frames, 9.1 becomes 1.1 and 0.9 becomes 8.
    anim_kdr += skor_bot / 15 * razvor;
    const double frames = walk_frames();
    if (anim_kdr < 1) anim_kdr = frames;
    if (anim_kdr >= frames + 1) anim_kdr -= frames;
    const double goal = Djostik == num(RobotWalk::left) ? -kind().top_speed : kind().top_speed;
    // min and max stop the speed at the goal. Going from 8 to -8 at 0.2 a frame takes about 80
    // frames, while a stand command stops the robot at once.
    if (skor_bot < goal) skor_bot = std::min(skor_bot + kind().accel, goal);
    if (skor_bot > goal) skor_bot = std::max(skor_bot - kind().accel, goal);
}

void Ob_OsnRobt::turning() {
    if (str_sn == 0) {
        if (on_screen()) sistem(world()).Klass_4 = cue_getting_out;
        str_sn = 1;
    }
    if (!close_hatch(*this, kind().last_hatch, sheets_of(type_index(TIP_robt)).hatch, driver())) return;
    // The facing flips only behind a shut hatch; climb_in() then opens it again with the same
    // driver.
    razvor = -razvor;
    depth = depth_left;
    Aktiv_Bot = num(RobotState::climbing_in);
    Start_Aktiv = 1;
}

void Ob_OsnRobt::wreck() {
    ob_osn_Un_pex* d = driver();
    if (Start_Aktiv == 0) {
        if (d) d->body.Akt_Anim = 1;
        Aktivation = 0;
        Start_Aktiv = 2;
    }
    const RobotSheets pics = sheets_of(type_index(TIP_robt));
    ris_anmt = pics.walk;
    const double frames = walk_frames();
    anim_kdr += -skor_bot / 15 * razvor;
    if (anim_kdr < 1) anim_kdr = frames;
    if (anim_kdr >= frames + 1) anim_kdr -= frames;
    if (Start_Aktiv == 2) {
        // He is still inside while it falls; blows that reach him now wait on him until he is out.
        if (skor_bot < kind().stagger) skor_bot += 0.1;
        // The tilt speed grows by 0.02 a frame, so the tilt runs 0.02, 0.06, 0.12 and passes 89 on
        // the 94th frame, before the speed reaches its cap of 3.
        if (tm_paden < fall_end) {
            if (sk_pd_gr < 3) sk_pd_gr += 0.02;
            smech_y -= sk_pd_gr / 10;
            tm_paden += sk_pd_gr;
            dir_ydar += sk_pd_gr * razvor;
        } else {
            if (on_screen()) sistem(world()).Klass_4 = cue_wreck_lands;
            if (d) {
                d->rabota = rabota;
                d->Cik_Ak = soldier_state::arrived;  // he stands unhurt beside the wreck
            }
            vodila = {};
            Start_Aktiv = 11;
        }
        return;
    }
    if (Start_Aktiv == 11) {
        // The legs wind down: from a stagger speed of 5 this lasts about 200 frames.
        skor_bot -= 0.025;
        if (skor_bot <= 0) {
            Start_Aktiv = 20;
            Aktiv_Bot = num(RobotState::fading);
        }
    }
}

void Ob_OsnRobt::fade() {
    // From 100, the opacity first falls below 20 on the 161st call.
    gravV -= 0.5;
    if (gravV < 20) destroy();
}

engine::Point Ob_OsnRobt::muzzle(int n) const {
    const RobotType& t = kind();
    const engine::SheetInfo* info = world().sheets().get(sheets_of(type_index(TIP_robt)).stand);
    // The drawn pictures put the robot's feet at (45, 155); the baked sheet says so too.
    const double ox = info ? info->origin_x : 45, oy = info ? info->origin_y : 155;
    const double px = n == 1 ? t.m1x : t.m2x, py = n == 1 ? t.m1y : t.m2y;
    // Turns picture pixels into a scene point, mirrored by facing. Type 1's first muzzle (67, 66)
    // with origin (45, 155) and the robot at (100, 500) gives (123, 411) facing right and x 77
    // facing left.
    return {x + (px + 1 - ox) * razvor, y - (oy - py)};
}

bool Ob_OsnRobt::fire_from(int n) {
    engine::World& w = world();
    // The search runs along the robot's feet, from 25 px ahead to the gun's range, so a monster
    // closer than that or on another floor is not picked.
    ob_Vrag_A* target = nearest_on_line(w, x + firing_line_start * razvor, x + gun.dal_1 * razvor, y);
    if (!target) return false;
    const engine::Point m = muzzle(n);
    const engine::Point aim = aim_point(target->skel);
    MachineShot shot;
    shot.x = m.x;
    shot.y = m.y;
    shot.own_y = y;
    shot.target_y = target->y;
    shot.dlst = std::abs(target->x - x);
    shot.Napr_Or = engine::point_direction(m.x, m.y, aim.x, aim.y);
    shot.thn = gun.thn_1;
    shot.atk = gun.atk_1;
    shot.vvl = gun.vvl_1;
    shot.raz = gun.raz_1;
    shot.elk = gun.elk_1;
    const std::vector<ob_pyli_Osn*> bullets =
        machine_shot(w, shot, static_cast<int>(gun.drb_1), static_cast<int>(gun.tpl_1));
    // The near gun's bullets are drawn over the robot; the far gun's keep their own order.
    if (n == 1)
        for (ob_pyli_Osn* b : bullets) b->depth = -210;
    if (on_screen()) sistem(w).Klass_5 = gun.sndrb1;
    (n == 1 ? flash_1 : flash_2) = skr_eff_atak(gun.eff_vis1, w.random());
    return true;
}

void Ob_OsnRobt::guns() {
    ob_osn_Un_pex* d = driver();
    if (!d) return;
    engine::World& w = world();
    if (d->S3_RR > 0 && w.exists<ob_Vrag_A>()) {
        if (kontr_BBK == 1) {
            gun = robot_gun_from(*d, type_index(TIP_robt));
            kontr_BBK = 0;
        }
        // `sst_1` is in units of 30 frames. At 0.5 the near gun fires after 15 frames and the far
        // gun 7 frames later; that shot restarts the count, so volleys come 22 frames apart.
        tm_ata += 1;
        if (tm_ata >= gun.sst_1 * 30) {
            tm_ata = 0;
            const double before = d->S3_RR;
            // One unit of ammunition pays for both guns; the far gun's shot takes none.
            d->S3_RR -= 1;
            if (fire_from(1)) {
                aktiv_2Tyr = 1;
                tm_ata2 = std::ceil(gun.sst_1 * 30 / 2);
            } else {
                d->S3_RR = before;  // a volley time with nothing on the line costs nothing
            }
        }
    }
    if (d->S3_RR <= 0) {
        // An empty weapon is copied afresh before the next volley, which picks up changes the
        // driver made to it meanwhile.
        kontr_BBK = 1;
        d->tm_ra3 += sistem(w).x_klass_speed;
    }
    if (aktiv_2Tyr == 1) {
        tm_ata2 -= 1;
        if (tm_ata2 < 1) {
            tm_ata = 0;
            fire_from(2);
            aktiv_2Tyr = 0;
        }
    }
}

void Ob_OsnRobt::draw(engine::Draw& d) {
    if (load_car == 1 || ris_anmt == engine::SheetId::none) return;
    // Only flash kinds 1-4 show at a machine; the far gun's flash is behind the robot.
    const bool flashes = gun.eff_vis1 >= 1 && gun.eff_vis1 <= 4;
    if (flashes) {
        const engine::Point m2 = muzzle(2);
        draw_muzzle_flash(d, flash_2, m2.x, m2.y, 0, razvor);
    }
    // Cleared even when not drawn, so a flash lasts a single draw.
    flash_2 = {};
    d.sprite(ris_anmt, anim_kdr, x, y + smech_y, razvor, 1, dir_ydar, engine::Color::white(), gravV / 100);
    if (HP < max_HP) {
        const double left = x - 24, top = y - 156;
        // The bar is 48 px at full HP, so 75 of 150 gives 24. HP below 0 is held at 0 to keep the
        // right edge from passing the left.
        d.rect({left, top, left + 48 * std::max(0.0, HP) / max_HP, y - 150}, health_colour);
        d.sprite(sheets::r_mach_bar, 0, x, top);
    }
    if (flashes) {
        const engine::Point m1 = muzzle(1);
        draw_muzzle_flash(d, flash_1, m1.x, m1.y, 0, razvor);
    }
    flash_1 = {};
}

}  // namespace holdout
