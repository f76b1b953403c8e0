// The 58 armour rows, line by line. Rows that leave speed or the search modifier alone hold the
// reset values (speed 100, modifier 0), which sets them to what they already are.
#include "game/weapons/armour_table.h"

#include <algorithm>
#include <array>

namespace holdout {
namespace {

// clang-format off
// Columns: class, line, level, armour, speed, search modifier, then the bonuses added: search loot,
// main-weapon critical, debris clearing, melee damage, secondary damage; last the no-bleeding flag.
constexpr std::array kRows{
    ArmourRow{ 0, 0,  1,  1, 100,  0,  0,   0,  0,   0,   0, 0},  // recruit
    // line 1: light infantry and scouts
    ArmourRow{ 1, 1,  1,  3, 120,  0,  0,   0,  0,   0,   0, 0},
    ArmourRow{ 2, 1,  2,  6, 120,  1,  5,   0,  0,   0,   0, 0},
    ArmourRow{ 3, 1,  3,  9, 120,  1, 10,   0,  0,   0,   0, 0},
    ArmourRow{ 4, 1,  4, 12, 120,  1, 15,   0,  0,   0,   0, 0},
    ArmourRow{ 5, 1,  5, 15, 120,  1, 20,   0,  0,   0,   0, 0},
    ArmourRow{50, 1,  6, 18, 120,  2, 25,   0,  0,   0,   0, 0},
    ArmourRow{ 6, 1,  7, 21, 120,  2, 30,   0,  0,   0,   0, 0},
    ArmourRow{51, 1,  8, 24, 120,  2, 35,   0,  0,   0,   0, 0},
    ArmourRow{ 7, 1,  9, 27, 120,  2, 40,   0,  0,   0,   0, 0},
    ArmourRow{52, 1, 10, 30, 120,  2, 50,   0,  0,   0,   0, 0},
    // line 2: snipers
    ArmourRow{ 8, 2,  2,  4, 120, -1,  0,  10,  0,   0,   0, 0},
    ArmourRow{ 9, 2,  3,  6, 120, -1,  0,  20,  0,   0,   0, 0},
    ArmourRow{10, 2,  4,  8, 120, -1,  0,  30,  0,   0,   0, 0},
    ArmourRow{11, 2,  5, 10, 120, -1,  0,  40,  0,   0,   0, 0},
    ArmourRow{53, 2,  6, 12, 120, -1,  0,  50,  0,   0,   0, 0},
    ArmourRow{12, 2,  7, 14, 120, -1,  0,  60,  0,   0,   0, 0},
    ArmourRow{54, 2,  8, 16, 120, -1,  0,  70,  0,   0,   0, 0},
    ArmourRow{13, 2,  9, 18, 120, -1,  0,  85,  0,   0,   0, 0},
    ArmourRow{55, 2, 10, 20, 120, -1,  0, 100,  0,   0,   0, 0},
    // line 3: medium infantry, special forces, strike force
    ArmourRow{14, 3,  1, 10, 100,  0,  0,   0, 10,   0,   0, 0},
    ArmourRow{15, 3,  2, 12, 100,  0,  0,   0, 20,   0,   0, 0},
    ArmourRow{16, 3,  3, 14, 100,  0,  0,   0, 35,   0,   0, 0},
    ArmourRow{17, 3,  4, 17, 100,  0,  0,   0, 50,   0,   0, 0},
    ArmourRow{21, 3,  5, 20, 110,  0,  0,   0, 50,   0,   0, 0},
    ArmourRow{59, 3,  6, 25, 100,  0,  0,   0, 50,  20,   0, 0},
    ArmourRow{24, 3,  7, 30, 100,  0,  0,   0, 50,  40,   0, 0},
    ArmourRow{63, 3,  8, 35, 100,  0,  0,   0, 50,  60,   0, 0},
    ArmourRow{25, 3,  9, 45, 100,  0,  0,   0, 50,  80,   0, 0},
    ArmourRow{64, 3, 10, 55, 100,  0,  0,   0, 50, 100,   0, 0},
    // line 4: tactical squad
    ArmourRow{60, 4,  6, 24, 110,  0,  0,   0, 50,   0,  20, 0},
    ArmourRow{22, 4,  7, 27, 110,  0,  0,   0, 50,   0,  40, 0},
    ArmourRow{61, 4,  8, 30, 110,  0,  0,   0, 50,   0,  60, 0},
    ArmourRow{23, 4,  9, 35, 110,  0,  0,   0, 50,   0,  80, 0},
    ArmourRow{62, 4, 10, 40, 110,  0,  0,   0, 50,   0, 100, 0},
    // line 5: stormtroopers
    ArmourRow{18, 5,  5, 25,  90,  0,  0,   0, 50,  20,   0, 0},
    ArmourRow{56, 5,  6, 28,  90,  0,  0,   0, 50,  40,   0, 0},
    ArmourRow{19, 5,  7, 30,  90,  0,  0,   0, 50,  60,   0, 0},
    ArmourRow{57, 5,  8, 33,  90,  0,  0,   0, 50,  80,   0, 0},
    ArmourRow{20, 5,  9, 36,  90,  0,  0,   0, 50, 100,   0, 0},
    ArmourRow{58, 5, 10, 40,  90,  0,  0,   0, 50, 120,   0, 0},
    // line 6: heavy infantry, gunners, tanks (from level 4 slower, and no bleeding)
    ArmourRow{26, 6,  1, 25,  60,  0,  0,   0,  0,   0,   0, 0},
    ArmourRow{27, 6,  2, 30,  60,  0,  0,   0,  0,   0,   0, 0},
    ArmourRow{28, 6,  3, 35,  60,  0,  0,   0,  0,   0,   0, 0},
    ArmourRow{29, 6,  4, 50,  50,  0,  0,   0,  0,   0,   0, 1},
    ArmourRow{30, 6,  5, 55,  50,  0,  0,   0,  0,   0,   0, 1},
    ArmourRow{65, 6,  6, 60,  50,  0,  0,   0,  0,   0,   0, 1},
    ArmourRow{31, 6,  7, 65,  50,  0,  0,   0,  0,   0,   0, 1},
    ArmourRow{66, 6,  8, 70,  50,  0,  0,   0,  0,   0,   0, 1},
    ArmourRow{32, 6,  9, 75,  50,  0,  0,   0,  0,   0,   0, 1},
    ArmourRow{67, 6, 10, 80,  50,  0,  0,   0,  0,   0,   0, 1},
    // line 7: destroyers
    ArmourRow{33, 7,  4, 40,  60,  0,  0,   0,  0,   0,   0, 0},
    ArmourRow{34, 7,  5, 45,  60,  0,  0,   0,  0,   0,   0, 0},
    ArmourRow{68, 7,  6, 50,  60,  0,  0,   0,  0,   0,   0, 0},
    ArmourRow{35, 7,  7, 55,  60,  0,  0,   0,  0,   0,   0, 0},
    ArmourRow{69, 7,  8, 60,  60,  0,  0,   0,  0,   0,   0, 0},
    ArmourRow{36, 7,  9, 65,  60,  0,  0,   0,  0,   0,   0, 0},
    ArmourRow{70, 7, 10, 70,  60,  0,  0,   0,  0,   0,   0, 0},
};
// clang-format on

}  // namespace

std::optional<ArmourRow> armour_row(double tip_broni) {
    auto it = std::find_if(kRows.begin(), kRows.end(), [&](const ArmourRow& r) { return r.tip_broni == tip_broni; });
    if (it == kRows.end()) return std::nullopt;
    return *it;
}

}  // namespace holdout
