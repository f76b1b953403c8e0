#pragma once
// Weapon modifications: the three upgrades a soldier buys for the weapon in a slot, chosen
// by the weapon's class. Each level adds its points to one value.

#include <array>
#include <optional>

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

}  // namespace holdout
