/*
 * Fills the figures of a machine's two guns from level tables and runs the firing of a mounted
 * gun. mount_kit clears both guns, then has skr_akttyr and skr_akttyrB copy table rows into them;
 * firing reads those copies and does not go back to the tables. fire_gun counts frames and, when
 * the interval is up, picks a target through gun_line_target, stores distance, angle and flash in
 * GunState and hands the shot to machine_shot. The flash waits in GunState until draw_gun_flash
 * clears it, and the sound cue is a separate call, request_gun_cue.
 */
#include "game/machines/gun_kit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "assets/sheet_ids.h"
#include "engine/draw_list.h"
#include "engine/geometry.h"
#include "engine/world.h"
#include "game/battle/monster.h"
#include "game/core/sistem.h"
#include "game/core/sound_cues.h"

namespace holdout {

namespace {

/// The heavy machine gun by research level: picture, magazine, damage, spread, knockback.
struct MachineGunRow {
    double picture, magazine, damage, spread, knockback;
};
// clang-format off
constexpr std::array<MachineGunRow, 11> machine_gun_rows{{
    {1, 36, 3, 25, 10},  {1, 36, 7, 25, 10},  {2, 30, 17, 25, 20}, {3, 30, 25, 25, 30},
    {4, 30, 34, 22, 40}, {5, 35, 43, 22, 50}, {6, 40, 50, 22, 60}, {7, 45, 56, 20, 70},
    {8, 50, 60, 20, 80}, {9, 55, 65, 18, 90}, {10, 60, 70, 18, 100},
}};
// clang-format on

/// Gun B's fixed columns by kind.
struct GunBColumns {
    // These go in order into eff_vis, sst, dal, raz, thn, drb, tpl and zvk. Research does not
    // change them.
    double flash, interval, range, spread, hit, per_shot, type, cue;
};
// clang-format off
constexpr std::array<GunBColumns, 4> gun_b_columns{{
    {3, 0.5,  400,  40, 80,  4, 1, 602},   // shotgun
    {9, 1.2,  950,  10, 95,  1, 4, 1102},  // crossbow
    {8, 0.03, 400,  35, 80,  1, 7, 805},   // flamethrower
    {6, 1,    1400, 10, 100, 1, 6, 802},   // rocket launcher
}};
// clang-format on

/// Gun B by research level: magazine and damage of each kind, knockback of the shotgun and the
/// crossbow (the flamethrower has none; the rocket launcher's is 50 + 15 x level, its
/// magazine always 3).
struct GunBLevel {
    double shotgun_magazine, shotgun_damage, shotgun_knockback;
    double crossbow_magazine, crossbow_damage, crossbow_knockback;
    double flame_magazine, flame_damage;
    double rocket_damage;
};
// clang-format off
constexpr std::array<GunBLevel, 11> gun_b_levels{{
    {3, 10, 4,   3, 40, 10,   30, 3,  50},
    {6, 10, 4,   3, 85, 10,   30, 7,  100},
    {8, 15, 6,   4, 125, 20,  30, 17, 200},
    {8, 23, 8,   5, 150, 30,  30, 25, 300},
    {10, 25, 10, 5, 200, 40,  30, 34, 400},
    {10, 37, 12, 6, 250, 50,  35, 43, 500},
    {12, 41, 14, 6, 335, 60,  40, 50, 700},
    {12, 52, 16, 7, 355, 70,  45, 56, 900},
    {14, 54, 18, 7, 430, 80,  50, 60, 1100},
    {14, 62, 20, 8, 440, 90,  55, 65, 1300},
    {14, 71, 25, 8, 500, 100, 60, 70, 1500},
}};
// clang-format on

constexpr double rocket_magazine = 3;
constexpr double line_start = 50;  ///< a gun's line begins this far ahead of the machine

// Clamps first and then drops the fraction, so 3.7 gives row 3, -2 gives row 0 and 14 gives row
// 10. Both level tables must keep 11 rows for this range to fit.
std::size_t level_index(double level) {
    return static_cast<std::size_t>(std::clamp(level, 0.0, 10.0));
}

}  // namespace

void skr_akttyr(Gun& a, double zsr_pltr) {
    const MachineGunRow& r = machine_gun_rows[level_index(zsr_pltr)];
    a = Gun{};
    a.Aktiv_tyr = 1;
    a.rs_tyr = r.picture;
    a.eff_vis = 4;
    // 0.1 x 30 is 3, so fire_gun lets a shot go on every third counted frame.
    a.sst = 0.1;
    a.bbk = r.magazine;
    a.atk = r.damage;
    a.dal = 1200;
    a.raz = r.spread;
    a.thn = 80;
    a.drb = 1;
    a.zvk = 701;
    a.tpl = 3;
    a.vvl = r.knockback;
}

void skr_akttyrB(Gun& b, GunB kind, double zsr_pltr) {
    b = Gun{};
    if (kind == GunB::none) return;
    // GunB::none has no row, hence the 1 taken off: shotgun (1) reads row 0 and rocket launcher
    // (4) reads row 3. The rows must stay in the order of GunB.
    const GunBColumns& c = gun_b_columns[static_cast<std::size_t>(kind) - 1];
    const GunBLevel& l = gun_b_levels[level_index(zsr_pltr)];
    b.Aktiv_tyr = 1;
    b.rs_tyr = static_cast<int>(kind);
    b.eff_vis = c.flash;
    b.sst = c.interval;
    b.dal = c.range;
    b.raz = c.spread;
    b.thn = c.hit;
    b.drb = c.per_shot;
    b.tpl = c.type;
    b.zvk = c.cue;
    switch (kind) {
        case GunB::shotgun:
            b.bbk = l.shotgun_magazine;
            b.atk = l.shotgun_damage;
            b.vvl = l.shotgun_knockback;
            break;
        case GunB::crossbow:
            b.bbk = l.crossbow_magazine;
            b.atk = l.crossbow_damage;
            b.vvl = l.crossbow_knockback;
            break;
        case GunB::flamethrower:
            b.bbk = l.flame_magazine;
            b.atk = l.flame_damage;
            b.vvl = 0;
            break;
        case GunB::rocket_launcher:
            b.bbk = rocket_magazine;
            b.atk = l.rocket_damage;
            // Uses the clamped level, so the knockback matches the damage row: level 4 gives 50 +
            // 60 = 110, and the result stays within 50 to 200.
            b.vvl = 50 + 15 * level_index(zsr_pltr);
            break;
        case GunB::none:
            break;
    }
}

void mount_kit(Gun& a, Gun& b, double kit_level, double zsr_pltr) {
    a = Gun{};
    b = Gun{};
    if (kit_level < 1 || kit_level > 5) return;
    skr_akttyr(a, zsr_pltr);
    // Kit level 1 becomes GunB::none, which leaves gun B cleared, and level 3 becomes 2, the
    // crossbow. The range check above keeps the cast within the values of GunB.
    skr_akttyrB(b, static_cast<GunB>(static_cast<int>(kit_level) - 1), zsr_pltr);
}

ob_Vrag_A* gun_line_target(engine::World& world, const GunMount& m, double reach) {
    const double near_x = m.x + line_start * m.facing, far_x = m.x + reach * m.facing;
    // Facing left, the far end has the smaller x, so the ends are sorted: at x 1000 with reach
    // 1200 the line runs from -200 to 950.
    const engine::Rect line{std::min(near_x, far_x), m.y, std::max(near_x, far_x), m.y};
    ob_Vrag_A* best = nullptr;
    double best_d = std::numeric_limits<double>::max();
    for (ob_Vrag_A* v : world.all_in_rect<ob_Vrag_A>(line)) {
        // Distance is taken to the monster's own x and not to the edge of its box. With the strict
        // comparison below, the first of two equally near monsters wins.
        const double d = std::abs(v->x - m.x);
        if (d < best_d) {
            best_d = d;
            best = v;
        }
    }
    return best;
}

GunCycle fire_gun(engine::World& world, const Gun& gun, GunState& st, const GunMount& m) {
    st.tm_at += 1;
    if (st.tm_at < gun.sst * 30) return GunCycle::waiting;
    // The count restarts before the search, so finding no target also costs a full interval: a
    // crossbow (1.2 x 30 = 36) looks again 36 frames later.
    st.tm_at = 0;
    ob_Vrag_A* target = gun_line_target(world, m, gun.dal);
    if (!target) return GunCycle::no_target;
    // A shot is spent only once a target is found. Nothing here checks for an empty magazine, so
    // the caller must.
    st.magz -= 1;
    st.target = engine::Handle<ob_Vrag_A>(target);
    st.dist = std::abs(target->x - m.x);
    st.target_y = target->y;
    // The torso's middle: half way from the shoulder down to the hip, on the body's offset.
    const Joints& j = target->skel.joints;
    const double aim_x = j.R21.x;
    // The difference is negative when the hip is lower on screen, and ceil rounds it toward zero:
    // 100 and 140.5 give -40, so the aim is 120 before dl_y is added.
    const double aim_y = j.R21.y - std::ceil(j.R21.y - j.R1.y) / 2 + target->skel.dl_y;
    st.Napr_Or = engine::point_direction(m.aim_x, m.aim_y, aim_x, aim_y);
    st.flash = skr_eff_atak(gun.eff_vis, world.random());
    MachineShot shot;
    shot.x = m.aim_x;
    shot.y = m.aim_y;
    shot.own_y = m.y;
    shot.target_y = st.target_y;
    shot.dlst = st.dist;
    shot.Napr_Or = st.Napr_Or;
    shot.thn = gun.thn;
    shot.atk = gun.atk;
    shot.vvl = gun.vvl;
    shot.raz = gun.raz;
    machine_shot(world, shot, static_cast<int>(gun.drb), static_cast<int>(gun.tpl));
    return GunCycle::fired;
}

void request_gun_cue(engine::World& world, const Gun& gun, double x, double y) {
    if (!near_view_centre(world, x, y)) return;
    if (ob_sistem* s = find_sistem(world)) s->Klass_5 = gun.zvk;
}

void draw_gun_flash(engine::Draw& d, const Gun& gun, GunState& st, double x, double y, double facing) {
    // N_eff counts from 1 and 0 means no flash is pending, which is why 1 is taken off for the
    // sprite frame.
    if (st.flash.N_eff <= 0) return;
    if (gun.eff_vis >= 1 && gun.eff_vis <= 4) {
        // The same flash and warm halo as a soldier's shot.
        d.sprite(sheets::eff_vistr, st.flash.N_eff - 1, x, y, facing, 1, 0, engine::Color::white(),
                 st.flash.zasvet / 75);
        d.sprite(sheets::eff_vistr2, 0, x, y, st.flash.vspich * facing, st.flash.vspich, 0, engine::Color::white(),
                 st.flash.zasvet2 / 75);
    }
    // Clearing also covers kinds above 4, which draw nothing here. Without it the same flash would
    // be drawn again on each call until the next shot.
    st.flash = MuzzleFlash{};
}

}  // namespace holdout
