#pragma once
// The armour table: what a soldier's class fixes besides his weapons — armour, speed, his class
// line and level, and the bonus of his line. The stat recompute applies his row after resetting
// his values and loading his weapons.

#include <optional>

namespace holdout {

/// One class code's row. Set-fields overwrite; bonus fields add percentage points.
struct ArmourRow {
    int tip_broni;     ///< class code 0-36, 50-70
    double tip_upgor;  ///< class line 0-7
    double lvl_bron;   ///< class level 1-10 within the line
    double BR;         ///< armour, percent
    double sk;         ///< movement speed, percent
    double dbrzv;      ///< added to the class level when he searches a building
    double B_poisk;    ///< search loot bonus
    double S3_krit;    ///< critical bonus of the main weapon
    double rz_zav;     ///< debris-clearing bonus
    double S1_AT_dop;  ///< melee damage bonus
    double S2_AT_dop;  ///< secondary weapon damage bonus
    double Ult_BR;     ///< 1: a hit causes neither bleeding nor infection
};

/// The row of a class code; none for a code without one (37-49 and anything else).
std::optional<ArmourRow> armour_row(double tip_broni);

/// The fields of the soldier unit that a row writes, as the recompute's reset leaves them.
struct ArmourFields {
    double tip_upgor = 0, lvl_bron = 0, BR = 0, sk = 100, dbrzv = 0;
    double B_poisk = 100, S3_krit = 100, rz_zav = 100, S1_AT_dop = 100, S2_AT_dop = 100;
    double Ult_BR = 0;
};

/// Applies the row of `tip_broni` to fields just reset by the recompute: sets the set-fields
/// and adds the bonuses. A code without a row changes nothing. Returns whether a row applied.
/// `u` has members of the ArmourFields names: those fields, or references to where a unit
/// keeps them.
template <class Unit>
bool apply_armour_row(double tip_broni, Unit&& u) {
    const auto row = armour_row(tip_broni);
    if (!row) return false;
    u.tip_upgor = row->tip_upgor;
    u.lvl_bron = row->lvl_bron;
    u.BR = row->BR;
    u.sk = row->sk;
    u.dbrzv = row->dbrzv;
    u.Ult_BR = row->Ult_BR;
    u.B_poisk += row->B_poisk;
    u.S3_krit += row->S3_krit;
    u.rz_zav += row->rz_zav;
    u.S1_AT_dop += row->S1_AT_dop;
    u.S2_AT_dop += row->S2_AT_dop;
    return true;
}

}  // namespace holdout
