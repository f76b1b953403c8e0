// The needs cycle: its timing, meals and drinks, the rates by temperature, the buckets,
// the weak flag, the warning levels and the write-back.

#include <gtest/gtest.h>

#include "engine/world.h"
#include "game/core/sistem.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_needs.h"
#include "game/test_room.h"

namespace holdout {
namespace {

// Size of the running total kept for a vital between whole points. A fresh total is 0, so the
// first net loss goes below zero, takes a point and wraps: 0 - 7 leaves 713. At 7 a cycle the next
// point then goes about a hundred cycles later.
constexpr double bucket = 720;

struct Needs {
    testing::TestRoom room;
    ob_sistem& s = room.w().create<ob_sistem>(0, 0);
    ob_Unit_A& u = room.w().create<ob_Unit_A>(500, 900);

    Needs() {
        u.rasch_or = 0;  // vitals are set here, not loaded from the slot
        u.sold_N = 3;
        u.ED = 80;
        s.rs_tmp = 15;  // a mild shelter: no cold, no warmth
    }
    // Calls the cycle directly with no frames run, so the timer and the frame step play no part
    // and each expected value comes from exactly one pass. The false says the quiet start is over.
    void cycle() { needs_cycle(u, s, false); }
    // Buckets are indexed by the vital's own number, which starts at 1 for HP.
    double bucket_of(Vital v) { return u.needs.min[static_cast<int>(v)]; }
};

TEST(SoldierNeeds, TheCycleRunsEveryThirtyFramesOfScaledTime) {
    for (double speed : {1.0, 2.0, 3.0}) {
        SCOPED_TRACE(speed);
        Needs n;
        n.s.x_klass_speed = speed;
        // Gives 30, 15 and 10 frames. These speeds divide 30 evenly, so the cast drops nothing.
        const int period = static_cast<int>(30 / speed);
        n.room.frames(period - 1);
        EXPECT_EQ(n.u.ED, 80);
        n.room.frames(1);
        EXPECT_EQ(n.u.ED, 79) << "a fresh bucket gives up a point at once";
        EXPECT_EQ(n.u.tm_cikl_1, 0);
        EXPECT_EQ(n.s.S[3].ED, 79) << "written back";
    }
}

TEST(SoldierNeeds, HeEatsBelowFiftyUntilNinetyWhileThereIsFood) {
    struct Case {
        double eating, ED, stock, cooking, ED_after, stock_after, eating_after;
    };
    // every cycle also takes the first point of food loss
    const Case cases[] = {
        {0, 50, 5, 0, 49, 5, 0},    // not yet
        {0, 49, 5, 0, 53, 4, 1},    // 49 + 5 - 1
        {0, 30, 0, 0, 29, 0, 0},    // no stock: the mode goes off
        {1, 89, 5, 10, 100, 4, 0},  // 89 + 15 - 1, clamped
        {1, 86, 5, 0, 90, 4, 0},    // reaches 90 and stops
        {1, 90, 5, 0, 89, 5, 0},
    };
    // A meal is 5 plus the cooking bonus and costs one unit of stock whatever the bonus. The clamp
    // to 100 must come after the cycle's loss: 89 + 15 - 1 = 103 gives 100, while clamping first
    // would give 99.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ED);
        Needs n;
        n.u.needs.AvtAkt_ED = c.eating;
        n.u.ED = c.ED;
        n.s.rs_ed1 = c.stock;
        n.s.vig_kyln = c.cooking;
        n.cycle();
        EXPECT_EQ(n.u.ED, c.ED_after);
        EXPECT_EQ(n.s.rs_ed1, c.stock_after);
        EXPECT_EQ(n.u.needs.AvtAkt_ED, c.eating_after);
    }
}

TEST(SoldierNeeds, AHungrySoldierKeepsEatingBetweenFiftyAndNinety) {
    Needs n;
    n.u.ED = 45;
    n.s.rs_ed1 = 100;
    // The first cycle gives 45 + 5 - 1 = 49 and later meals add 5 each, so he is full after about
    // ten cycles. The other ten show that he stops.
    for (int i = 0; i < 20; ++i) n.cycle();
    EXPECT_GE(n.u.ED, 89);
    const double eaten = 100 - n.s.rs_ed1;
    // 60 lies between the two limits, where only the eating mode decides: had it stayed on, he
    // would take another meal here.
    n.u.ED = 60;
    n.cycle();
    EXPECT_EQ(100 - n.s.rs_ed1, eaten) << "above 50 with the mode off he waits";
}

TEST(SoldierNeeds, PurifiedWaterClearsRadiationAndInfection) {
    Needs n;
    n.u.VD = 40;
    n.s.rs_vd1 = 3;
    n.s.vig_stoh = 2;
    n.cycle();
    EXPECT_EQ(n.u.VD, 46) << "40 + 7 - 1";
    EXPECT_EQ(n.s.rs_vd1, 2);
    // The shelter's 15 degrees adds nothing to infection, so both drops come from the drink alone.
    // From empty buckets they wrap to 720 - 24 = 696 and 720 - 48 = 672.
    EXPECT_EQ(n.bucket_of(Vital::RD), bucket - 24);
    EXPECT_EQ(n.bucket_of(Vital::ZD), bucket - 48);
}

TEST(SoldierNeeds, ColdAndWarmthByBand) {
    struct Case {
        double temperature, energy_loss, energy_gain, infection_gain, infection_loss;
    };
    // 7 is the energy loss without cold, and cold adds 2 to 6 to it. The pairs -21 and -20, 17.9
    // and 18 show that -20 and 18 already get the warmer rates.
    const Case cases[] = {
        {-21, 13, 0, 8, 0}, {-20, 11, 0, 6, 0}, {-10, 10, 0, 4.5, 0}, {0, 9, 0, 3, 0},
        {10, 7, 0, 0, 0},   {17.9, 7, 0, 0, 0}, {18, 7, 2, 0, 1.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.temperature);
        Needs n;
        n.s.rs_tmp = c.temperature;
        n.cycle();
        // a fresh bucket: the net loss takes a point and the bucket keeps the rest
        EXPECT_DOUBLE_EQ(n.bucket_of(Vital::EN), bucket + c.energy_gain - c.energy_loss);
        EXPECT_EQ(n.u.EN, 99);
        const double zd = c.infection_gain - c.infection_loss;
        EXPECT_DOUBLE_EQ(n.bucket_of(Vital::ZD), zd < 0 ? bucket + zd : zd);
    }
}

TEST(SoldierNeeds, StaminaSleepWorkHungerAndThirstSetTheEnergyLoss) {
    struct Case {
        double stamina, state, work, ED, VD, loss, gain;
    };
    // Against the usual loss of 7, work adds 3, hunger 3 or 6, and thirst 4 or 8. Food at 30 and
    // water at 40 add nothing, though the same cycle takes a point from each: energy is reckoned
    // from the levels before that.
    const Case cases[] = {
        {160, 0, 0, 80, 100, 2.8, 0.6}, {100, 242, 0, 80, 100, 0, 0}, {100, 0, 1, 80, 100, 10, 0},
        {100, 0, 0, 29, 100, 10, 0},    {100, 0, 0, 10, 100, 13, 0},  {100, 0, 0, 80, 39, 11, 0},
        {100, 0, 0, 80, 20, 15, 0},     {100, 0, 0, 30, 40, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.stamina << " " << c.state << " " << c.ED << " " << c.VD);
        Needs n;
        n.u.stats.rs_eng = c.stamina;
        n.u.Cik_Ak = c.state;
        n.u.rabota = c.work;
        n.u.ED = c.ED;
        n.u.VD = c.VD;
        n.cycle();
        const double net = c.gain - c.loss;
        EXPECT_NEAR(n.bucket_of(Vital::EN), net < 0 ? bucket + net : net, 1e-9);
    }
}

// The limit itself does not count: 717.5 + 2.5 = 720 leaves the vital at 60, while 717.6 + 2.5 =
// 720.1 raises it to 61.
TEST(SoldierNeeds, ABucketMustPassSevenHundredTwentyToRaiseAVital) {
    for (double start : {717.5, 717.6}) {
        SCOPED_TRACE(start);
        Needs n;
        n.u.KT = 60;  // above 50 bleeding worsens by 2.5
        n.u.needs.min[static_cast<int>(Vital::KT)] = start;
        n.cycle();
        EXPECT_EQ(n.u.KT, start == 717.5 ? 60 : 61);
    }
    Needs still;
    still.u.KT = 50;
    still.cycle();
    EXPECT_EQ(still.u.KT, 50);
    EXPECT_EQ(still.bucket_of(Vital::KT), 0) << "exactly 50 neither heals nor worsens";
}

TEST(SoldierNeeds, WeakAndWarningLevels) {
    struct Case {
        Vital vital;
        double value, weak, level, overall;
    };
    // the cycle takes at most a point from a vital, which these values allow for
    const Case cases[] = {
        {Vital::HP, 10, 0, 2, 2}, {Vital::HP, 9, 1, 2, 2},  {Vital::EN, 5, 0, 2, 2},  {Vital::EN, 4, 1, 2, 2},
        {Vital::HP, 51, 0, 0, 0}, {Vital::HP, 49, 0, 1, 1}, {Vital::ED, 19, 0, 2, 2}, {Vital::ZD, 80, 1, 1, 1},
        {Vital::ZD, 79, 0, 1, 1}, {Vital::ZD, 81, 1, 2, 2}, {Vital::ZD, 50, 0, 0, 0}, {Vital::KT, 80, 1, 1, 1},
        {Vital::RD, 80, 1, 1, 1}, {Vital::VD, 60, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.vital) << " at " << c.value);
        Needs n;
        // The names must keep the order of the Vital numbers, less one, or a case sets the wrong
        // vital. The array is a temporary, but its elements point to string literals, so the view
        // stays valid.
        n.u.set_field(
            std::string_view(std::array{"HP", "EN", "ED", "VD", "ZD", "KT", "RD"}[static_cast<int>(c.vital) - 1]),
            c.value);
        n.cycle();
        EXPECT_EQ(n.u.slabost, c.weak);
        EXPECT_EQ(n.u.needs.rs_slb[static_cast<int>(c.vital)], c.level);
        EXPECT_EQ(n.u.rs_slabt, c.overall);
    }
}

