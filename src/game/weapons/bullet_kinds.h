#pragma once
// What sets the bullet types apart: speeds, range, how they pierce and what a hit does.

#include <array>

#include "game/weapons/weapon_record.h"

namespace holdout {

/// How a bullet type flies and hits. Shares of a decaying hit are by pass count 0, 1, 2.
struct BulletKind {
    double start_speed;   ///< px per frame at the launch (or the first flight frame)
    double range_factor;  ///< the bullet ends past this many shot distances
    bool flies_straight;  ///< takes heading and speed once, at the launch
    bool floor_line;      ///< ended by the floor line (blast types test it for their blast)
    bool blasts;          ///< launcher grenade or rocket: blasts on contact or at the floor
    bool pierces;         ///< a killing hit goes through and flies on
    bool decays;          ///< a hit that does not kill takes a share and flies on
    std::array<double, 3> shares;
    double knockback_decay;  ///< factor on the bullet's knockback at each pass (1: none)
    double flyoff_chance;    ///< percent
    double crit_chance;      ///< percent chance of the second critical step
    double fade_floor_lift;  ///< added to the fade floor (bolts stay more opaque)
    bool fades;
    double rage_divisor;   ///< the calm monster's rage countdown drops by ceil(AT / this)
    bool rage_on_kill;     ///< the rage change also on a killing hit
    double impact_cue;     ///< shot-slot cue of the impact; 0 none
    double impact_chance;  ///< percent
};

/// The kind of a bullet type 1-8 (30, the mini rocket, flies as a rocket); null for others.
const BulletKind* bullet_kind(int type);

}  // namespace holdout
