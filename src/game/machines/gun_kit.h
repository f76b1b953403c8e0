#pragma once
// Gun kits of the battle car and the manned turrets. Gun A is always the heavy machine gun;
// gun B is optional: shotgun, crossbow, flamethrower or rocket launcher. Every figure follows
// the defence research level of the heavy machine gun (`zsr_pltr`, 0-10) at the moment the
// machine loads its kit; it stays as loaded until the machine loads again.

#include <array>
#include <string_view>

#include "engine/draw_list.h"
#include "engine/handle.h"
#include "game/weapons/shot_spawner.h"

namespace engine {
class Instance;
class World;
}  // namespace engine

namespace holdout {

class ob_Vrag_A;

/// One mounted gun's figures (suffix 1 for gun A, 2 for gun B on the machine). All 0 for a
/// gun without a kit.
struct Gun {
    double Aktiv_tyr = 0;  ///< 1 when mounted
    double rs_tyr = 0;     ///< picture of the gun: machine gun 1-10, gun B its kit number 1-4
    double eff_vis = 0;    ///< muzzle-flash kind
    double sst = 0;        ///< seconds between shots: it fires every sst x 30 frames
    double bbk = 0;        ///< magazine: shots per sortie or manning
    double atk = 0;        ///< damage per projectile
    double dal = 0;        ///< range, px
    double raz = 0;        ///< spread, tenths of a degree either side of the aim
    double thn = 0;        ///< hit chance per monster passed, percent
    double drb = 0;        ///< projectiles per shot
    double zvk = 0;        ///< firing cue, into the weapons slot `Klass_5`
    double tpl = 0;        ///< projectile type: 1 pellet, 3 bullet, 4 bolt, 6 rocket, 7 flame
    double vvl = 0;        ///< knockback given to the monster hit
};

/// Gun B's kinds, numbered as the kit levels 2-5 less one.
enum class GunB : int { none = 0, shotgun = 1, crossbow = 2, flamethrower = 3, rocket_launcher = 4 };

/// The firing state of one gun.
struct GunState {
    double magz = 0;                   ///< shots left
    double tm_at = 0;                  ///< frame counter toward the next shot
    engine::Handle<ob_Vrag_A> target;  ///< current target (`obat` / `obatt`)
    double dist = 0;                   ///< distance from the machine to the target
    double target_y = 0;               ///< the target's y when it was taken
    double Napr_Or = 0;                ///< aim angle, degrees
    double rtyr_x = 0;                 ///< barrel length: the picture's width right of its origin, less 1
    MuzzleFlash flash;                 ///< pending flash, drawn once
};

/// `skr_akttyr`: mounts gun A, the heavy machine gun, with the figures of level `zsr_pltr`.
void skr_akttyr(Gun& a, double zsr_pltr);
/// `skr_akttyrB1` .. `skr_akttyrB4`: mounts gun B as the given kind at level `zsr_pltr`.
void skr_akttyrB(Gun& b, GunB kind, double zsr_pltr);

/// Mounts the guns of kit level 1-5 (1 machine gun alone, 2-5 with gun B); any other level
/// mounts nothing. Both guns are cleared first.
void mount_kit(Gun& a, Gun& b, double kit_level, double zsr_pltr);

/// Where a machine's gun stands this frame.
struct GunMount {
    double x = 0, y = 0;  ///< the machine's position: the target line runs at this y
    double facing = 1;    ///< 1 right, -1 left
    double aim_x = 0;     ///< aim origin and muzzle, worked out by the machine
    double aim_y = 0;
};

/// The first monster whose box crosses the horizontal line at the mount's y from 50 px ahead
/// to `reach` ahead; the nearest of several. Null for none.
ob_Vrag_A* gun_line_target(engine::World& world, const GunMount& m, double reach);

/// What one frame of the firing cycle did.
enum class GunCycle : int { waiting = 0, fired = 1, no_target = 2 };

/// One frame of a gun's firing cycle: counts the frame; when its interval is up takes a target
/// on its line, spends a shot, aims at the target's torso, rolls the flash and fires. The
/// machine calls it only while the gun is mounted, has shots and a monster exists, and writes
/// the sound cue itself when the cycle fired.
GunCycle fire_gun(engine::World& world, const Gun& gun, GunState& state, const GunMount& m);

/// Writes the gun's cue into `Klass_5` when (x, y) lies within 0.55 of the view's size of its
/// centre.
void request_gun_cue(engine::World& world, const Gun& gun, double x, double y);

/// Draws a pending flash of kinds 1-4 at (x, y), mirrored by facing, and clears it.
void draw_gun_flash(engine::Draw& d, const Gun& gun, GunState& state, double x, double y, double facing);

}  // namespace holdout
