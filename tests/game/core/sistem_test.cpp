/*
 * Checks the campaign's global state object: its starting values, its access by field name, its
 * hash and the tables that point into it. Each test creates its own ob_sistem in a fresh TestRoom,
 * so no change carries over to the next. The hash and table tests lean on each_field, which hands
 * a visitor each name with a reference to the live value, so they can change a member and see
 * which name or hash answers.
 */
#include "game/core/sistem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/research_levels.h"
#include "game/core/sistem_fields.h"
#include "game/core/stock.h"
#include "game/test_room.h"

namespace holdout {
namespace {

TEST(Sistem, ANewCampaignStartsWithSevenSoldiersOfSquadOne) {
    testing::TestRoom room;
    auto& s = room.w().create<ob_sistem>(0, 0);
    EXPECT_TRUE(s.persistent);
    for (int n = 1; n <= 7; ++n) EXPECT_EQ(s.S[n].aktiv, 1) << n;
    EXPECT_EQ(s.S[8].aktiv, 0);
    EXPECT_EQ(s.S[7].VD, 30);
    EXPECT_EQ(s.S[1].ZD, 50);
    EXPECT_EQ(s.S[3].ser[3], 5011);
    EXPECT_TRUE(s.otr[1].AkOtr == SquadAvailability::ready);
    EXPECT_TRUE(s.otr[2].AkOtr == SquadAvailability::not_owned);
    EXPECT_EQ(s.otr[4].tip_car, 2);
    EXPECT_EQ(s.intr[7], 1);
    EXPECT_TRUE(s.kntr_rkz == QuickSlot::grenade);
    EXPECT_EQ(s.x_coor_car, 3900);
}

TEST(Sistem, TheScreenGeometryFollowsTheHeldAspect) {
    testing::TestRoom wide(21.0 / 9);
    auto& s = wide.w().create<ob_sistem>(0, 0);
    // At 21:9 a width of 2100 goes with a height of 900, and the two rs_Dop values are half of
    // each: 1050 and 450.
    EXPECT_EQ(s.rs_W, 2100);
    EXPECT_EQ(s.rs_W_in, 2100);
    EXPECT_EQ(s.rs_DopW, 1050);
    EXPECT_EQ(s.rs_DopH, 450);
}

TEST(Sistem, FieldsAreSetByTheirNumberedNames) {
    testing::TestRoom room;
    auto& s = room.w().create<ob_sistem>(0, 0);
    EXPECT_TRUE(s.set_field("S3_md2_1", 4));
    EXPECT_EQ(s.S[3].md[2][1], 4);
    EXPECT_TRUE(s.set_field("pers_104", 2));
    EXPECT_TRUE(s.pers[104] == CompanionState::away_on_quest);
    EXPECT_TRUE(s.set_field("N5_tip_car", 2));
    EXPECT_EQ(s.otr[5].tip_car, 2);
    EXPECT_TRUE(s.set_field("S8NV_lvla", 3));
    EXPECT_EQ(s.S[8].NV_lvla, 3);
    // Soldier 9 is outside the slots, so the call returns false just as it does for an unknown
    // name.
    EXPECT_FALSE(s.set_field("S9_HP", 1));
    EXPECT_FALSE(s.set_field("no_such_field", 1));
}

TEST(Sistem, EveryFieldHasOneNameAndCountsInTheHash) {
    testing::TestRoom room;
    auto& s = room.w().create<ob_sistem>(0, 0);
    std::vector<std::string> names;
    ob_sistem::each_field(s, [&](const FieldName& n, double&) { names.push_back(n.str()); });
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a name appears twice";
    EXPECT_GT(names.size(), 600u);

    // hash_state updates the number passed in, so both runs must start from the same 1 for their
    // results to be comparable.
    std::uint64_t base = 1;
    s.hash_state(base);
    for (const std::string& name : names) {
        double* field = nullptr;
        ob_sistem::each_field(s, [&](const FieldName& n, double& v) {
            // The reference leads into s itself, so the kept pointer still reaches the member
            // after the walk has ended.
            if (!field && n.str() == name) field = &v;
        });
        // The old value goes back after each round, so every hash differs from base by one field
        // alone.
        const double old = *field;
        *field = old + 0.5;
        std::uint64_t changed = 1;
        s.hash_state(changed);
        EXPECT_NE(changed, base) << name;
        *field = old;
    }
}

TEST(Sistem, NumbersOutsideARangeReachNoRealField) {
    testing::TestRoom room;
    auto& s = room.w().create<ob_sistem>(0, 0);
    std::uint64_t before = 1;
    s.hash_state(before);
    s.S[0].HP = 5;  // a stray soldier number from a broken save
    s.S[9].HP = 5;
    s.otr[2.5].sil_otr = 1;
    s.pers[-1] = 7;
    std::uint64_t after = 1;
    s.hash_state(after);
    EXPECT_EQ(after, before);
    EXPECT_EQ(s.S[9].HP, 100);  // reads see the defaults of an empty slot
}

TEST(Sistem, StockAndResearchTablesNameTheirOwnFields) {
    // A row whose name and member disagree would pay or research the wrong thing.
    testing::TestRoom room;
    auto& s = room.w().create<ob_sistem>(0, 0);
    // Plants 12345 in the member and walks the fields to see which name carries it. A member the
    // walk never visits leaves the result false. No other field may hold 12345, as the last match
    // decides.
    auto check = [&s](std::string_view name, double ob_sistem::*member) {
        const double old = s.*member;
        s.*member = 12345;
        bool named = false;
        ob_sistem::each_field(s, [&](const FieldName& n, double& v) {
            if (v == 12345) named = n.str() == name;
        });
        s.*member = old;
        return named;
    };
    for (const StockEntry& e : stock_table) EXPECT_TRUE(check(e.name, e.field)) << e.name;
    for (const ResearchItem& r : research_table) EXPECT_TRUE(check(r.name, r.level)) << r.name;
    EXPECT_EQ(stock_by_icon(34)->name, "rz_pat");
    EXPECT_EQ(stock_by_icon(14), nullptr);
    EXPECT_EQ(research_item(1, 14)->name, "str_komn");
    EXPECT_EQ(research_item(3, 13), nullptr);
    EXPECT_EQ(research_item(6, 1), nullptr);
}

}  // namespace
}  // namespace holdout
