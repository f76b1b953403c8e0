// The stat recompute: class rows, weapon records with their bonuses and finish, staged and
// full passes, the first pass's vitals and the squad leader's look.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/world.h"
#include "game/core/sistem.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_stats.h"
#include "game/test_room.h"
#include "game/weapons/weapon_record.h"

namespace holdout {
namespace {

// Runs the stat recompute on one soldier in a small world, with weapon records the test makes up
// itself. A test fills the soldier's slot and the records, calls run, then reads the results from
// the unit and its stats. Request 1 is a full pass and clears rasch_or; request 2 is a staged pass
// that leaves rasch_or at 1 for a full pass to follow. The last test skips run and lets the unit's
// own step do the work with the game's weapon records.
struct Recompute {
    testing::TestRoom room;
    // The soldier and the shared state are references into the room's world, so room must stay
    // declared before them.
    ob_sistem& s = room.w().create<ob_sistem>(0, 0);
    ob_Unit_A& u = room.w().create<ob_Unit_A>(500, 900);
    std::map<double, WeaponValues> records;

    // Must match the index in slot(), or a test would fill a slot this soldier does not read.
    // Number 2 also keeps him clear of the squad leader's special look.
    Recompute() { u.sold_N = 2; }

    /// A weapon record of the given class and values.
    void weapon(double seria, double os_KL, double AT, double DA, double SA, double RR = 0, double RZ = 0) {
        WeaponValues v;
        v.Seria = seria;
        v.os_KL = os_KL;
        v.AT = AT;
        v.DA = DA;
        v.SA = SA;
        v.RR = RR;
        v.RZ = RZ;
        v.RA = 3;
        // Keyed by seria, so a second call with the same number replaces the whole record,
        // including an ST set by hand.
        records[seria] = v;
    }
    void run(double request = 1) {
        u.rasch_or = request;
        const WeaponLookup find = [this](double seria, WeaponValues& out) {
            const auto it = records.find(seria);
            // An unknown number reports false and leaves out untouched.
            if (it == records.end()) return false;
            out = it->second;
            return true;
        };
        stat_recompute(u, s, find, nullptr);
    }
    SoldierSlot& slot() { return s.S[2]; }
};

TEST(StatRecompute, EachClassSetsItsRowOverTheStartValues) {
    struct Case {
        double code, line, level, BR, sk, dbrzv, Ult_BR, B_poisk, S3_krit, rz_zav, S1_AT_dop, S2_AT_dop, arrow;
    };
    // rz_zav includes the full pass's 100 work points; an unknown class keeps the start
    // values and, on a fresh soldier, line and level 0
    const Case cases[] = {
        {0, 0, 1, 1, 100, 0, 0, 100, 100, 200, 100, 100, 0},    {1, 1, 1, 3, 120, 0, 0, 100, 100, 200, 100, 100, 0},
        {2, 1, 2, 6, 120, 1, 0, 105, 100, 200, 100, 100, 0},    {52, 1, 10, 30, 120, 2, 0, 150, 100, 200, 100, 100, 0},
        {13, 2, 9, 18, 120, -1, 0, 100, 185, 200, 100, 100, 1}, {21, 3, 5, 20, 110, 0, 0, 100, 100, 250, 100, 100, 2},
        {64, 3, 10, 55, 100, 0, 0, 100, 100, 250, 200, 100, 2}, {60, 4, 6, 24, 110, 0, 0, 100, 100, 250, 100, 120, 3},
        {58, 5, 10, 40, 90, 0, 0, 100, 100, 250, 220, 100, 4},  {28, 6, 3, 35, 60, 0, 0, 100, 100, 200, 100, 100, 5},
        {29, 6, 4, 50, 50, 0, 1, 100, 100, 200, 100, 100, 6},   {33, 7, 4, 40, 60, 0, 0, 100, 100, 200, 100, 100, 7},
        {40, 0, 0, 0, 100, 0, 0, 100, 100, 200, 100, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // A new fixture for each row, so no class inherits values from the one before; the unknown
        // code 40 can show line and level 0 only on a fresh soldier.
        Recompute r;
        r.slot().Bron = c.code;
        r.run();
        const SoldierStats& t = r.u.stats;
        EXPECT_EQ(t.tip_upgor, c.line);
        EXPECT_EQ(t.lvl_bron, c.level);
        EXPECT_EQ(t.BR, c.BR);
        EXPECT_EQ(r.u.sk, c.sk);
        EXPECT_EQ(t.dbrzv, c.dbrzv);
        EXPECT_EQ(t.Ult_BR, c.Ult_BR);
        EXPECT_EQ(t.B_poisk, c.B_poisk);
        EXPECT_EQ(t.S[3].krit, c.S3_krit);
        EXPECT_EQ(t.rz_zav, c.rz_zav);
        EXPECT_EQ(t.S[1].AT_dop, c.S1_AT_dop);
        EXPECT_EQ(t.S[2].AT_dop, c.S2_AT_dop);
        EXPECT_EQ(r.u.N_ykklas, c.arrow);
    }
}

TEST(StatRecompute, APromotionCountsOnlyTheNewRow) {
    Recompute r;
    r.slot().Bron = 2;
    r.run();
    r.slot().Bron = 3;
    r.run(2);
    r.run(1);
    // Class 2 gives 105 and class 3 gives 110. Adding the new row on top of the old one would give
    // 115 here, and 15 instead of 9 for BR below.
    EXPECT_EQ(r.u.stats.B_poisk, 110);
    EXPECT_EQ(r.u.stats.BR, 9);
    EXPECT_EQ(r.u.rasch_or, 0);
}

TEST(StatRecompute, SkillsCountOnlyInTheirOwnSlotAndRaiseTheMainWeapon) {
    Recompute r;
    r.weapon(3051, 3, 20, 300, 2, 30, 10);
    r.slot().ser[3] = 3051;
    r.slot().tip_nv[3] = 121;
    r.slot().lvl_nv[3] = 2;
    r.slot().tip_nv[6] = 252;
    r.slot().lvl_nv[6] = 1;
    r.slot().tip_nv[5] = 121;  // a slot-3 skill stored in slot 5 adds nothing
    r.slot().lvl_nv[5] = 4;
    r.slot().md[1][3] = 3;  // a bigger magazine, level 3
    r.run();
    const WeaponSlotStats& main = r.u.stats.S[3];
    EXPECT_EQ(main.AT_dop, 115);
    // Damage 20 at 115 % is 23.
    EXPECT_DOUBLE_EQ(main.v.AT, 23);
    EXPECT_EQ(main.v.DA, 330);
    EXPECT_EQ(main.v.SA, 2);
    // The raise is 30 / 100 x 2 x level 3 = 1.8, rounded up to 2.
    EXPECT_EQ(r.u.max_RR3, 32) << "30 + ceil(1.8)";
    EXPECT_EQ(main.v.RZ, 0.5) << "spread is a twentieth";
    EXPECT_EQ(r.u.stats.dp_opit_dl, 1.75) << "a submachine gun";
    for (double work : {r.u.stats.rz_zav, r.u.stats.st_str, r.u.stats.st_obr_d, r.u.stats.st_obr_m, r.u.stats.st_lov_d,
                        r.u.stats.st_lov_m})
        EXPECT_EQ(work, 200);
}

// The base value is divided by 100 before it is multiplied, and the order matters: 14 x 2 x 25 /
// 100 would be exactly 7 and give 21, while the expected 22 needs the tiny excess that rounds up
// to 8.
TEST(StatRecompute, MagazineAndChargeRaisesRoundUpInTheirOwnOrder) {
    struct Case {
        double os_KL, magazine, charge, level, magazine_after, charge_after;
    };
    // 14 / 100 x 2 x 25 lies just above 7; 415 / 100 x 2 x 30 just above 249
    const Case cases[] = {{3, 25, 0, 1, 26, 0},     {3, 25, 0, 10, 30, 0}, {5, 14, 0, 25, 22, 0},
                          {10, 415, 0, 30, 665, 0}, {9, 0, 50, 3, 0, 53},  {9, 0, 14, 25, 0, 22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.os_KL << " at level " << c.level);
        Recompute r;
        r.weapon(1, c.os_KL, 10, 300, 2, c.magazine);
        // Set after weapon(), which takes no charge and would overwrite it.
        r.records[1].ST = c.charge;
        r.slot().ser[3] = 1;
        r.slot().md[1][3] = c.level;
        r.run();
        EXPECT_EQ(r.u.max_RR3, c.magazine_after);
        EXPECT_EQ(r.u.stats.S[3].v.ST, c.charge_after);
    }
}

TEST(StatRecompute, RangesKeepTheSecondaryInsideTheMainAndRoundUpAfterTheBonus) {
    struct Case {
        double secondary, main, secondary_after, main_after;
    };
    // plain ceilings on doubles: 360 x 1.1 and 100 x 1.1 lie just above 396 and 110
    const Case cases[] = {{600, 540, 550, 594}, {360, 1000, 397, 1100}, {100, 100, 66, 111}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondary);
        Recompute r;
        r.weapon(2011, 2, 5, c.secondary, 1);
        r.weapon(4011, 5, 10, c.main, 1);
        r.slot().ser[2] = 2011;
        r.slot().ser[3] = 4011;
        r.run();
        // The expected values fit a secondary held 40 short of the main range before the 1.1
        // bonus: 600 against 540 becomes 500, then 550; 100 against 100 becomes 60, then 66. With
        // 360 against 1000 the limit is not reached.
        EXPECT_EQ(r.u.S2_DA, c.secondary_after);
        EXPECT_EQ(r.u.stats.S[3].v.DA, c.main_after);
    }
}

TEST(StatRecompute, AStagedPassLeavesSpreadAndWorkForTheFullPassOnTheNextStep) {
    Recompute r;
    r.weapon(7011, 6, 40, 200, 2, 6, 60);
    r.slot().ser[3] = 7011;
    r.run();
    // This pass follows a full one on purpose: the spread has to return to the record's raw 60,
    // and the work points to 100, instead of keeping the finished values.
    r.run(2);
    EXPECT_EQ(r.u.stats.S[3].v.RZ, 60);
    EXPECT_EQ(r.u.stats.rz_zav, 100);
    EXPECT_EQ(r.u.rasch_or, 1);
    // Feeds back the request the staged pass left behind; the spread then becomes 60 / 20 = 3.
    r.run(r.u.rasch_or);
    EXPECT_EQ(r.u.stats.S[3].v.RZ, 3);
    EXPECT_EQ(r.u.stats.rz_zav, 200);
    EXPECT_DOUBLE_EQ(r.u.stats.S[3].v.AT, 40) << "bonuses never pile up over passes";
    EXPECT_EQ(r.u.stats.dp_opit_dl, 2);
}

TEST(StatRecompute, ModificationsAndResearchAddToTheirValues) {
    Recompute r;
    r.weapon(1011, 1, 10, 40, 1);
    r.weapon(9021, 9, 10, 400, 1);
    r.records[9021].ST = 50;
    r.slot().ser[1] = 1011;
    r.slot().ser[3] = 9021;
    r.slot().md[1][1] = 2;  // melee damage +6
    r.slot().md[3][1] = 1;  // melee critical +5
    r.slot().md[1][3] = 2;  // charge 50 + ceil(2)
    r.s.vig_chis = 2;       // every critical +10
    r.s.vig_fizp = 3;       // stamina +12
    r.s.med_spbl = 1;       // resistances +5
    r.run();
    const SoldierStats& t = r.u.stats;
    EXPECT_DOUBLE_EQ(t.S[1].v.AT, 10.6);
    // 100 + 5 from the melee modification + 10 from research. The secondary below has no
    // modification and gets only the research part, 110.
    EXPECT_EQ(t.S[1].krit, 115);
    EXPECT_EQ(t.S[2].krit, 110);
    EXPECT_EQ(t.S[3].v.ST, 52);
    EXPECT_EQ(t.rs_eng, 112);
    EXPECT_EQ(t.sp_bol, 5);
    EXPECT_EQ(t.sp_krv, 5);
}

TEST(StatRecompute, OnlyTheFirstPassLoadsVitalsAndARevivedSoldierRisesToTen) {
    for (double revived : {0, 1}) {
        SCOPED_TRACE(revived);
        Recompute r;
        // Set before the first run, because vitals are read from the slot on that pass alone.
        r.u.ultra_delet = revived;
        r.slot().HP = 4;
        r.slot().ED = 33;
        r.slot().NV_opit = 120;
        r.run();
        EXPECT_EQ(r.u.HP, revived ? 10 : 4);
        EXPECT_EQ(r.u.ED, 33);
        EXPECT_EQ(r.u.NV_opiy, 120);
        EXPECT_EQ(r.u.start_pr, 0);
        // A changed slot value shows whether a second pass reads it again; 33 must survive.
        r.slot().ED = 90;
        r.run();
        EXPECT_EQ(r.u.ED, 33) << "later passes leave the vitals to the unit";
    }
}

TEST(StatRecompute, TheSquadLeaderHasItsVoiceAndLook) {
    Recompute leader, second;
    leader.u.sold_N = 1;
    leader.s.N_otr = 3;
    // Written to S[1] directly, since slot() is still S[2] after the change of sold_N.
    leader.s.S[1].Bron = 14;
    leader.run();
    EXPECT_EQ(leader.u.dop_golos, 3);
    EXPECT_EQ(leader.u.stats.ris_unbr, 38);
    // The same squad number and class as the leader, so only the soldier's number can explain the
    // different voice and look.
    second.s.N_otr = 3;
    second.slot().Bron = 14;
    second.run();
    EXPECT_EQ(second.u.dop_golos, 0);
    EXPECT_EQ(second.u.stats.ris_unbr, 14);
}

TEST(StatRecompute, HisFirstStepServesTheRequestFromTheWeaponRecords) {
    Recompute r;
    r.slot().Bron = 1;
    // Clears whatever weapons the slot starts with, so that just the three set below are looked
    // up.
    r.slot().ser = {};
    r.slot().ser[1] = 1010;
    r.slot().ser[2] = 2011;
    r.slot().ser[3] = 5011;
    // No call to run: the request the unit is created with must be served in his first frame.
    r.room.frames(1);
    EXPECT_EQ(r.u.rasch_or, 0);
    EXPECT_EQ(r.u.start_pr, 0);
    EXPECT_EQ(r.u.stats.tip_upgor, 1);
    EXPECT_EQ(r.u.sk, 120);
    const WeaponRecord* main = find_weapon(5011);
    const WeaponRecord* melee = find_weapon(1010);
    ASSERT_TRUE(main && melee);
    EXPECT_EQ(r.u.stats.S[3].v.Seria, 5011);
    EXPECT_EQ(r.u.S3_st_a, main->st_a);
    EXPECT_EQ(r.u.S1_st_a, melee->st_a);
    // The melee range stays as recorded, while the main weapon's range below is raised by 1.1 and
    // rounded up.
    EXPECT_EQ(r.u.S1_DA, melee->DA);
    EXPECT_EQ(r.u.max_RR3, main->RR);
    EXPECT_EQ(r.u.stats.S[3].v.DA, std::ceil(main->DA * 1.1));
    EXPECT_EQ(r.u.stats.dp_opit_dl, 1) << "a sniper rifle";
}

}  // namespace
}  // namespace holdout
