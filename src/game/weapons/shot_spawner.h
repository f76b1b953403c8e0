#pragma once
// Shot spawners: one trigger pull of a soldier or a machine turned into bullets with their shot
// record, and the muzzle flash the shooter draws on its next drawn frame. A spawner is called
// only when the shooter has a target; it plays no sound (the caller writes the firing cue).

#include <vector>

#include "engine/draw_list.h"
#include "engine/random.h"
#include "engine/world.h"

namespace holdout {

class ob_pyli_Osn;

/// The values of the weapon slot that fires (`S2_*` or `S3_*` of the soldier).
struct ShotSlot {
    double eff_x = 0, eff_y = 0;  ///< muzzle point, already turned into offsets from the grip
    double TH = 0;                ///< accuracy
    double AT = 0;                ///< damage
    double VL = 0;                ///< knockback
    double ST = 0;                ///< electric charge
    double krit = 0;              ///< critical percentage
    double RZ = 0;                ///< spread, the record's divided by 20
    double DA = 0;                ///< range
};

/// What a soldier's shot reads from him.
struct SoldierShot {
    double ak_org = 3;                        ///< weapon in hand: 2 secondary, 3 main
    double xxR23 = 0, yyR23 = 0, dir_23 = 0;  ///< weapon bone position and drawn angle
    double otd = 0;                           ///< accumulated recoil
    double razv = 1;                          ///< facing
    double dl_y = 0;                          ///< vertical drawing offset
    double y = 0;                             ///< the soldier's own y
    double target_y = 0;                      ///< the target monster's y
    double dlst = 0;                          ///< distance to the target
    double Napr_Or = 0;                       ///< aim direction, degrees
    double razrvn = 0;                        ///< explosive ammunition loaded
    ShotSlot slot;                            ///< the slot in hand
};

/// A point in the room.
struct ShotPoint {
    double x = 0, y = 0;
};
/// Where a soldier's shot leaves the weapon: the muzzle point on the rotated weapon bone.
ShotPoint soldier_muzzle(const SoldierShot& s);

/// Half-width of a shot's spread in degrees: RZ squared at full range, wider nearer. A target
/// at the muzzle (distance 0) gets none.
double spread_half_width(double RZ, double dlst, double DA);

/// `skr_atak_pyli`: the soldier's ordinary shot of `count` bullets of `type` (1-8).
std::vector<ob_pyli_Osn*> skr_atak_pyli(engine::World& world, const SoldierShot& s, int count, int type);

/// One gun of a machine (battle car, drone, turret, robot) as its spawner reads it.
struct MachineShot {
    double x = 0, y = 0;               ///< spawn point, worked out by the machine's mount
    double own_y = 0;                  ///< the machine's y
    double target_y = 0;               ///< y of the gun's target
    double dlst = 0;                   ///< distance to it
    double Napr_Or = 0;                ///< aim direction
    double thn = 0, atk = 0, vvl = 0;  ///< hit chance, damage, knockback
    double raz = 0;                    ///< spread, tenths of a degree
    double elk = 0;                    ///< electric charge (robots only)
};

/// The machines' shot: `count` bullets of `type` (1-8, or 30 the mini rocket), critical 100, no
/// battle bonus, spread independent of the distance.
std::vector<ob_pyli_Osn*> machine_shot(engine::World& world, const MachineShot& g, int count, int type);

/// The flash fields a shooter draws once and clears (`N_eff`, `zasvet`, `zasvet2`, `vspich`).
struct MuzzleFlash {
    double N_eff = 0;    ///< flash frame number, 0 none; frame N - 1 is drawn
    double zasvet = 0;   ///< flash opacity, 75ths
    double zasvet2 = 0;  ///< halo opacity, 75ths
    double vspich = 0;   ///< halo scale
};

/// `skr_eff_atak`: the flash of a flash kind (1-4 and 7 flash; others give none).
MuzzleFlash skr_eff_atak(double kind, engine::Random& rnd);

/// Draws a pending flash at the muzzle (x, y) along the weapon's angle and facing: the flash
/// sprite, then its halo over it (frame 0 warm, 1 the energy weapons' cold glow); then clears
/// it, so a flash shows on one drawn frame.
void draw_muzzle_flash(engine::Draw& d, MuzzleFlash& f, double x, double y, double angle, double facing,
                       int halo_frame = 0);

}  // namespace holdout
