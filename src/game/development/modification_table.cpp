// The modification rows, by slot and weapon class.

#include "game/development/modification_table.h"

namespace holdout {

namespace {

using S = BonusStat;

constexpr std::array<ModificationRow, 13> rows{{
    {1, 1, {{{S::S1_AT_dop, 3}, {S::S1_SA_dop, 5}, {S::S1_krit, 5}}}},     // melee
    {2, 2, {{{S::S2_SA_dop, 3}, {S::S2_AT_dop, 2}, {S::S2_krit, 4}}}},     // pistol
    {2, 3, {{{S::magazine, 0}, {S::S2_SA_dop, 2}, {S::S2_OT_dop, 2}}}},    // submachine gun
    {2, 6, {{{S::S2_AT_dop, 2}, {S::S2_RA_dop, 2}, {S::S2_krit, 4}}}},     // shotgun
    {3, 3, {{{S::magazine, 0}, {S::S3_SA_dop, 2}, {S::S3_OT_dop, 2}}}},    // submachine gun
    {3, 4, {{{S::S3_AT_dop, 2}, {S::S3_RA_dop, 2}, {S::S3_krit, 6}}}},     // sniper rifle
    {3, 5, {{{S::magazine, 0}, {S::S3_OT_dop, 2}, {S::S3_DA_dop, 2}}}},    // assault rifle
    {3, 6, {{{S::S3_AT_dop, 2}, {S::S3_RA_dop, 2}, {S::S3_krit, 4}}}},     // shotgun
    {3, 7, {{{S::S3_OT_dop, 3}, {S::S3_RA_dop, 2}, {S::S3_krit, 3}}}},     // machine gun
    {3, 8, {{{S::S3_AT_dop, 2}, {S::S3_RA_dop, 2}, {S::S3_krit, 7}}}},     // launcher
    {3, 9, {{{S::charge, 0}, {S::S3_RA_dop, 2}, {S::S3_krit, 3}}}},        // energy weapon
    {3, 10, {{{S::magazine, 0}, {S::S3_AT_dop, 3}, {S::S3_krit, 3}}}},     // flamethrower
    {3, 11, {{{S::S3_DA_dop, 3}, {S::S3_AT_dop, 3}, {S::S3_SA_dop, 2}}}},  // crossbow
}};

}  // namespace

std::optional<ModificationRow> modification_row(int slot, double weapon_class) {
    for (const ModificationRow& r : rows)
        if (r.slot == slot && r.os_KL == weapon_class) return r;
    return std::nullopt;
}

}  // namespace holdout
