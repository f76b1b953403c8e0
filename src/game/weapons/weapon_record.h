#pragma once
// The weapon records: the fixed catalogue of every weapon a soldier can carry, keyed by its
// series code. Pure data; the soldier's stat recompute copies a record into his slot fields.

#include <span>
#include <string>
#include <string_view>

namespace holdout {

/// Weapon class `os_KL`. Other rules test the class, never the family of the series code.
enum class WeaponClass : int {
    melee = 1,
    pistol = 2,
    submachine_gun = 3,
    sniper_rifle = 4,
    assault_rifle = 5,
    shotgun = 6,
    machine_gun = 7,
    launcher = 8,
    energy = 9,
    flamethrower = 10,
    crossbow = 11,
};

/// Bullet type `tip_pyl` of the projectiles a weapon fires (0: a melee weapon fires none).
enum class BulletType : int {
    none = 0,
    ordinary = 1,
    piercing = 2,
    heavy = 3,
    bolt = 4,
    launcher_grenade = 5,
    rocket = 6,
    flame = 7,
    electric = 8,
    mini_rocket = 30,  ///< fired by machines only
};

/// Flash kind `effek` of a shot; kinds 1-4 and 7 draw a muzzle flash.
enum class FlashKind : int {
    none = 0,
    pistol = 1,
    submachine_gun = 2,
    rifle = 3,  ///< assault rifles, sniper rifles and shotguns
    machine_gun = 4,
    grenade_launcher = 5,
    rocket_launcher = 6,
    energy = 7,
    flamethrower = 8,
    crossbow = 9,
};

/// One weapon: the 25 constant values a record writes, minus the two sprites, which follow from
/// the series code (`weapon_picture`, `weapon_in_hand`).
struct WeaponRecord {
    int Seria;               ///< series code: family x 1000 + tier x 10 + variant
    std::string_view nm_or;  ///< display name, the same in every language
    double lvl_or;           ///< tier 1-10
    double os_KL;            ///< weapon class (WeaponClass)
    double tip_pyl;          ///< bullet type (BulletType)
    double st_a;             ///< weapon stance code: melee 901-907, ranged 201-802
    double kl_3AT;           ///< 1: as the main weapon it keeps firing at close range
    double TSL;              ///< research cost, percent of the catalogue tier's base cost
    double DA;               ///< range, px; the reach of a melee weapon
    double RZ;               ///< spread
    double TH;               ///< accuracy, percent chance that a bullet hits what it meets
    double VL;               ///< knockback added to the monster hit
    double ST;               ///< electric charge added to the monster hit
    double AT;               ///< damage of one projectile or strike
    double KL_pyl;           ///< projectiles per shot
    double OT;               ///< recoil added per shot
    double SA;               ///< seconds between shots, or between the strikes of a series
    double RR;               ///< magazine size, or strikes of one series
    double RA;               ///< reload time, or the pause after a series, seconds
    double sn_KL;            ///< sound request code of a shot or strike
    double st_DR;            ///< 1: the weapon is cocked after each shot
    double eff_x, eff_y;     ///< muzzle (or striking) point in the in-hand sprite, px from its top left
    double effek;            ///< flash kind (FlashKind); 0 for melee weapons
};

/// Every weapon, ordered by series code.
std::span<const WeaponRecord> weapon_records();

/// The record of a series code, or null when no weapon has that code (0 included).
const WeaponRecord* find_weapon(int seria);

/// The weapon lookup: overwrites `fields` with the record of `seria` and returns true; a code
/// without a record leaves `fields` as it was and returns false.
bool load_weapon(int seria, WeaponRecord& fields);

/// Decoding of a series code.
constexpr int weapon_family(int seria) {
    return seria / 1000;
}
constexpr int weapon_tier(int seria) {
    return seria % 1000 / 10;
}
constexpr int weapon_variant(int seria) {
    return seria % 10;
}

/// The class of every weapon of a family (1-11); 0 for anything else.
int family_class(int family);

/// Sheet names of a weapon's picture (`rr_osn`) and of its in-hand sprite (`rr_dop`, origin at
/// the grip). Each weapon has its own pair.
std::string weapon_picture(int seria);
std::string weapon_in_hand(int seria);

/// Average damage per minute of a weapon as the weapon panel shows it: one magazine emptied
/// (each shot its interval, plus 2 s when it is cocked), then one reload.
double damage_per_minute(double AT, double KL_pyl, double RR, double SA, double st_DR, double RA);
double damage_per_minute(const WeaponRecord& w);

}  // namespace holdout
