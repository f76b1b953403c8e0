#pragma once
// The weapon catalogue: which weapons each class line offers at each class tier, one per column.
// Column 1 feeds the melee slot, column 2 the secondary slot, columns 3 to 6 the main slot.

namespace holdout {

inline constexpr int catalogue_lines = 7;
inline constexpr int catalogue_tiers = 10;
inline constexpr int catalogue_columns = 6;

/// The series code in a cell of the catalogue, 0 for an empty cell or a tier without a class.
/// Lines 1-7, tiers 1-10, columns 1-6; anything outside gives 0.
int catalogue_weapon(int line, int tier, int column);

}  // namespace holdout
