// The armour rows: one per class code, set-fields overwrite and bonuses add to the reset values.
#include <gtest/gtest.h>

#include <map>

#include "game/weapons/armour_table.h"

namespace holdout {
namespace {

// Codes 0 to 36 make 37 rows and 50 to 70 make 21, hence the 58 below. The scan runs past both
// ends, so a stray row at -1 or 71 would show up, as would one in the gap from 37 to 49.
TEST(ArmourTable, EveryClassOfThePromotionTreeHasOneRowAndOthersNone) {
    int rows = 0;
    for (int code = -1; code <= 80; ++code) {
        const bool expected = (code >= 0 && code <= 36) || (code >= 50 && code <= 70);
        EXPECT_EQ(armour_row(code).has_value(), expected) << code;
        rows += armour_row(code).has_value();
    }
    EXPECT_EQ(rows, 58);
    // A fractional code must match no row instead of being cut down to 2.
    EXPECT_FALSE(armour_row(2.5).has_value());
}

TEST(ArmourTable, EachLineRisesOneLevelAtATimeWithArmour) {
    std::map<int, std::map<int, double>> armour_by_line_and_level;
    for (int code = 0; code <= 70; ++code)
        if (auto r = armour_row(code)) {
            auto& line = armour_by_line_and_level[static_cast<int>(r->tip_upgor)];
            // Checked before the store, since the assignment below would silently replace the
            // armour of an earlier class at the same line and level.
            EXPECT_EQ(line.count(static_cast<int>(r->lvl_bron)), 0u) << "two classes at one level: " << code;
            line[static_cast<int>(r->lvl_bron)] = r->BR;
        }
    // Maps each line to its lowest level. The lookups use `at`, which throws for a line not
    // listed, so a new line needs an entry here.
    const std::map<int, int> first_level{{0, 1}, {1, 1}, {2, 2}, {3, 1}, {4, 6}, {5, 5}, {6, 1}, {7, 4}};
    for (const auto& [line, levels] : armour_by_line_and_level) {
        EXPECT_EQ(levels.begin()->first, first_level.at(line)) << line;
        double previous = 0;
        int expected_level = first_level.at(line);
        for (const auto& [level, armour] : levels) {
            // The map walks the levels upward and the counter moves once for each, so levels 1, 2,
            // 4 would fail at 4, where 3 is due.
            EXPECT_EQ(level, expected_level++) << line;
            EXPECT_GT(armour, previous) << "line " << line << " level " << level;
            previous = armour;
        }
    }
}

TEST(ArmourTable, ARowSetsItsFieldsAndAddsItsBonusToTheResetValues) {
    ArmourFields tank;
    EXPECT_TRUE(apply_armour_row(29, tank));
    EXPECT_EQ(tank.BR, 50);
    EXPECT_EQ(tank.sk, 50);
    EXPECT_EQ(tank.Ult_BR, 1);
    EXPECT_EQ(tank.tip_upgor, 6);
    EXPECT_EQ(tank.lvl_bron, 4);

    ArmourFields sniper;
    apply_armour_row(13, sniper);
    EXPECT_EQ(sniper.S3_krit, 185);
    EXPECT_EQ(sniper.dbrzv, -1);
    EXPECT_EQ(sniper.B_poisk, 100);

    ArmourFields storm;
    apply_armour_row(58, storm);
    EXPECT_EQ(storm.S1_AT_dop, 220);
    EXPECT_EQ(storm.rz_zav, 150);
    EXPECT_EQ(storm.sk, 90);

    ArmourFields recruit;
    apply_armour_row(0, recruit);
    EXPECT_EQ(recruit.BR, 1);
    EXPECT_EQ(recruit.lvl_bron, 1);
    EXPECT_EQ(recruit.sk, 100);

    // a code without a row leaves everything, line and level included
    ArmourFields kept;
    // Line and level are filled in first, so that a failed lookup that reset them would be
    // noticed; code 40 lies in the gap between the two ranges.
    kept.tip_upgor = 3;
    kept.lvl_bron = 5;
    EXPECT_FALSE(apply_armour_row(40, kept));
    EXPECT_EQ(kept.tip_upgor, 3);
    EXPECT_EQ(kept.lvl_bron, 5);
    EXPECT_EQ(kept.BR, 0);
    EXPECT_EQ(kept.S1_AT_dop, 100);
}

}  // namespace
}  // namespace holdout
