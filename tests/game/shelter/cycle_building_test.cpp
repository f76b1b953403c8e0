// Cycle buildings: inputs taken at each cycle's start, units handed over as time passes,
// refunds when the worker leaves or the building goes.

#include "game/shelter/cycle_building.h"

#include <gtest/gtest.h>

#include "game/shelter/building_room.h"
#include "game/shelter/stove.h"
#include "game/shelter/workshops.h"

namespace holdout {
namespace {

using testing::BuildingRoom;

/// An order as the orders panel writes it: one item, `units` units over `frames` frames.
void order(ob_osn_str& b, int item, double units, double frames, double cost_1, double cost_2 = 0,
           double refund_each = 0) {
    b.ckl.items[item] = {units, units, refund_each};
    b.ckl.max_lstr = frames;
    b.ckl.ultra_tm = frames;
    b.cena_sis_1 = cost_1;
    b.cena_sis_2 = cost_2;
    b.nnauki = 1;
    b.start_cikl = 1;
}

/// A soldier's frame of work at a building he counts down.
void work(BuildingRoom& room, ob_osn_str& b, int frames) {
    for (int i = 0; i < frames; ++i) {
        b.max_lstr -= b.dop_spd * room.s->x_klass_speed;
        b.stop_proizv = 1;
        room.frames(1);
    }
}

TEST(Workbench, HandsUnitsOverAsTheWorkGoesOnAndRefundsWhenTheWorkerLeaves) {
    BuildingRoom room;
    str_verstak& bench = room.finished<str_verstak>();
    room.frames(1);
    room.s->rs_mt0 = 10;
    room.s->rs_xl0 = 4;
    order(bench, 1, 4, 400, 6, 2, 1.5);  // 4 details for 6 scrap and 2 rubbish
    work(room, bench, 1);
    EXPECT_EQ(room.s->rs_mt0, 4);
    EXPECT_EQ(room.s->rs_xl0, 2);
    EXPECT_EQ(bench.sozdaim, 1);
    work(room, bench, 200);  // half the cycle: two of four units are out
    EXPECT_EQ(room.s->rs_mt1, 1);
    work(room, bench, 40);
    EXPECT_EQ(room.s->rs_mt1, 2);

    // The worker walks off; a few frames later the cycle stops and the rest is refunded.
    room.frames(6);
    EXPECT_EQ(bench.nnauki, 0);
    EXPECT_EQ(room.s->rs_mt1, 2);
    EXPECT_EQ(room.s->rs_mt0, 4 + 3);  // ceil(1.5 x 2 units left)
    EXPECT_EQ(bench.time_left(), 0);
}

TEST(Workbench, RepeatsCyclesWhileInputsLastAndTheDetailsBonusDoublesItsSpeed) {
    BuildingRoom room;
    str_verstak& bench = room.finished<str_verstak>();
    room.frames(1);
    room.s->rs_mt0 = 4;
    room.s->proiz_lD = 100;
    order(bench, 1, 1, 60, 2);
    work(room, bench, 1);
    EXPECT_EQ(bench.dop_spd, 2);
    work(room, bench, 30);  // 60 frames at twice the speed: the one unit is out
    EXPECT_EQ(room.s->rs_mt1, 1);
    EXPECT_EQ(room.s->rs_mt0, 0);  // the second cycle took the last scrap
    work(room, bench, 30);
    EXPECT_EQ(room.s->rs_mt1, 2);
    EXPECT_EQ(bench.nnauki, 0);  // no scrap for a third
}

TEST(Greenhouse, StandsStillInTheDarkAndGivesSeedsBackWhenStopped) {
    BuildingRoom room;
    str_teplic& greenhouse = room.finished<str_teplic>();
    room.frames(1);
    room.s->rs_sm0 = 5;
    order(greenhouse, 2, 1, 100, 3);  // medications
    room.frames(10);
    EXPECT_EQ(room.s->rs_sm0, 2);
    room.light->svet_a = 40;
    const double left = greenhouse.max_lstr;
    room.frames(20);
    EXPECT_EQ(greenhouse.max_lstr, left);
    room.light->svet_a = 0;
    greenhouse.maps_exit = 1;  // a soldier opens its panel
    room.frames(1);
    EXPECT_EQ(room.s->rs_sm0, 5);
    EXPECT_EQ(room.s->rs_mk0, 0);
    EXPECT_EQ(greenhouse.nnauki, 0);
}

TEST(Kitchen, IsDemolishedWithItsCycleRefundedAndAShortInputStartsNothing) {
    BuildingRoom room;
    str_kyhnia& kitchen = room.finished<str_kyhnia>();
    room.frames(1);
    room.s->rs_ed0 = 1;
    order(kitchen, 1, 1, 100, 2);
    work(room, kitchen, 3);
    EXPECT_EQ(kitchen.nnauki, 0);
    EXPECT_EQ(room.s->rs_ed0, 1);

    room.s->rs_ed0 = 2;
    order(kitchen, 1, 1, 100, 2);
    work(room, kitchen, 3);
    EXPECT_EQ(room.s->rs_ed0, 0);
    kitchen.Destroi_bilding = 2;
    room.frames(1);
    EXPECT_EQ(room.s->rs_ed0, 2);
    EXPECT_EQ(room.w().count<str_kyhnia>(), 0);
}

TEST(Bed, HandsOverNinetyNinePointsOverTheSleepPeriod) {
    EXPECT_EQ(str_krovat::sleep_frames(0), 6000);
    EXPECT_EQ(str_krovat::sleep_frames(10), 4500);
    BuildingRoom room;
    str_krovat& bed = room.finished<str_krovat>();
    room.frames(1);
    // What the sleeper sets as he lies down; he takes the points as they come.
    bed.nnauki = 1;
    bed.items[1] = {100, 100, 0};
    bed.max_lstr = bed.ultra_tm = 4500;
    double taken = 0;
    for (int i = 0; i < 4600; ++i) {
        room.frames(1);
        taken += bed.slip_tm_kntr;
        bed.slip_tm_kntr = 0;
    }
    EXPECT_EQ(taken, 99);
    EXPECT_EQ(bed.nnauki, 0);
}

TEST(Stove, BurnsUpToItsHeatHoldsAndBurnsAgainBelowTheThermostat) {
    BuildingRoom room;
    room.w().destroy_all<ob_sis_boi>();  // the shelter's temperature is set by hand here
    str_pechk& stove = room.finished<str_pechk>();
    room.frames(1);
    stove.max_lstr = 20 * 1800;
    stove.nnauki = 1;
    bool held = false, burnt_again = false;
    for (int i = 0; i < 8000; ++i) {
        const double before = stove.rs_tmp;
        room.s->rs_tmp = before;
        room.frames(1);
        if (!held && stove.akt_otop == Thermostat::holding) {
            held = true;
            EXPECT_NEAR(stove.rs_tmp, 10, 0.01);
            EXPECT_NEAR(i / 30.0, 111, 1.5);  // 0.003 a step net, from 0 to 10
        }
        if (held && stove.akt_otop == Thermostat::burning) {
            burnt_again = true;
            EXPECT_LT(before, 8);
            EXPECT_GT(before, 7.99);
            break;
        }
    }
    EXPECT_TRUE(held);
    EXPECT_TRUE(burnt_again);
    // A shelter at 24 °C or warmer holds it at once.
    str_pechk& warm = room.finished<str_pechk>(900);
    room.frames(1);
    warm.max_lstr = 1000;
    warm.nnauki = 1;
    room.s->rs_tmp = 24;
    room.frames(2);
    EXPECT_EQ(warm.akt_otop, Thermostat::holding);
}

}  // namespace
}  // namespace holdout
