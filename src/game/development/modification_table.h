#pragma once
// Weapon modifications: the three upgrades a soldier buys for the weapon in a slot, chosen
// by the weapon's class. Each level adds its points to one value of that slot. The level
// belongs to the slot, so a new weapon of another class reads the same levels its own way.

#include <array>
#include <optional>
#include <string_view>

#include "game/development/bonus_stat.h"

namespace holdout {

/// One modification: the value it raises and the points per level (unused for the
/// magazine and charge raises, which have their own rule).
struct ModificationEffect {
    BonusStat stat;
    double per_level;
};

/// The three modifications of a weapon class in a weapon slot.
struct ModificationRow {
    int slot;   ///< weapon slot: 1 melee, 2 secondary, 3 main
    int os_KL;  ///< weapon class
    std::array<ModificationEffect, 3> mods;
};

/// The modifications of a weapon class in a slot; nothing when that class has none there.
std::optional<ModificationRow> modification_row(int slot, double weapon_class);

/// What a modification card shows: the modification's name and the gain of one level.
struct ModificationText {
    std::string_view name;
    std::string_view effect;
};

/// The texts of modification `number` (1-3) of a weapon class (1-11); nothing outside those.
std::optional<ModificationText> modification_text(double weapon_class, double number);

/// Price of the next level from `level` in details, intricate details and microprocessors.
std::array<double, 3> modification_price(double level);

/// The level cap of a slot's modifications: the weapon's tier + 2 per level of the
/// "gunsmith" research.
double modification_cap(double weapon_tier, double gunsmith_level);

}  // namespace holdout
