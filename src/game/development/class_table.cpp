// The 58 class rows, by line and level.

#include "game/development/class_table.h"

#include <array>

namespace holdout {

namespace {

// code, line, level, armour, speed, search modifier; bonus points to loot, main critical,
// clearing, melee damage, secondary damage; no bleeding
constexpr std::array<ClassRow, 58> rows{{
    // recruit
    {0, 0, 1, 1, 100, 0, 0, 0, 0, 0, 0, false},
    // line 1: light infantry and scouts
    {1, 1, 1, 3, 120, 0, 0, 0, 0, 0, 0, false},
    {2, 1, 2, 6, 120, 1, 5, 0, 0, 0, 0, false},
    {3, 1, 3, 9, 120, 1, 10, 0, 0, 0, 0, false},
    {4, 1, 4, 12, 120, 1, 15, 0, 0, 0, 0, false},
    {5, 1, 5, 15, 120, 1, 20, 0, 0, 0, 0, false},
    {50, 1, 6, 18, 120, 2, 25, 0, 0, 0, 0, false},
    {6, 1, 7, 21, 120, 2, 30, 0, 0, 0, 0, false},
    {51, 1, 8, 24, 120, 2, 35, 0, 0, 0, 0, false},
    {7, 1, 9, 27, 120, 2, 40, 0, 0, 0, 0, false},
    {52, 1, 10, 30, 120, 2, 50, 0, 0, 0, 0, false},
    // line 2: snipers
    {8, 2, 2, 4, 120, -1, 0, 10, 0, 0, 0, false},
    {9, 2, 3, 6, 120, -1, 0, 20, 0, 0, 0, false},
    {10, 2, 4, 8, 120, -1, 0, 30, 0, 0, 0, false},
    {11, 2, 5, 10, 120, -1, 0, 40, 0, 0, 0, false},
    {53, 2, 6, 12, 120, -1, 0, 50, 0, 0, 0, false},
    {12, 2, 7, 14, 120, -1, 0, 60, 0, 0, 0, false},
    {54, 2, 8, 16, 120, -1, 0, 70, 0, 0, 0, false},
    {13, 2, 9, 18, 120, -1, 0, 85, 0, 0, 0, false},
    {55, 2, 10, 20, 120, -1, 0, 100, 0, 0, 0, false},
    // line 3: medium infantry, special forces, strike force
    {14, 3, 1, 10, 100, 0, 0, 0, 10, 0, 0, false},
    {15, 3, 2, 12, 100, 0, 0, 0, 20, 0, 0, false},
    {16, 3, 3, 14, 100, 0, 0, 0, 35, 0, 0, false},
    {17, 3, 4, 17, 100, 0, 0, 0, 50, 0, 0, false},
    {21, 3, 5, 20, 110, 0, 0, 0, 50, 0, 0, false},
    {59, 3, 6, 25, 100, 0, 0, 0, 50, 20, 0, false},
    {24, 3, 7, 30, 100, 0, 0, 0, 50, 40, 0, false},
    {63, 3, 8, 35, 100, 0, 0, 0, 50, 60, 0, false},
    {25, 3, 9, 45, 100, 0, 0, 0, 50, 80, 0, false},
    {64, 3, 10, 55, 100, 0, 0, 0, 50, 100, 0, false},
    // line 4: tactical squad
    {60, 4, 6, 24, 110, 0, 0, 0, 50, 0, 20, false},
    {22, 4, 7, 27, 110, 0, 0, 0, 50, 0, 40, false},
    {61, 4, 8, 30, 110, 0, 0, 0, 50, 0, 60, false},
    {23, 4, 9, 35, 110, 0, 0, 0, 50, 0, 80, false},
    {62, 4, 10, 40, 110, 0, 0, 0, 50, 0, 100, false},
    // line 5: stormtroopers
    {18, 5, 5, 25, 90, 0, 0, 0, 50, 20, 0, false},
    {56, 5, 6, 28, 90, 0, 0, 0, 50, 40, 0, false},
    {19, 5, 7, 30, 90, 0, 0, 0, 50, 60, 0, false},
    {57, 5, 8, 33, 90, 0, 0, 0, 50, 80, 0, false},
    {20, 5, 9, 36, 90, 0, 0, 0, 50, 100, 0, false},
    {58, 5, 10, 40, 90, 0, 0, 0, 50, 120, 0, false},
    // line 6: heavy infantry, gunners, tanks
    {26, 6, 1, 25, 60, 0, 0, 0, 0, 0, 0, false},
    {27, 6, 2, 30, 60, 0, 0, 0, 0, 0, 0, false},
    {28, 6, 3, 35, 60, 0, 0, 0, 0, 0, 0, false},
    {29, 6, 4, 50, 50, 0, 0, 0, 0, 0, 0, true},
    {30, 6, 5, 55, 50, 0, 0, 0, 0, 0, 0, true},
    {65, 6, 6, 60, 50, 0, 0, 0, 0, 0, 0, true},
    {31, 6, 7, 65, 50, 0, 0, 0, 0, 0, 0, true},
    {66, 6, 8, 70, 50, 0, 0, 0, 0, 0, 0, true},
    {32, 6, 9, 75, 50, 0, 0, 0, 0, 0, 0, true},
    {67, 6, 10, 80, 50, 0, 0, 0, 0, 0, 0, true},
    // line 7: destroyers
    {33, 7, 4, 40, 60, 0, 0, 0, 0, 0, 0, false},
    {34, 7, 5, 45, 60, 0, 0, 0, 0, 0, 0, false},
    {68, 7, 6, 50, 60, 0, 0, 0, 0, 0, 0, false},
    {35, 7, 7, 55, 60, 0, 0, 0, 0, 0, 0, false},
    {69, 7, 8, 60, 60, 0, 0, 0, 0, 0, 0, false},
    {36, 7, 9, 65, 60, 0, 0, 0, 0, 0, 0, false},
    {70, 7, 10, 70, 60, 0, 0, 0, 0, 0, 0, false},
}};

}  // namespace

std::optional<ClassRow> class_row(double code) {
    // The rows stand by line and level, not by code, so a code can't serve as an index: code 50
    // sits between 5 and 6, which puts code 6 at index 7. Hence the scan from the top. The first
    // match wins, so a new row needs a code no other row has, or it would never be found; the
    // array's size must grow with it, or the table does not compile.
    for (const ClassRow& r : rows)
        if (r.code == code) return r;
    // Codes run from 0 to 36 and from 50 to 70. One in the gap, such as 37, ends here, as does a
    // negative, a fraction, NaN or anything above 70. Code 0 is not an empty result: it finds the
    // recruit's row, so a caller must test the optional itself rather than the code.
    return std::nullopt;
}

}  // namespace holdout
