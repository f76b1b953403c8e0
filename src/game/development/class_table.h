#pragma once
// The soldier classes: what each class code of the promotion tree fixes about a soldier
// (line, level, armour, speed and the bonus of his line). The stat recompute applies a row
// on every pass; the promotion cards and the weapon catalogue read the line and the level.

#include <optional>

namespace holdout {

/// One class row. `sk` and `dbrzv` hold the reset values (100, 0) where the row leaves them alone.
struct ClassRow {
    int code;          ///< class code `Bron_S<n>` / `tip_broni`
    int tip_upgor;     ///< class line 0-7
    int lvl_bron;      ///< class level 1-10
    double BR;         ///< armour, percent
    double sk;         ///< movement speed, percent
    double dbrzv;      ///< search-level modifier
    double B_poisk;    ///< points added to the search loot bonus
    double S3_krit;    ///< points added to the main weapon's critical percent
    double rz_zav;     ///< points added to the debris-clearing speed
    double S1_AT_dop;  ///< points added to the melee damage percent
    double S2_AT_dop;  ///< points added to the secondary damage percent
    bool Ult_BR;       ///< hits cause neither bleeding nor infection
};

/// The row of a class code, or nothing for a code outside the tree (37-49, negative, above 70).
std::optional<ClassRow> class_row(double code);

}  // namespace holdout