TEST(SoldierNeeds, AStimulantHidesTheWarningButNotTheWeakness) {
    Needs n;
    n.u.tm_VTM = 100;
    n.u.HP = 30;
    n.cycle();
    EXPECT_EQ(n.u.rs_slabt, 0);
    n.u.HP = 5;
    n.cycle();
    EXPECT_EQ(n.u.slabost, 1);
    // One frame is too short for another cycle, so the 3 comes from the frame step alone, with the
    // stimulant still running.
    n.room.frames(1);  // the frame step shows weakness as level 3
    EXPECT_EQ(n.u.rs_slabt, 3);
}

TEST(SoldierNeeds, SicknessDrainsHealth) {
    struct Case {
        Vital vital;
        double value, loss;
    };
    // The drain starts above 60. A loss of 1.25 on a fresh bucket leaves 718.75 and takes health
    // from 100 to 99.
    const Case cases[] = {{Vital::ZD, 61, 1.25}, {Vital::ZD, 80, 1.6}, {Vital::KT, 61, 1.6}, {Vital::KT, 80, 2.5},
                          {Vital::RD, 61, 2},    {Vital::RD, 80, 10},  {Vital::RD, 60, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.vital) << " at " << c.value);
        Needs n;
        n.u.set_field(std::array{"", "", "", "", "ZD", "KT", "RD"}[static_cast<int>(c.vital) - 1], c.value);
        n.cycle();
        EXPECT_DOUBLE_EQ(n.bucket_of(Vital::HP), c.loss > 0 ? bucket - c.loss : 0);
        EXPECT_EQ(n.u.HP, c.loss > 0 ? 99 : 100);
    }
}

