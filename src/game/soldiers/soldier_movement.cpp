// The movement and arrival states: a route planned leg by leg across floors and ladders,
// walking, climbing and sliding, stepping off, and the choice at the post between work and
// readiness. One frame may pass through several states, in the order they are written here.

#include <algorithm>
#include <cmath>

#include "engine/world.h"
#include "game/battle/ladder.h"
#include "game/battle/monster.h"
#include "game/battle/wave_generator.h"
#include "game/exploration/debris.h"
#include "game/shelter/building.h"
#include "game/skeleton/shaft_shade.h"
#include "game/skeleton/skeleton.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_pose.h"
#include "game/soldiers/soldier_states.h"

namespace holdout {

namespace {

namespace st = soldier_state;

// Stepping onto a ladder lifts him this far; he takes the shaft's shade there.
constexpr double ladder_lift = 30;
// Sliding down speeds up by this every frame, up to five times the base step.
constexpr double slide_gain = 0.025, slide_cap = 5;
// The exit probe is this tall, so a frame's travel on a ladder is tested in pieces no longer.
constexpr double probe_reach = 20;
// Work flag values.
constexpr double no_work = 0, working = 1, waiting_for_quiet = 2;

bool monsters_in_scene(const engine::World& w) {
    return w.exists<ob_Vrag_A>();
}

/// A monster crossing the line along his floor from his feet to `reach` px that way.
bool monster_on_line(const engine::World& w, double x, double y, double reach) {
    return w.on_segment<ob_Vrag_A>(x, y, x + reach, y) != nullptr;
}

/// An uncleared debris pile under a point.
bool uncleared_debris_at(engine::World& w, double px, double py) {
    for (ob_osn_intr* pile : w.all_in_rect<ob_osn_intr>({px, py, px, py}))
        if (pile->Aktiv_A == 0) return true;
    return false;
}

}  // namespace

double ob_osn_Un_pex::walk_step() const {
    return max_sk * x_VTM * sk / 100 * sk_sis * x_speed;
}

double ob_osn_Un_pex::arrival_window() const {
    return max_sk * x_speed * x_VTM * sk / 75;
}

void ob_osn_Un_pex::face_toward(double px) {
    const double facing = px > x ? 1 : px < x ? -1 : razv;
    if (facing == razv) return;
    razv = facing;
    skst_razv(body, facing);
}

void ob_osn_Un_pex::movement() {
    if (Cik_Ak == st::plan) plan_route();
    if (Cik_Ak == st::choose_leg) choose_leg();
    if (Cik_Ak == st::walk || Cik_Ak == st::walk_to_ladder) walk_floor();
    if (Cik_Ak == st::mount) mount_ladder();
    if (Cik_Ak == st::settle) {
        pose_snap(*this);
        Cik_Ak = st::on_ladder;
    }
    if (Cik_Ak == st::on_ladder) climb();
    if (Cik_Ak == st::step_off) step_off_ladder();
    if (Cik_Ak == st::arrived) arrive();
    if (Cik_Ak == st::ready) readiness();
    if (Cik_Ak == st::choose_gun) choose_gun();
}

void ob_osn_Un_pex::plan_route() {
    if (x == ftgo_x && y == ftgo_y) {
        Cik_Ak = st::arrived;
        return;
    }
    stop_prib = 0;
    Cik_Ak = st::choose_leg;
    sk_sis = 0;
    ak_org = 0;
    pose_stand(*this);
}

void ob_osn_Un_pex::choose_leg() {
    if (pose_running(*this)) return;
    if (ftgo_y != y) {
        // Another floor: the first ladder end on his floor line, or none yet (he tries again).
        const auto choice = choose_ladder(world(), x, y, ftgo_y);
        if (!choice) return;
        xto = choice->x;
        yto = y;
        storon = choice->storon;
        lesnic = choice->way == ClimbWay::down ? 1 : 2;
        stop_id = choice->start_end;
        sk_sis = 0;
        Cik_Ak = st::walk_to_ladder;
        face_toward(xto);
        return;
    }
    if (ftgo_x == x) return;
    xto = ftgo_x;
    yto = y;
    body.Cik_Go = 0;
    sk_sis = 0;
    Cik_Ak = st::walk;
    face_toward(xto);
}

void ob_osn_Un_pex::walk_floor() {
    if (std::abs(x - xto) < arrival_window()) {
        x = xto;
        y = yto;
        if (Cik_Ak == st::walk) {
            stop_prib = 1;
            Cik_Ak = st::arrived;
        } else {
            Cik_Ak = st::mount;
        }
        return;
    }
    // No cap at 1: ten rises of 0.1 leave 0.9999999999999999, so the eleventh is taken too
    // and full pace is 1.0999999999999999 of the step.
    if (sk_sis < 1) sk_sis += 0.1 * x_VTM;
    x += walk_step() * (xto > x ? 1 : -1);
    pose_run(*this);
}

void ob_osn_Un_pex::mount_ladder() {
    kof_lessvn = 1;
    depth = depth_ladder;
    razv = storon;
    pose_ladder_entry(*this);
    cvet_go = shaft_shade;
    y -= ladder_lift;
    Cik_Ak = st::settle;
}

void ob_osn_Un_pex::climb() {
    const bool down = lesnic == 1;
    double travel = 0;
    if (down) {
        pose_slide(*this);
        travel = max_sk * x_speed * sk / 100 * kof_lessvn;
        if (kof_lessvn < slide_cap) kof_lessvn += slide_gain;
    } else {
        pose_climb(*this);
        travel = max_sk * x_speed * sk / 100 / 2;
    }
    // The exit probe is swept over the whole travel, so a fast slide cannot pass a floor.
    const ClimbWay way = down ? ClimbWay::down : ClimbWay::up;
    while (travel > 0) {
        const double piece = std::min(travel, probe_reach);
        travel -= piece;
        y += down ? piece : -piece;
        const LadderStep probe = ladder_step(world(), x, y, way, ftgo_y, stop_id);
        stop_id = probe.start_end;
        if (probe.get_off) {
            xtto = probe.x;
            ytto = probe.y;
            pose_stand(*this);
            Cik_Ak = st::step_off;
            return;
        }
    }
}

void ob_osn_Un_pex::step_off_ladder() {
    pose_snap(*this);
    if (pose_running(*this)) return;
    x = xtto;
    y = ytto;
    // The figure goes with him: left at the old joints it would hang where he let go of the
    // ladder until his next pose.
    person_joints(body, x, y);
    cvet_go = engine::Color::white();
    depth = depth_normal;
    Cik_Ak = st::plan;
}

void ob_osn_Un_pex::arrive() {
    ak_org = 0;
    stop_prib = 1;
    pose_stand(*this);
    engine::World& w = world();
    if (rabota == no_work || rabota == waiting_for_quiet) {
        rabota = no_work;
        if (!monsters_in_scene(w) && uncleared_debris_at(w, x, y))
            rabota = w.exists<ob_tichina>() ? waiting_for_quiet : working;
    }
    if (rabota == no_work) {
        Cik_Ak = st::ready;
        depth = depth_normal;
    } else if (rabota == working) {
        Cik_Ak = st::work;
        depth = depth_working;
    }
}

void ob_osn_Un_pex::turn_to_fight(bool on_left, bool on_right) {
    if (on_left && razv == 1) {
        razv = -1;
        skst_razv(body, razv);
    } else if (on_right && razv == -1) {
        razv = 1;
        skst_razv(body, razv);
    }
}

void ob_osn_Un_pex::readiness() {
    if (pose_running(*this)) return;
    engine::World& w = world();
    if (!monsters_in_scene(w)) {
        Cik_Ak = st::main_fire;
        ak_org = 3;
        ris_or = S3_rr_dop;
        return;
    }
    const double reach = 1.5 * S1_DA;
    const bool left = monster_on_line(w, x, y, -reach), right = monster_on_line(w, x, y, reach);
    if (!left && !right) {
        Cik_Ak = st::choose_gun;
        return;
    }
    turn_to_fight(left, right);
    Cik_Ak = st::melee;
    ak_org = 1;
    ris_or = S1_rr_dop;
}

void ob_osn_Un_pex::choose_gun() {
    if (pose_running(*this)) return;
    engine::World& w = world();
    const bool main_unfit = S3_kl_3 == 0 || S3_RR == 0;
    if (main_unfit && monsters_in_scene(w) && S2_RR > 0) {
        const bool left = monster_on_line(w, x, y, -S2_DA), right = monster_on_line(w, x, y, S2_DA);
        if (left || right) {
            turn_to_fight(left, right);
            Cik_Ak = st::secondary_fire;
            ak_org = 2;
            ris_or = S2_rr_dop;
            return;
        }
    }
    // Otherwise the main weapon, also when it is empty: it reloads in its own states.
    Cik_Ak = st::main_fire;
    ak_org = 3;
    ris_or = S3_rr_dop;
}

}  // namespace holdout
