// The garage: when its menu opens and which cards it lays out, a bought job run down by the
// workers, and the finished upgrade reaching the vehicle record and the car.

#include "game/machines/garage.h"

#include <gtest/gtest.h>

#include <set>

#include "game/machines/battle_car.h"
#include "game/machines/machine_room.h"

namespace holdout {
namespace {

using testing::floor_y;

// The base room is constructed first, so the world and its global state exist before the left half
// and the worker are created in it. The left half starts without Aktiv_A set here, and each test
// raises it to 1 itself.
struct Garage : testing::MachineRoom {
    str_Avto_L& left = w().create<str_Avto_L>(1000, floor_y);
    ob_Unit_A& worker = soldier(1000);

    // The right half is left out of the fixture so that a test can also look at a garage with one
    // half standing.
    str_Avto_R& build_right() {
        str_Avto_R& r = w().create<str_Avto_R>(1200, floor_y);
        r.Aktiv_A = 1;
        return r;
    }
    // A set drops order and duplicates, so a test compares only which codes are on the table.
    std::set<double> cards() {
        std::set<double> codes;
        for (const ob_k_garage& c : w().each<ob_k_garage>()) codes.insert(c.knop_kntr);
        return codes;
    }
};

TEST(Garage, TheMenuNeedsBothHalvesBuiltAndIdle) {
    Garage g;
    g.left.Aktiv_A = 1;
    g.frames(1);
    EXPECT_FALSE(open_garage_menu(g.w(), g.worker));  // only one half stands
    str_Avto_R& right = g.build_right();
    right.Aktiv_A = 0;
    EXPECT_FALSE(open_garage_menu(g.w(), g.worker));  // the other is still a site
    right.Aktiv_A = 1;
    // Starting a job fills nnauki, which marks the left half as occupied. Putting it back to 0
    // below is enough to make the garage idle again.
    g.left.start_job(*garage_job(71));
    EXPECT_FALSE(open_garage_menu(g.w(), g.worker));  // one job at a time
    g.left.nnauki = 0;
    // Raised just before the call that succeeds, so the 0 read afterwards shows that opening the
    // menu takes him off work.
    g.worker.rabota = 1;
    EXPECT_TRUE(open_garage_menu(g.w(), g.worker));
    EXPECT_EQ(g.worker.rabota, 0);
    EXPECT_EQ(g.worker.Cik_Ak, soldier_state::arrived);
}

TEST(Garage, TheMenuOffersEachUpgradesNextLevelAndTheGunRowByResearch) {
    Garage g;
    g.left.Aktiv_A = 1;
    g.build_right();
    // A card's code is 71 + 2 x (index - 1) + the level reached. Index 2 at level 1 gives 74,
    // indexes 3 and 4 at level 0 give 75 and 77, and index 1 at level 2 has no card left.
    g.s.apg_A[1] = 2;  // engine done
    g.s.apg_A[2] = 1;
    ASSERT_TRUE(open_garage_menu(g.w(), g.worker));
    EXPECT_EQ(g.cards(), (std::set<double>{74, 75, 77, garage_gun_hint}));
    // Cards of the earlier menu would mix into the next reading, so they are cleared before each
    // reopening.
    g.w().destroy_all<ob_k_garage>();

    g.s.zsr_pltr = 1;
    ASSERT_TRUE(open_garage_menu(g.w(), g.worker));
    EXPECT_TRUE(g.cards().contains(80));
    g.w().destroy_all<ob_k_garage>();

    g.s.apg_A[5] = 1;
    ASSERT_TRUE(open_garage_menu(g.w(), g.worker));
    for (double code : {81.0, 82.0, 83.0, 84.0}) EXPECT_TRUE(g.cards().contains(code));
    g.w().destroy_all<ob_k_garage>();

    g.s.apg_A[5] = 3;  // a gun B is fitted: no second row
    ASSERT_TRUE(open_garage_menu(g.w(), g.worker));
    EXPECT_FALSE(g.cards().contains(83));
    EXPECT_FALSE(g.cards().contains(garage_gun_hint));
}

TEST(Garage, ABoughtCardPaysItsDetailsAndStartsTheJob) {
    Garage g;
    g.left.Aktiv_A = 1;
    g.build_right();
    // Enough for card 77, which takes 5 of each and leaves 7 and 5, but short of the 25 that card
    // 73 asks.
    g.s.rs_mt1 = 12;
    g.s.rs_mt2 = 10;
    ASSERT_TRUE(open_garage_menu(g.w(), g.worker));
    g.frames(15);  // the cards slide in
    ob_k_garage* frame_card = nullptr;
    for (ob_k_garage& c : g.w().each<ob_k_garage>())
        if (c.knop_kntr == 73) frame_card = &c;
    ASSERT_NE(frame_card, nullptr);
    // Setting Aktiv_Klik stands in for a tap, and the card acts on it during the next frame. A
    // refused purchase must leave both the job and the stock untouched, with the menu still open
    // for the second try.
    frame_card->Aktiv_Klik = 1;  // 25 details: too dear
    g.frames(1);
    EXPECT_EQ(g.left.nnauki, 0);
    EXPECT_EQ(g.s.rs_mt1, 12);
    ob_k_garage* turbine = nullptr;
    for (ob_k_garage& c : g.w().each<ob_k_garage>())
        if (c.knop_kntr == 77) turbine = &c;
    ASSERT_NE(turbine, nullptr);
    turbine->Aktiv_Klik = 1;
    g.frames(1);
    EXPECT_EQ(g.left.nnauki, 77);
    EXPECT_EQ(g.s.rs_mt1, 7);
    EXPECT_EQ(g.s.rs_mt2, 5);
    g.frames(15);
    EXPECT_FALSE(g.w().exists<ob_k_garage>());
}

TEST(Garage, TheBuyerSaysHeWillBuildItHalfTheTimeAndStartsOnEveryJob) {
    Garage g;
    g.left.Aktiv_A = 1;
    g.build_right();
    int heard = 0, silent = 0;
    // Fourteen purchases leave room for both outcomes: at even odds, all of them going the same
    // way would happen about once in 8192 runs.
    for (double code : {71.0, 73.0, 75.0, 77.0, 72.0, 74.0, 76.0, 78.0, 71.0, 73.0, 75.0, 77.0, 80.0, 81.0}) {
        SCOPED_TRACE(code);
        g.s.rs_mt1 = g.s.rs_mt2 = 1000;
        g.left.nnauki = g.left.max_lstr = g.left.vrem_b = 0;
        for (int i = 1; i <= 5; ++i) g.s.apg_A[i] = 0;
        g.s.zsr_pltr = 1;
        if (code >= 81) g.s.apg_A[5] = 1;
        // The card formula run backwards, so that the wanted code is the next one offered. For 76
        // the difference is 5: 5 / 2 + 1 gives index 3 and 5 % 2 gives level 1.
        if (code >= 71 && code <= 78) g.s.apg_A[static_cast<int>(code - 71) / 2 + 1] = static_cast<int>(code - 71) % 2;
        // The previous round left him working, so he is put back to standing before he opens the
        // menu again.
        g.worker.Cik_Ak = soldier_state::arrived;
        g.worker.rabota = 1;
        ASSERT_TRUE(open_garage_menu(g.w(), g.worker));
        g.frames(15);
        ob_k_garage* card = nullptr;
        for (ob_k_garage& c : g.w().each<ob_k_garage>())
            if (c.knop_kntr == code && c.Aktiv_D == 0) card = &c;
        ASSERT_NE(card, nullptr);
        card->soldier = &g.worker;
        card->Aktiv_Klik = 1;
        // Cleared right before the purchase frame, so a value found afterwards was set in that
        // frame.
        g.s.Klass_3 = 0;
        g.frames(1);
        ASSERT_EQ(g.left.nnauki, code);
        ASSERT_GT(g.worker.dop_golos, 0);  // his own voice set, not the first
        const double voice = 155 + 1000 * g.worker.dop_golos;
        EXPECT_TRUE(g.s.Klass_3 == 0 || g.s.Klass_3 == voice) << g.s.Klass_3;
        (g.s.Klass_3 == voice ? heard : silent) += 1;
        // Opening the menu took him off work, so the 1 here comes from the purchase.
        EXPECT_EQ(g.worker.rabota, 1);
        // The clock is split into blocks of 1800 frames and a remainder. Only their sum can be
        // compared, since the remainder may rise when a block is used up.
        const double left = g.left.vrem_b * 1800 + g.left.max_lstr;
        g.frames(60);  // he takes up his tools and works the job down
        EXPECT_LT(g.left.vrem_b * 1800 + g.left.max_lstr, left);
        g.frames(20);  // the cards are gone
    }
    EXPECT_GT(heard, 0);
    EXPECT_GT(silent, 0);
}

TEST(Garage, TwoWorkersFinishAJobInHalfItsTimeAndTheCarReloadsAtHome) {
    Garage g;
    g.left.Aktiv_A = 1;
    g.build_right();
    ob_Car_Osn& car = g.w().create<ob_Car_Osn>(2500, floor_y - 5);
    g.frames(1);
    EXPECT_EQ(car.car.skor_car, 60);
    g.left.start_job(*garage_job(78));  // turbine II, 3600 frames
    g.frames(1);
    EXPECT_EQ(g.left.vrem_b, 1);
    EXPECT_EQ(g.left.max_lstr, 1800);
    // Out on a long way home when the job ends.
    car.x_str = car.x - 1e6;
    car.cicl_car = num(CarSortie::returning_left);
    int frames = 0;
    // The limit lies above the 3600 frames of a single worker, so a stuck job ends in a failed
    // check and not in an endless loop.
    while (g.left.busy() && frames < 4000) {
        // Each call is one worker's frame of labour, so two calls a frame bring 3600 down to about
        // 1800.
        ASSERT_TRUE(work_at_garage(g.w()));
        ASSERT_TRUE(work_at_garage(g.w()));
        g.frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 1800, 2);
    EXPECT_EQ(g.s.apg_A[4], 2);
    EXPECT_FALSE(work_at_garage(g.w()));  // nothing left to work on
    // The finished job only marks the car for reloading. The new speed waits until the car is home
    // and a frame has run.
    EXPECT_EQ(car.load_car, 1);
    EXPECT_EQ(car.car.skor_car, 60);  // not while out
    car.cicl_car = num(CarSortie::home);
    g.frames(1);
    EXPECT_EQ(car.car.skor_car, 120);
}

}  // namespace
}  // namespace holdout