// Both draw on the one stock in the shared ob_sistem, so the order of the two calls decides who
// eats: 40 + 5 - 1 = 44 for the first, 40 - 1 = 39 for the second, whose eating mode goes off
// again.
TEST(SoldierNeeds, TheLastFoodGoesToWhoeverEatsFirstAndNumberZeroWritesNothing) {
    Needs n;
    auto& other = n.room.w().create<ob_Unit_A>(700, 900);
    other.rasch_or = 0;
    other.sold_N = 0;
    n.u.ED = other.ED = 40;
    n.s.rs_ed1 = 1;
    n.cycle();
    needs_cycle(other, n.s, false);
    EXPECT_EQ(n.u.ED, 44);
    EXPECT_EQ(other.ED, 39);
    EXPECT_EQ(other.needs.AvtAkt_ED, 0);
    EXPECT_EQ(n.s.S[3].ED, 44);
    EXPECT_EQ(n.s.S[1].ED, 80) << "soldier 0 left the record alone";
}

TEST(SoldierNeeds, TheQuietStartHoldsTheRapidReloadCharge) {
    Needs n;
    n.u.gotov_rr = 10;
    n.cycle();
    EXPECT_DOUBLE_EQ(n.u.gotov_rr, 10.22);
    // With the flag true the charge must not gain the 0.22 that the cycle before added.
    needs_cycle(n.u, n.s, true);
    EXPECT_DOUBLE_EQ(n.u.gotov_rr, 10.22);
}

}  // namespace
}  // namespace holdout
