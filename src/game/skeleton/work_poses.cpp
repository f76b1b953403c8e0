/*
 * Turns a `WorkPose` into a row of the table and writes that row's speed and targets straight into
 * the skeleton, with the facing already applied. The row is found by the enum's value, so the
 * table and the enum must keep the same order. Random numbers are taken in a fixed order, the
 * speed first and then the cells from torso to left shin. Changing a cell's kind therefore shifts
 * the draws that come after it. The tween does the turning later.
 */
#include "game/skeleton/work_poses.h"

#include <array>

namespace holdout {

namespace {

/// One target cell of a work pose.
struct Cell {
    // The kind decides both whether a number is drawn and whether it is added before or after the
    // facing.
    enum class Kind : std::uint8_t { plain, range, plus_r, minus_r } kind = Kind::plain;
    double a = 0;  ///< the value, or the range's one end
    double b = 0;  ///< the range's other end
};

constexpr Cell n(double v) {
    return {Cell::Kind::plain, v, 0};
}
// The ends are whole numbers, since the draw casts them to integers and would drop a fraction.
// They may stand in falling order, as in `span(-3, -7)`, and are passed on in that order.
constexpr Cell span(double a, double b) {
    return {Cell::Kind::range, a, b};
}
constexpr Cell pr(double v) {
    return {Cell::Kind::plus_r, v, 0};
}
constexpr Cell mr(double v) {
    return {Cell::Kind::minus_r, v, 0};
}

// Only the first `speed_count` speeds are meant; the rest of the array is filled with zeros. A
// count set too high could draw a speed of 0, and a count of 0 would ask for a draw up to -1.
struct WorkRow {
    std::array<double, 3> speeds;
    int speed_count;
    std::array<Cell, bone_count> cells;  ///< torso 1, head 11, 21, 22, item 23, 31, 32, 41, 42, 51, 52
};

// clang-format off
constexpr std::array<WorkRow, 22> rows{{
    // building
    {{4},       1, {n(-5),        n(-3),        n(0),        n(5),         n(0),    n(5),        n(5),         n(-5), n(-85), n(75), n(5)}},
    {{3, 4},    2, {mr(-20),      mr(-8),       pr(40),      pr(80),       pr(35),  pr(5),       pr(5),        n(-5), n(-85), n(75), n(5)}},
    {{7, 8},    2, {mr(-35),      mr(-14),      pr(30),      pr(35),       pr(-35), pr(5),       pr(5),        n(-5), n(-85), n(75), n(5)}},
    // collapse
    {{3, 4},    2, {mr(-30),      mr(-40),      pr(0),       pr(5),        pr(0),   pr(0),       pr(15),       n(80), n(-95), n(85), n(-100)}},
    // digging
    {{2, 3, 4}, 3, {n(-25),       n(-10),       n(15),       n(20),        n(5),    n(6),        n(6),         n(-5), n(-85), n(75), n(5)}},
    {{3, 4},    2, {n(-50),       n(-20),       n(30),       n(40),        n(-30),  n(15),       n(15),        n(-5), n(-85), n(75), n(5)}},
    {{2, 3},    2, {n(-30),       n(-15),       n(40),       n(80),        n(25),   n(-40),      n(15),        n(-5), n(-85), n(75), n(5)}},
    // chopping
    {{3},       1, {n(0),         n(0),         n(0),        n(5),         n(0),    n(0),        n(15),        n(-5), n(-7),  n(10), n(7)}},
    {{2, 3},    2, {n(-2),        n(-2),        n(105),      n(165),       n(185),  n(-20),      n(30),        n(-5), n(-7),  n(10), n(7)}},
    {{6, 7, 8}, 3, {n(-7),        n(-5),        n(60),       n(65),        n(10),   n(-30),      n(60),        n(-5), n(-7),  n(10), n(7)}},
    // fortify
    {{4},       1, {n(-3),        n(-10),       n(15),       n(85),        n(15),   n(25),       n(75),        n(-5), n(-7),  n(10), n(7)}},
    {{1},       1, {n(-10),       n(-15),       n(40),       n(70),        n(35),   n(40),       n(65),        n(-5), n(-7),  n(10), n(7)}},
    {{1},       1, {n(-15),       n(-20),       n(30),       n(50),        n(20),   n(30),       n(30),        n(-5), n(-7),  n(10), n(7)}},
    // panel
    {{2},       1, {n(-5),        n(-7),        n(0),        n(5),         n(0),    n(35),       n(110),       n(5),  n(-5),  n(5),  n(-5)}},
    {{2},       1, {n(-5),        n(-7),        n(0),        n(5),         n(0),    n(45),       n(80),        n(5),  n(-5),  n(5),  n(-5)}},
    // bench
    {{2},       1, {span(-3, -7), span(-6, -10), span(41, 70), span(86, 105), n(0), span(21, 50), span(101, 120), n(7), n(-7), n(12), n(-7)}},
    {{2},       1, {span(-3, -7), span(-6, -10), span(31, 60), span(116, 125), n(0), span(31, 60), span(71, 80),  n(7), n(-7), n(12), n(-7)}},
    // bed
    {{2},       1, {n(-5),        n(5),         n(25),       n(60),        n(0),    n(-35),      n(-20),       n(105), n(70), n(115), n(60)}},
    {{2},       1, {n(90),        n(90),        n(89),       n(92),        n(0),    n(80),       n(85),        n(90), n(90),  n(92),  n(88)}},
    {{2},       1, {n(0),         n(0),         n(0),        n(5),         n(0),    n(0),        n(5),         n(5),  n(-5),  n(5),   n(-5)}},
    // grenade
    {{6},       1, {n(0),         n(0),         n(-5),       n(0),         n(0),    n(-5),       n(0),         n(5),  n(-5),  n(-5),  n(-15)}},
    {{8},       1, {n(5),         n(10),        n(-5),       n(0),         n(0),    n(80),       n(65),        n(5),  n(-5),  n(-5),  n(-15)}},
}};
// clang-format on
static_assert(rows.size() == static_cast<std::size_t>(WorkPose::skst_RG2) + 1);

// Gives one bone's final target, facing included, so the caller must not multiply by the facing
// again.
double cell_target(const Cell& c, double facing, engine::Random& random) {
    switch (c.kind) {
        case Cell::Kind::plain:
            return c.a * facing;
        case Cell::Kind::range:
            // The facing mirrors the drawn number as a whole: `span(41, 70)` gives 41 to 70 facing
            // right and -41 to -70 facing left.
            return static_cast<double>(random.irandom_range(static_cast<long long>(c.a), static_cast<long long>(c.b))) *
                   facing;
        case Cell::Kind::plus_r:
            // `pr(40)` gives 41 to 45 facing right, but -39 to -35 facing left, because the jitter
            // is not mirrored.
            return c.a * facing + static_cast<double>(random.irandom_range(1, 5));
        case Cell::Kind::minus_r:
            break;
    }
    // Reached by `minus_r` cells alone. `mr(-20)` gives -21 to -25 facing right and 19 down to 15
    // facing left.
    return c.a * facing - static_cast<double>(random.irandom_range(1, 5));
}

}  // namespace

// Every target is overwritten, since this path bypasses `set_targets`. A `keep` cell would not be
// skipped here: its NaN would land in the target.
void set_work_pose(Skeleton& s, WorkPose pose, engine::Random& random) {
    // The index is not range-checked. The assertion above ties only the number of rows to the last
    // enumerator, so two swapped rows would still compile and show the wrong pose.
    const WorkRow& row = rows[static_cast<std::size_t>(pose)];
    s.Akt_Anim = 1;
    // The count less one is the highest index wanted, so a pose with three speeds asks for 0 to 2
    // and a pose with one speed asks for 0.
    s.sk_anin = row.speeds[static_cast<std::size_t>(random.irandom(row.speed_count - 1))];
    for (std::size_t i = 0; i < bone_count; ++i) s.sdir.v[i] = cell_target(row.cells[i], s.razv, random);
}

}  // namespace holdout
