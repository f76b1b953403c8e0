#pragma once
// What each debris pile holds: its yields, the work it takes and the tool it needs, by its
// interior debris code (kind * 100 + variant).

#include <array>
#include <optional>

namespace holdout {

/// The tool a pile is cleared with (`tip_in`).
enum class DebrisTool : int { shovel = 1, axe = 2, crowbar = 3 };

/// A yield drawn when the pile is dealt: a whole number from `low` to `high`; 0, 0 is none.
struct YieldRange {
    int low = 0, high = 0;
};

/// The stocks a pile pays into, in payout order: scrap metal, details, intricate details,
/// microprocessors, rubbish, materials, machinery.
inline constexpr int debris_stocks = 7;

struct DebrisRow {
    int code;
    std::array<YieldRange, debris_stocks> yields;
    double work;  ///< `tm_str`, work points
    DebrisTool tool;
};

/// The code a slot value stands for: codes 1-6 (the start values of a new campaign) are
/// variant 0 of their kind; a value that is no pile gives nothing.
std::optional<int> debris_code(double slot_value);

/// The row of a debris code, or null for a code that is no pile.
const DebrisRow* debris_row(int code);

}  // namespace holdout
