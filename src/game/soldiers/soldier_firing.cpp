// Ranged combat and reloading: the secondary weapon's loop (states 51-58), the main weapon's
// loop (states 61-68), aiming, the shot, recoil, and the magazines' reload, which runs in every
// state after the state machine.

#include <cmath>
#include <numbers>

#include "engine/world.h"
#include "game/battle/monster.h"
#include "game/core/sistem.h"
#include "game/core/sound_cues.h"
#include "game/skeleton/pose_dispatch.h"
#include "game/skeleton/skeleton.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_pose.h"
#include "game/soldiers/soldier_states.h"
#include "game/soldiers/wall_top_zone.h"
#include "game/weapons/special_rounds.h"

namespace holdout {

namespace {

namespace st = soldier_state;

// States of the two loops, as saves and other rules know them.
constexpr double sec_start = 51, sec_wait = 52, sec_find = 53, sec_aim = 54, sec_fire = 55, sec_shot = 56,
                 sec_cock = 57, sec_settle = 58;
constexpr double main_start = 61, main_seek = 62, main_target = 63, main_aim = 64, main_fire = 65, main_shot = 66,
                 main_cock = 67, main_settle = 68;

// No target yet: the distance every comparison treats as out of reach.
constexpr double far_away = 10000;
// A band test reaches this far above and below his floor line.
constexpr double band_half = 5;
// Recoil he always tolerates; a near target adds up to 100 to it.
constexpr double recoil_limit = 20;
// Counters count frames at 30 a second of weapon time; aiming starts two thirds of the way.
constexpr double frames_per_second = 30, aimed_head_start = 20;

// A shotgun's special shot is a fan of this many laser beams; the electric grenade has its own
// special cue, the other classes cue by their class.
constexpr int special_rays = 4;
constexpr double special_cue_electric_grenade = 18;

// Cues of the reload and the voices that go with it.
constexpr double cue_reload_start = 1500, cue_reload_end = 1700;
constexpr double voice_reloading = 150, voice_reloaded = 154, voice_set_step = 1000;

enum class Pose { ready, aim, cycling, reload };

engine::Rect band(double x, double y, double side, double reach) {
    return side < 0 ? engine::Rect{x - reach, y - band_half, x, y + band_half}
                    : engine::Rect{x, y - band_half, x + reach, y + band_half};
}

ob_Vrag_A* in_band(const engine::World& w, double x, double y, double side, double reach) {
    return w.in_rect<ob_Vrag_A>(band(x, y, side, reach));
}

bool in_band_both(const engine::World& w, double x, double y, double reach) {
    return in_band(w, x, y, -1, reach) || in_band(w, x, y, 1, reach);
}

double distance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

/// Degrees from one point to another: 0 right, counterclockwise, y down.
double heading_to(double x1, double y1, double x2, double y2) {
    double a = std::atan2(-(y2 - y1), x2 - x1) * 180 / std::numbers::pi;
    if (a < 0) a += 360;
    return a;
}

}  // namespace

void ob_osn_Un_pex::ranged_pose(int slot, int phase, bool with_elevation) {
    engine::Random& rnd = world().random();
    skr_an_start(body);
    const auto p = static_cast<Pose>(phase);
    if (slot == 2) {
        if (p == Pose::aim)
            s_an_sb2(body, S2_st_a, rnd);
        else if (p == Pose::cycling)
            s_an_dbop(body, S2_st_a, rnd);
        else
            s_an_sb1(body, S2_st_a, rnd);
    } else {
        if (p == Pose::aim)
            s_an_db2(body, S3_st_a, rnd);
        else if (p == Pose::cycling)
            s_an_dbop(body, S3_st_a, rnd);
        else if (p == Pose::reload)
            s_an_dbr(body, S3_st_a, rnd);
        else
            s_an_db1(body, S3_st_a, rnd);
    }
    if (!with_elevation) return;
    add_aim(body, napr_ryki * razv);
}

void ob_osn_Un_pex::face_side(double side) {
    pr_vr = side < 0 ? 1 : 2;
    if (side != razv) {
        razv = side;
        skst_razv(body, side);
    }
}

/// Faces the side whose monster is nearer; a tie, or one side only found, as the distances say.
static double nearer_side(double x, double y, const ob_Vrag_A* left, const ob_Vrag_A* right) {
    const double dl = left ? distance(x, y, left->x, left->y) : 10000;
    const double dr = right ? distance(x, y, right->x, right->y) : 10000;
    return dr > dl ? -1 : 1;
}

void ob_osn_Un_pex::recoil_recovery(double recovery) {
    const double p = recovery / 100;
    if (otd > 0) {
        otd -= 0.75 * p;
        if (otd > 80) otd -= 0.75 * p;
        if (bl_otd == 1) otd -= 5 * p;
    }
    if (otd <= 0) {
        otd = 0;
        bl_otd = 0;
    }
}

void ob_osn_Un_pex::aim_at(const engine::Instance& target) {
    const auto& m = static_cast<const ob_Vrag_A&>(target);
    const Joints& j = m.skel.joints;
    const double ax = j.R21.x;
    const double ay = j.R21.y - std::ceil(j.R21.y - j.R1.y) / 2 + m.skel.dl_y;
    Napr_Or = heading_to(body.joints.R21.x, body.joints.R21.y + body.dl_y, ax, ay);
    if (razv == -1)
        napr_ryki = 180 - Napr_Or;
    else
        napr_ryki = Napr_Or > 90 ? Napr_Or - 360 : Napr_Or;
}

SoldierShot ob_osn_Un_pex::hand_shot() const {
    SoldierShot s;
    s.xxR23 = body.joints.R23.x;
    s.yyR23 = body.joints.R23.y;
    s.dir_23 = body.dir[Bone::item];
    s.otd = otd;
    s.razv = razv;
    s.dl_y = body.dl_y;
    return s;
}

bool ob_osn_Un_pex::fire_shot(int slot) {
    engine::World& w = world();
    const bool main = slot == 3;
    const double range = main ? S3_DA : S2_DA;
    const double side = pr_vr == 1 ? -1 : 1;
    // The fire rectangle: the band on the firing side, or his own point before a side is set;
    // on a wall-top post of the firing side, the zone below the wall.
    engine::Rect rect = pr_vr == 0 ? engine::Rect{x - 1, y - 1, x + 1, y + 1} : band(x, y, side, range);
    const WallTopPost post = wall_top_post(aktiv_go);
    if (main && pr_vr != 0 && post.side == side) rect = wall_top_zone(post, x, y, range);
    ob_Vrag_A* target = nullptr;
    if (main) {
        for (ob_Vrag_A* m : w.all_in_rect<ob_Vrag_A>(rect))
            if (m == id_celdat.get()) target = m;
        if (!target) target = w.in_rect<ob_Vrag_A>(rect);
        id_celdat = target;
    } else {
        target = in_band(w, x, y, side, range);
    }
    obat = target;
    if (!target) return false;

    dlst = distance(x, y, target->x, target->y);
    aim_at(*target);
    // The aim pose is set again without a transition start: the bones already on their targets
    // stay flagged, so the aim snapped onto the monster holds until the next pose starts.
    if (main)
        s_an_db2(body, S3_st_a, w.random());
    else
        s_an_sb2(body, S2_st_a, w.random());
    snap_to_aim(body, napr_ryki * razv);
    coff_dlst = dlst == 0 || range == 0 ? 100 : std::abs(100 - std::ceil(dlst / range * 100));
    otd += main ? S3_OT : S2_OT;
    (main ? S3_RR : S2_RR) -= 1;
    flash = skr_eff_atak(main ? effek_3 : effek_2, w.particle_random());

    const ob_sistem* sis = find_sistem(w);
    const double bonus = sis ? sis->opt_sold : 0;
    NV_opiy += shot_experience(slot, bonus);

    SoldierShot shot = hand_shot();
    shot.ak_org = slot;
    shot.y = y;
    shot.target_y = target->y;
    shot.dlst = dlst;
    shot.Napr_Or = Napr_Or;
    shot.razrvn = razrvn;  // loaded explosive rounds go into either weapon until the main one reloads
    shot.slot = main ? ShotSlot{S3_eff_x, S3_eff_y, S3_TH, S3_AT, S3_VL, S3_ST, S3_krit, S3_RZ, S3_DA}
                     : ShotSlot{S2_eff_x, S2_eff_y, S2_TH, S2_AT, S2_VL, S2_ST, S2_krit, S2_RZ, S2_DA};
    if (main && osob_pyl > 0) {
        // A special round replaces this one shot's bullets.
        osob_pyl -= 1;
        shot.razrvn = 0;
        skr_atak_osob_pyli(w, shot, SpecialShot{S3_lvl_or, S3_os_KL, sn_KL}, special_rays);
        const bool electric_grenade = S3_os_KL == 8 && sn_KL == 801;
        if (hears()) find_sistem(w)->Klass_4 = electric_grenade ? special_cue_electric_grenade : S3_os_KL;
    } else {
        const double count = main ? S3_KL_pyl : S2_KL_pyl, type = main ? S3_tip_pyl : S2_tip_pyl;
        skr_atak_pyli(w, shot, static_cast<int>(count), static_cast<int>(type));
        if (hears()) find_sistem(w)->Klass_5 = main ? S3_sn_KL : S2_sn_KL;
    }
    (main ? tm_AT3 : tm_AT2) = 0;
    return true;
}

double ob_osn_Un_pex::shot_experience(int slot, double bonus) const {
    const double boost = 1 + bonus / 100;
    if (slot == 2) return bonus > 0 ? S2_KL_pyl * S2_AT * boost : S2_KL_pyl * S2_AT / 2;
    const double base = S3_KL_pyl * S3_AT * dp_opit_dl / 2;
    return bonus > 0 ? base * boost : base;
}

bool ob_osn_Un_pex::hears() const {
    return in_hearing_area(world(), x, y);
}

void ob_osn_Un_pex::after_shot(int slot, double next_loop) {
    const bool cocks = (slot == 3 ? S3_st_DR : S2_st_DR) == 1;
    if (!cocks) {
        Cik_Ak = next_loop;
        return;
    }
    ranged_pose(slot, static_cast<int>(Pose::aim), true);
    Cik_Ak = slot == 3 ? main_cock : sec_cock;
}

void ob_osn_Un_pex::cock(int slot, double aim_state) {
    otd -= 5 * (slot == 3 ? S3_OT_dop : S2_OT_dop) / 100;
    if (otd > 0) return;
    otd = 0;
    if (pose_running(*this)) return;
    engine::Random& rnd = world().random();
    skr_an_start(body);
    s_an_dbop(body, slot == 3 ? S3_st_a : S2_st_a, rnd);
    add_aim(body, napr_ryki * razv);
    Cik_Ak = aim_state;
}

void ob_osn_Un_pex::secondary_loop() {
    engine::World& w = world();
    if (Cik_Ak == sec_start) {
        dlst = 0;
        otd = 0;
        bl_otd = 0;
        napr_ryki = 0;
        ranged_pose(2, static_cast<int>(Pose::aim), false);
        Cik_Ak = sec_find;
    }
    if (Cik_Ak == sec_wait && (in_band_both(w, x, y, S3_DA) || !pose_running(*this))) Cik_Ak = st::arrived;
    if (Cik_Ak == sec_find) {
        ob_Vrag_A* left = in_band(w, x, y, -1, S2_DA);
        ob_Vrag_A* right = in_band(w, x, y, 1, S2_DA);
        if (left || right) {
            face_side(nearer_side(x, y, left, right));
            tm_AT2 = aimed_head_start * S2_SA;
            Cik_Ak = sec_aim;
        } else {
            ranged_pose(2, static_cast<int>(Pose::ready), false);
            Cik_Ak = sec_wait;
        }
    }
    if (Cik_Ak == sec_aim && !pose_running(*this)) {
        ranged_pose(2, static_cast<int>(Pose::aim), true);
        Cik_Ak = sec_settle;
    }
    if (Cik_Ak == sec_settle && !pose_running(*this)) {
        otd = 0;
        Napr_Or = 0;
        dlst = far_away;
        Cik_Ak = sec_fire;
    }
    if (Cik_Ak == sec_fire) {
        tm_AT2 += x_VTM;
        if (dlst < S1_DA) Cik_Ak = st::arrived;
        recoil_recovery(S2_OT_dop);
        if (bl_otd == 0 && Cik_Ak == sec_fire) {
            if (otd >= recoil_limit + coff_dlst) {
                bl_otd = 1;
            } else if (S2_RR <= 0) {
                ranged_pose(2, static_cast<int>(Pose::ready), false);
                Cik_Ak = st::arrived;
            } else if (tm_AT2 >= frames_per_second * S2_SA) {
                tm_AT2 = 0;
                Cik_Ak = sec_shot;
            }
        }
    }
    if (Cik_Ak == sec_shot) {
        if (fire_shot(2)) {
            after_shot(2, sec_fire);
        } else {
            ranged_pose(2, static_cast<int>(Pose::ready), false);
            Cik_Ak = sec_wait;
        }
    }
    if (Cik_Ak == sec_cock) cock(2, sec_aim);
}

void ob_osn_Un_pex::main_search() {
    if (pose_running(*this)) return;
    engine::World& w = world();
    napr_ryki = 0;
    otd = 0;
    const auto wait_pose = [&] { ranged_pose(3, static_cast<int>(S3_RR <= 0 ? Pose::reload : Pose::ready), false); };
    if (tmkt_VR >= 1) {
        tmkt_VR -= 1;
        wait_pose();
        return;
    }
    if (!w.exists<ob_Vrag_A>()) {
        tmkt_VR = std::ceil(5 + w.random().random(10));
        if (S3_RR <= 0) wait_pose();
        return;
    }
    if (in_band_both(w, x, y, S2_DA)) {
        if ((S2_RR > 0 && (S3_kl_3 == 0 || S3_RR <= 0)) || in_band_both(w, x, y, 1.2 * S1_DA)) Cik_Ak = st::arrived;
    }
    if (Cik_Ak == main_seek && S3_RR > 0) {
        Cik_Ak = main_target;
        return;
    }
    // Handing over to the weapon choice still sets the next wait, and an empty gun goes on
    // reloading before the choice is made.
    tmkt_VR = std::ceil(2 + w.random().random(2));
    if (S3_RR <= 0) wait_pose();
}

void ob_osn_Un_pex::main_choose_target() {
    if (pose_running(*this)) return;
    engine::World& w = world();
    krisha = 0;
    ob_Vrag_A* left = in_band(w, x, y, -1, S3_DA);
    ob_Vrag_A* right = in_band(w, x, y, 1, S3_DA);
    // On a wall-top post the zone below the wall takes the place of his own spot.
    const WallTopPost post = wall_top_post(aktiv_go);
    ob_Vrag_A* third = nullptr;
    if (post.side != 0) {
        third = w.in_rect<ob_Vrag_A>(wall_top_zone(post, x, y, S3_DA));
        krisha = post.side < 0 ? 1 : 2;
    } else {
        third = w.in_rect<ob_Vrag_A>({x - 1, y - 1, x + 1, y + 1});
    }
    if (!left && !right && !third) {
        Cik_Ak = main_start;
        return;
    }
    // A monster on his own level decides the side, except on the wall's own side, where the
    // zone below the wall does.
    double dl = far_away, dr = far_away;
    if (left && post.side >= 0) {
        dl = distance(x, y, left->x, left->y);
        krisha = 7;
    }
    if (right && post.side <= 0) {
        dr = distance(x, y, right->x, right->y);
        krisha = 7;
    }
    if (krisha == 1 || krisha == 2) {
        face_side(post.side);
        krisha = 10;  // he crouches to fire down
    } else if (krisha == 7) {
        const double side = dr > dl ? -1 : 1;
        if (side != razv) s_an_db1(body, S3_st_a, w.random());
        face_side(side);
    }
    tm_AT3 = aimed_head_start * S3_SA;
    Cik_Ak = main_aim;
}

void ob_osn_Un_pex::main_fire_loop() {
    tm_AT3 += x_VTM;
    if (dlst < S2_DA && S3_kl_3 == 0) Cik_Ak = st::arrived;
    recoil_recovery(S3_OT_dop);
    if (bl_otd != 0 || Cik_Ak != main_fire) return;
    if (otd >= recoil_limit + coff_dlst) {
        bl_otd = 1;
    } else if (S3_RR <= 0) {
        Cik_Ak = dlst < S2_DA ? st::arrived : main_seek;
    } else if (tm_AT3 >= frames_per_second * S3_SA) {
        tm_AT3 = 0;
        Cik_Ak = main_shot;
    }
}

void ob_osn_Un_pex::main_loop() {
    engine::World& w = world();
    if (st::with_main(Cik_Ak) && aktv_lin2 == 0) {
        lines = target_lines(aktiv_go, S3_DA);
        aktv_lin2 = 1;
    }
    if (Cik_Ak == main_start) {
        dlst = 0;
        otd = 0;
        bl_otd = 0;
        napr_ryki = 0;
        body.aktiv_An = 1;  // taking the gun up always shows its ready pose
        ranged_pose(3, static_cast<int>(Pose::ready), false);
        Cik_Ak = main_seek;
    }
    if (Cik_Ak == main_seek) main_search();
    if (Cik_Ak == main_target) main_choose_target();
    if (Cik_Ak == main_aim && !pose_running(*this)) {
        ranged_pose(3, static_cast<int>(Pose::aim), true);
        sest_akv = krisha == 10 ? 1 : 0;
        if (sest_akv == 1) s_an_sest(body, w.random());
        Cik_Ak = main_settle;
    }
    if (Cik_Ak == main_settle && !pose_running(*this)) {
        otd = 0;
        Napr_Or = 0;
        if (dlst == 0) dlst = far_away;
        Cik_Ak = main_fire;
    }
    if (Cik_Ak == main_fire) main_fire_loop();
    if (Cik_Ak == main_shot) {
        if (fire_shot(3)) {
            after_shot(3, main_fire);
        } else if (!w.exists<ob_Vrag_A>()) {
            Cik_Ak = main_start;
        } else {
            ranged_pose(3, static_cast<int>(Pose::aim), false);
            Cik_Ak = main_seek;
        }
    }
    if (Cik_Ak == main_cock) cock(3, main_aim);
}

double ob_osn_Un_pex::reload_pace() const {
    return slabost == 1 ? 0.5 * x_speed : x_VTM * x_speed;
}

void ob_osn_Un_pex::reload() {
    // A slot without a weapon has no magazine to fill.
    if (S2_RR <= 0 && max_RR2 > 0) {
        tm_ra2 += reload_pace();
        if (tm_ra2 >= frames_per_second * S2_RA) {
            S2_RR = max_RR2;
            tm_ra2 = 0;
        }
    }
    if (S3_RR > 0 || max_RR3 <= 0) return;
    engine::World& w = world();
    ob_sistem* sis = find_sistem(w);
    const bool heard = hears() && sis;
    const double voice_set = voice_set_step * dop_golos;
    if (sn_perez == 1) {
        sn_perez = 0;
        if (dop_bkrr <= 0 && heard) {
            if (w.random().random(100) < 25) sis->Klass_3 = voice_reloading + voice_set;
            sis->Klass_5B = cue_reload_start;
        }
    }
    razrvn = 0;
    tm_ra3 += reload_pace();
    if (tm_ra3 < frames_per_second * S3_RA && dop_bkrr <= 0) return;
    sn_perez = 1;
    if (heard) {
        if (w.random().random(100) < 50) sis->Klass_3 = voice_reloaded + voice_set;
        sis->Klass_5B = cue_reload_end;
    }
    tm_AT3 = aimed_head_start * S3_SA;
    S3_RR = max_RR3;
    tm_ra3 = 0;
    if (dop_bkrr > 0) dop_bkrr -= 1;
}

void ob_osn_Un_pex::draw_flash(engine::Draw& d) {
    if (flash.N_eff <= 0) return;
    // The main weapon's flash kind decides, whichever weapon fired: kinds 1-4 flash warm, the
    // energy weapons (7) cold, the rest not at all.
    const auto kind = static_cast<FlashKind>(static_cast<int>(effek_3));
    const bool warm = effek_3 >= 1 && effek_3 <= 4, cold = kind == FlashKind::energy;
    if (!warm && !cold) {
        flash.N_eff = 0;
        return;
    }
    const bool main = ak_org == 3;
    SoldierShot at = hand_shot();
    at.dl_y += spat_y;
    at.slot.eff_x = main ? S3_eff_x : S2_eff_x;
    at.slot.eff_y = main ? S3_eff_y : S2_eff_y;
    const ShotPoint p = soldier_muzzle(at);
    draw_muzzle_flash(d, flash, p.x, p.y, at.dir_23 + otd * 0.02 * razv, razv, cold ? 1 : 0);
}

}  // namespace holdout
