// The monster's frame: set-up, target search, walking, ladders, attack, death and removal.
// States fall through: a block later in `step()` sees the state an earlier one set.

#include "game/battle/monster.h"

#include <cmath>
#include <limits>

#include "engine/world.h"
#include "game/battle/ladder.h"
#include "game/battle/monster_ragdoll.h"
#include "game/core/sistem.h"
#include "game/core/sound_cues.h"
#include "game/skeleton/pose_dispatch.h"
#include "game/skeleton/stance_poses.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/unit.h"
#include "game/weapons/particle_bursts.h"

namespace holdout {

namespace {

using A = MonsterAction;

constexpr double floor_tolerance = 10;  ///< a target this close in height stands on the monster's floor
constexpr double gone_distance = 10000;

// Both ends count, so between(Cik_Ak, 1, 9) covers the decide state, 1, as well as the two walking
// states, 7 and 8.
bool between(double v, double lo, double hi) {
    return v >= lo && v <= hi;
}

// Searches a strip of no height at `y` and keeps the unit with the least horizontal distance to
// `origin`. The two ends may come in either order, the first of two equally near units wins, and
// an empty strip gives null.
ob_osn_Unit* nearest_in_row(engine::World& w, double from_x, double to_x, double y, double origin) {
    ob_osn_Unit* best = nullptr;
    double best_d = std::numeric_limits<double>::max();
    for (ob_osn_Unit* u : w.all_in_rect<ob_osn_Unit>({std::min(from_x, to_x), y, std::max(from_x, to_x), y}))
        if (std::abs(u->x - origin) < best_d) {
            best_d = std::abs(u->x - origin);
            best = u;
        }
    return best;
}

}  // namespace

void ob_Vrag_A::create() {
    engine::Random& rnd = world().random();
    part_set = monster_part_set(world().sheets());
    depth = -dpth_osn;
    spawn_x = ftgo_x = x;
    spawn_y = ftgo_y = y;
    rand_storon = static_cast<double>(rnd.irandom_range(1, 2));
    // The search reach comes out between 600 and 1200 px, in steps of 10 before rounding up: a
    // draw of 12.34 gives 600 + 124 = 724.
    rand_dlin = 600 + std::ceil(rnd.random(60) * 10);
    tm_agress = std::ceil(90 + rnd.random(1110));
    Dir_OTD = rnd.irandom(1) == 1 ? 1 : -1;
}

void ob_Vrag_A::step() {
    if (rasch_or == 1) set_up();
    update_skeleton();
    search_target();
    refresh_target();
    act_decide();
    act_walk();
    act_ladder();
    act_recover();
    act_shock();
    act_attack();
    run_delayed_discharge();
    remove_if_dead();
    // A destroyed monster must do nothing more this step. Death spans two steps: die_below_zero
    // comes after the removal, so the 2 it writes is acted on in the next one.
    if (!alive()) return;
    die_below_zero();
    run_effects();
}

// The pace lives in both the monster and its body. It is copied in before the pose is set and back
// out afterwards, or a cut made by the pose would be lost.
void ob_Vrag_A::start_pose(MonsterPose pose) {
    body.sk_sis = sk_sis;
    skr_anm_start(skel, body.rost_mnst);
    set_monster_pose(skel, body, pose, world().random());
    sk_sis = body.sk_sis;  // the slow strides cut the pace
}

void ob_Vrag_A::update_skeleton() {
    skel.x_VTM = x_VTM;
    skel.sk = sk;
    body.sk_sis = sk_sis;
    update_monster(skel, body, x, y, between(Cik_Ak, 1, 9));
}

void ob_Vrag_A::search_target() {
    engine::Random& rnd = world().random();
    // On a ladder or in an attack the timer is rearmed on each step, so the search waits a further
    // 5 to 20 frames after that ends. Recovery (20, 21) and shock (25) do not hold it up.
    const bool busy = between(Cik_Ak, 14, 19) || Cik_Ak >= 40;
    if (busy) {
        tm_pois = 5 + std::ceil(rnd.random(15));
        return;
    }
    if (tm_pois > 0) {
        tm_pois -= 1;
        return;
    }
    ob_osn_Unit* nearest = world().nearest<ob_osn_Unit>(x, y);
    // With no unit in the world the spawn point becomes the destination. The timer stays at 0
    // here, so the search runs again on the next step and a new unit is noticed at once.
    if (!nearest) {
        cel_id = {};
        target_held = 0;
        ftgo_x = spawn_x;
        ftgo_y = spawn_y;
        set_action(A::decide);
        return;
    }
    ob_osn_Unit* candidate = nullptr;
    if (nearest->y > y - floor_tolerance && nearest->y < y + floor_tolerance) {
        candidate = nearest;
    } else {
        // The nearest unit by straight line may be on another floor, so this floor is searched
        // too. A unit 150 px up and 20 px aside is nearer than one 300 px along the floor, yet the
        // one on the floor is chosen.
        const double left_x = x - rand_dlin, right_x = x + rand_dlin;
        ob_osn_Unit* left = nearest_in_row(world(), left_x, x, y, x);
        ob_osn_Unit* right = nearest_in_row(world(), x, right_x, y, x);
        candidate = rand_storon == 1 ? (left ? left : right) : (right ? right : left);
        // With nobody on this floor the living target already held comes before the nearest one,
        // so the monster does not swap targets between floors while on its way.
        if (!candidate) candidate = cel_id ? cel_id.get() : nearest;
        tm_pois = 10 + std::ceil(rnd.random(20));
    }
    // The same target only rearms the timer. Going back to decide here would break off the walk
    // under way at each search.
    if (candidate == cel_id.get()) {
        tm_pois = 10 + std::ceil(rnd.random(20));
        return;
    }
    cel_id = engine::Handle<ob_osn_Unit>(candidate);
    target_held = 1;
    set_action(A::decide);
}

void ob_Vrag_A::refresh_target() {
    if (target_held == 0) return;
    if (tmsnigfps > 0) {
        tmsnigfps -= 1;
        return;
    }
    // The wait of 2 to 5 is counted down to 0 before the next read, so reads fall 3 to 6 steps
    // apart. Between them `daln` and the destination lag behind a moving target.
    tmsnigfps = 2 + std::ceil(world().random().random(3));
    if (ob_osn_Unit* t = cel_id.get()) {
        ftgo_x = t->x;
        ftgo_y = t->y;
        daln = std::hypot(t->x - x, t->y - y);
        return;
    }
    // A gone target is still the one held: the refresh keeps calling the search until it
    // names another, even after an attack that held the search back.
    daln = gone_distance;
    tm_pois = 0;
}

// A real turn costs all the pace, while a call for the side already faced changes nothing. A point
// exactly at `x` counts as left.
void ob_Vrag_A::turn_to(double to_x) {
    const double facing = to_x > x ? 1 : -1;
    if (facing == razv) return;
    razv = facing;
    skst_razv(skel, facing);
    sk_sis = 0;
}

void ob_Vrag_A::act_decide() {
    if (action() != A::decide) return;
    // Heights are compared exactly, which is why a finished climb writes the landing height into
    // `y` instead of leaving it where the last stroke ended.
    if (ftgo_y != y) {
        const auto choice = choose_ladder(world(), x, y, ftgo_y);
        if (!choice) return;  // no ladder end on this floor: walk on toward the last walk point
        lesnic = choice->way == ClimbWay::down ? 1 : 2;
        stop_id = choice->start_end;
        xto = choice->x;
        storon = choice->storon;
        if (choice->way == ClimbWay::up) skel.Cik_Go = 0;
        set_action(A::walk_to_ladder);
        // Saved first, because turn_to sets the pace to 0 when the facing changes.
        const double pace = sk_sis;
        turn_to(xto);
        // Turning toward a way down taken because the destination is lower keeps the pace.
        if (choice->way == ClimbWay::down && ftgo_y > y) sk_sis = pace;
        return;
    }
    xto = ftgo_x;
    skel.Cik_Go = 0;
    set_action(A::walk_to_target);
    turn_to(xto);
}

void ob_Vrag_A::act_walk() {
    if (!between(Cik_Ak, 1, 9)) return;
    // The snap distance is two full strides: with max_sk 3 and sk 100 a stride is 3 px, and
    // anything nearer than 6 px lands exactly on the walk point.
    if (std::abs(x - xto) < max_sk * sk / 50) {
        x = xto;
        // Home at the spawn with nobody to fight it waits, searching, instead of swinging at
        // the air: the attack states would hold its search timer up for good.
        if (action() == A::walk_to_target) set_action(target_held == 0 ? A::decide : A::attack_start);
        if (action() == A::walk_to_ladder) set_action(A::mount);
        return;
    }
    if (action() == A::walk_to_target) {
        // A fast monster takes half strides within twice its reach, so under 120 px for a reach of
        // 60.
        stopskrs = max_sk > 3 && daln < 2 * dlin_atak ? 0.5 : 1;
        // `daln` may be some frames old, so it only serves as a cheap first test; the look in
        // front confirms that a unit is really there now.
        if (daln < dlin_atak && target_in_front(dlin_atak)) set_action(A::attack_start);
    }
    // From a standstill the pace takes about 40 steps to reach its ceiling, whatever `koff_hp` is.
    if (sk_sis < koff_hp) sk_sis += 0.025 * koff_hp;
    const double stride = max_sk * sk / 100 * sk_sis * stopskrs;
    x += std::min(stride, std::abs(xto - x)) * (xto > x ? 1 : -1);
    if (start_gouna == 1) {
        start_gouna = 0;
        skst_razv2(skel);
    }
    // As the second half of a stride starts the walker decides again.
    body.sk_sis = sk_sis;
    sk_anim_mgo(skel, body, Cik_Ak, world().random());
    sk_sis = body.sk_sis;
    Cik_Go = skel.Cik_Go;
}

// Mounting, gripping and the first climbing stroke happen in one step, because each block sets the
// state that the next one tests. The order of the blocks matters, as the state numbers do not
// follow it.
void ob_Vrag_A::act_ladder() {
    if (action() == A::mount) {
        tm_pois = 5;
        sk_sis = 0;
        depth = 110;  // behind the scene's front while on the ladder
        razv = storon;
        skst_razv(skel, razv);
        on_ladder = 1;
        y -= 30;
        skr_anm_start(skel, body.rost_mnst);
        skst_les_a(skel);
        set_action(A::grip);
    }
    if (action() == A::grip) {
        skst_razv2(skel);
        set_action(A::climb);
    }
    if (action() == A::climb) {
        tm_pois = 5;
        sk_anim_les(skel);
        // The walking pace plays no part on a ladder: max_sk 3.6 at sk 100 and sk_dles 1 gives 2
        // px a frame. Since y grows downward, the way down adds it.
        const double dy = max_sk * sk / 100 * sk_dles / 1.8;
        y += lesnic == 1 ? dy : -dy;
        const ClimbWay way = lesnic == 1 ? ClimbWay::down : ClimbWay::up;
        const LadderStep s = ladder_step(world(), x, y, way, ftgo_y, stop_id);
        stop_id = s.start_end;
        if (s.get_off) {
            xtto = s.x;
            ytto = s.y;
            start_pose(MonsterPose::an_mstoi);
            skel.sk_anin = 12;
            skst_razv2(skel);
            set_action(A::dismount);
            return;
        }
    }
    if (action() == A::dismount) {
        tm_pois = 5;
        skst_razv2(skel);
        if (!pose_done()) return;
        x = xtto;
        y = yto = ytto;
        on_ladder = 0;
        // The destination becomes the landing point, so the old target height does not send the
        // monster straight back to a ladder before the target is read again.
        ftgo_x = x;
        ftgo_y = y;
        tm_pois = 0;
        depth = -dpth_osn;
        set_action(A::decide);
    }
}

// Returns the nearest unit within `reach` on the facing side, or null. It need not be `cel_id`:
// whatever unit stands in the way is attacked.
ob_osn_Unit* ob_Vrag_A::target_in_front(double reach) const {
    const double far_x = x + reach * razv;
    ob_osn_Unit* best = nullptr;
    double best_d = std::numeric_limits<double>::max();
    const engine::Rect r{std::min(x, far_x), y - floor_tolerance, std::max(x, far_x), y + floor_tolerance};
    for (ob_osn_Unit* u : world().all_in_rect<ob_osn_Unit>(r))
        if (std::abs(u->x - x) < best_d) {
            best_d = std::abs(u->x - x);
            best = u;
        }
    return best;
}

void ob_Vrag_A::strike(ob_osn_Unit& target) {
    // The draw comes before the view test, so the world's generator advances by the same amount
    // wherever the view is. Swapping the two would let the camera change later draws.
    if (world().random().random(100) > 50 && near_view_centre(world(), x, y))
        if (ob_sistem* s = find_sistem(world()))
            s->Klass_5 = DZomb == 1 ? ShotCue::second_voice_strikes : ShotCue::monster_strikes;
    // Damage is added, not assigned, so strikes landing on one unit together add up.
    target.yron_sis += AT_V;
    target.otvlech_at = 1;
}

void ob_Vrag_A::bleed(const ob_osn_Unit& target) {
    // A living soldier bleeds from the middle of his torso; a wall does not.
    if (target.givoi != 1 || !target.is<ob_osn_Un_pex>()) return;
    const engine::Point torso = aim_point(static_cast<const ob_osn_Un_pex&>(target).body);
    // The blood's kind is a look, so it comes from the particles' generator.
    skr_Ef_krovi(world(), target.x, torso.y, static_cast<double>(world().particle_random().irandom_range(1, 4)), 1);
}

// An attack alternates two swings, wind_up and strike, for as long as a unit is in reach. Each
// deals its damage when its pose ends, and only the second draws blood.
void ob_Vrag_A::act_attack() {
    if (action() == A::attack_start) {
        sk_sis = 0;
        start_pose(MonsterPose::sk_anim_At_St);
        set_action(A::ready);
    }
    if ((action() == A::ready || action() == A::ready_done) && pose_done()) set_action(A::aim);
    const bool aiming = action() == A::aim || action() == A::wind_up || action() == A::strike;
    if (aiming && !world().exists<ob_osn_Unit>()) {
        cel_id = {};
        target_held = 0;
        ftgo_x = spawn_x;
        ftgo_y = spawn_y;
        set_action(A::stand_start);
    }
    // The reach is 5 px longer than the one that starts an attack from a walk, so a target
    // shifting slightly at the limit does not break it off.
    const double reach = dlin_atak + 5;
    if (action() == A::aim) {
        if (target_in_front(reach)) {
            start_pose(MonsterPose::sk_anim_At_A);
            set_action(A::wind_up);
        } else {
            set_action(A::stand_start);
        }
    } else if (action() == A::wind_up && pose_done()) {
        // The unit is looked up again at the end of the swing, so one that left during the pose is
        // not hit.
        if (ob_osn_Unit* t = target_in_front(reach)) {
            strike(*t);
            start_pose(MonsterPose::sk_anim_At_B);
            set_action(A::strike);
        } else {
            set_action(A::stand_start);
        }
    } else if (action() == A::strike && pose_done()) {
        if (ob_osn_Unit* t = target_in_front(reach)) {
            strike(*t);
            bleed(*t);
            start_pose(MonsterPose::sk_anim_At_A);
            set_action(A::wind_up);
        } else {
            set_action(A::stand_start);
        }
    }
    if (action() == A::stand_start) {
        start_pose(MonsterPose::an_mstoi);
        set_action(A::stand);
    }
    if (action() == A::stand && pose_done()) set_action(A::decide);
}

void ob_Vrag_A::remove_if_dead() {
    if (Aktiv_D != 2) return;
    if (ob_sistem* s = find_sistem(world())) s->dl_mon_stat += 1;
    destroy();
}

void ob_Vrag_A::die_below_zero() {
    if (!(HP_V < 0) || Aktiv_D != 0) return;
    if (near_view_centre(world(), x, y))
        if (ob_sistem* s = find_sistem(world()))
            s->Klass_5 = DZomb == 1 ? ShotCue::second_voice_dies : ShotCue::monster_dies;
    // The body is left while the knockback is still in place. It is cleared only afterwards, so
    // that run_effects, later in this step, finds none.
    leave_ragdoll();
    OTdcha = 0;
    Aktiv_D = 2;
}

void ob_Vrag_A::leave_ragdoll() {
    auto& body_left = world().create<ob_Vrag_D>(x, y);
    body_left.take_over(*this);
}

double bullet_flyback(double damage, double health, engine::Random& rnd) {
    constexpr double cap = 3;
    if (health == 0) return cap;  // a live monster at exactly 0 would divide by it
    // Damage 10 against health 100 draws up to 5 and is cut to 3; against health 1000 it draws up
    // to 0.5.
    return std::min(cap, rnd.random(damage * 50 / health));
}

// Only adds up what was received. Death is decided in the monster's own step, so several blows in
// one frame still leave a single ragdoll.
void ob_Vrag_A::take_blow(double damage, double knockback, double charge) {
    HP_V -= damage;
    OTdcha += knockback;
    ElekOT += charge;
}

ob_Vrag_A& make_monster(engine::World& w, double x, double y, int size_class, bool mutant_look) {
    switch (size_class) {
        case 2:
            // The cast gives both arms of the conditional one type, as the two looks are unrelated
            // classes below their common base.
            return mutant_look ? static_cast<ob_Vrag_A&>(w.create<obV_MB2>(x, y)) : w.create<obV_MA2>(x, y);
        case 3:
            return mutant_look ? static_cast<ob_Vrag_A&>(w.create<obV_MB3>(x, y)) : w.create<obV_MA3>(x, y);
        case 4:
            return mutant_look ? static_cast<ob_Vrag_A&>(w.create<obV_MB4>(x, y)) : w.create<obV_MA4>(x, y);
        case 5:
            return mutant_look ? static_cast<ob_Vrag_A&>(w.create<obV_MB5>(x, y)) : w.create<obV_MA5>(x, y);
        // Class 1 and any number outside 2 to 5 end up here as the smallest size.
        default:
            return mutant_look ? static_cast<ob_Vrag_A&>(w.create<obV_MB1>(x, y)) : w.create<obV_MA1>(x, y);
    }
}

void ob_Vrag_A::draw(engine::Draw& d) {
    if (rasch_or != 0) return;  // drawn once set up
    draw_monster_figure(d, *this);
}

}  // namespace holdout
