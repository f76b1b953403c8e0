// A soldier's pending damage taken in through his armour, what hits break off, his death and
// the body he leaves: its collapse, revival by a comrade, turning into a monster, and the fall
// of one who died on a ladder.

#include <gtest/gtest.h>

#include "engine/world.h"
#include "game/battle/ladder.h"
#include "game/battle/monster.h"
#include "game/core/sistem.h"
#include "game/core/tap_layers.h"
#include "game/shelter/unique_buildings.h"
#include "game/soldiers/downed_soldier.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_states.h"
#include "game/test_room.h"

namespace holdout {
namespace {

namespace st = soldier_state;
constexpr double floor_y = 955;

struct Hurt {
    testing::TestRoom room;
    ob_sistem& s = room.w().create<ob_sistem>(0, 0);
    ob_Unit_A& u = room.w().create<ob_Unit_A>(1000, floor_y);

    Hurt() {
        u.sold_N = 3;
        room.frames(1);  // his stats are loaded
        u.rasch_or = 0;
        u.Cik_Ak = st::standby;
    }
    ob_Unit_D* body() { return room.w().first<ob_Unit_D>(); }
};

TEST(SoldierDamage, ArmourDecidesHowOftenAHitHurtsAndByHowMuch) {
    Hurt h;
    h.u.stats.BR = 30;
    h.u.stats.Ult_BR = 1;  // no bleeding here
    int hurt = 0;
    constexpr int hits = 2000;
    for (int i = 0; i < hits; ++i) {
        h.u.HP = 100;
        h.u.yron_sis = 10;
        h.room.frames(1);
        EXPECT_EQ(h.u.yron_sis, 0);
        if (h.u.HP < 100) {
            ++hurt;
            EXPECT_EQ(h.u.HP, 100 - 7);  // ceil(70 % of 10)
        }
    }
    // 30 + ceil(30 / 3) = 40: a draw below 100 above it hurts, six times in ten.
    EXPECT_NEAR(hurt / double(hits), 0.6, 0.05);
}

TEST(SoldierDamage, HitsStartBleedingThenInfectionUnlessTheClassKeepsThemOut) {
    Hurt h;
    int bled = 0, infected = 0;
    constexpr int hits = 2000;
    for (int i = 0; i < hits; ++i) {
        h.u.HP = 100;
        h.u.KT = h.u.ZD = 0;
        h.u.yron_sis = 10;
        h.room.frames(1);
        if (h.u.KT > 0) ++bled;
        if (h.u.ZD > 0) ++infected;
        EXPECT_TRUE(h.u.ZD == 0 || h.u.KT > 0) << "an infection only follows bleeding";
    }
    EXPECT_NEAR(bled / double(hits), 0.6, 0.05);
    EXPECT_NEAR(infected / double(hits), 0.36, 0.05);
    h.u.stats.Ult_BR = 1;
    h.u.KT = h.u.ZD = 0;
    for (int i = 0; i < 200; ++i) {
        h.u.yron_sis = 50;
        h.u.HP = 100;
        h.room.frames(1);
    }
    EXPECT_EQ(h.u.KT, 0);
    EXPECT_EQ(h.u.ZD, 0);
}

TEST(SoldierDamage, AHitBreaksOffWorkButNotTheBedStates) {
    const struct { double state, after, utro; } cases[] = {{110, st::arrived, 0}, {241, 241, 0}, {243, 243, 0}};
    for (const auto& c : cases) {
        Hurt h;
        h.u.Cik_Ak = c.state;
        h.u.rabota = 1;
        h.u.yron_sis = 1;
        h.u.otvlech_at = 1;
        h.room.frames(1);
        EXPECT_EQ(h.u.otvlech_at, 0) << c.state;
        EXPECT_EQ(h.u.utro, c.utro) << c.state;
        if (c.after == st::arrived) {
            EXPECT_EQ(h.u.rabota, 0);
        } else {
            EXPECT_NE(h.u.Cik_Ak, st::arrived) << c.state;  // the bed keeps him
        }
    }
}

TEST(SoldierDamage, DamageCollectedInTheCarWaitsUntilHeIsOut) {
    Hurt h;
    h.u.Cik_Ak = st::in_car;
    h.u.stats.BR = 0;
    h.u.yron_sis = 30;
    h.room.frames(5);
    EXPECT_EQ(h.u.yron_sis, 30);
    EXPECT_EQ(h.u.HP, 100);
    h.u.Cik_Ak = st::standby;
    h.room.frames(1);
    EXPECT_EQ(h.u.yron_sis, 0);
}

TEST(SoldierDamage, HeDiesTheStepAfterHisHealthIsGoneAndLeavesABody) {
    Hurt h;
    h.s.S[3].aktiv = 1;
    h.u.HP = 0;
    h.room.frames(1);
    ASSERT_NE(h.body(), nullptr);
    EXPECT_EQ(h.s.S[3].aktiv, 0);
    EXPECT_EQ(h.body()->sold_N, 3);
    EXPECT_TRUE(h.u.alive());  // removed in his next step
    h.room.frames(1);
    EXPECT_EQ(h.room.w().count<ob_osn_Un_pex>(), 0);
}

TEST(SoldierDamage, TheSelectedSoldiersDeathClosesHisScreensAtOnce) {
    Hurt h;
    h.room.w().create<ob_knop_2>(800, 450);
    h.room.w().create<ob_knop_1>(800, 450);
    h.u.Aktiv_Klik = 2;
    h.u.HP = 0;
    h.room.frames(1);
    EXPECT_FALSE(h.room.w().exists<ob_knop_2>());
    EXPECT_FALSE(h.room.w().exists<ob_knop_1>());
    EXPECT_EQ(h.u.Aktiv_Klik, 0);
}

TEST(SoldierDamage, DeathWhileSteppingOffALadderLeavesTheBodyAtTheExit) {
    Hurt h;
    h.u.Cik_Ak = st::step_off;
    h.u.y = floor_y - 30;
    h.u.xtto = 1010;
    h.u.ytto = floor_y;
    h.u.HP = -5;
    h.room.frames(1);
    ASSERT_NE(h.body(), nullptr);
    EXPECT_EQ(h.body()->x, 1010);
    EXPECT_EQ(h.body()->y, floor_y);
    EXPECT_EQ(h.body()->y_lesn, 0);
}

TEST(DownedSoldier, AComradeRevivesTheBodyOnlyAfterItsFirst90Frames) {
    Hurt h;
    h.u.HP = 0;
    h.room.frames(1);
    ob_Unit_D* d = h.body();
    ASSERT_NE(d, nullptr);
    // A comrade stands on the body from the start: only the touch of frame 91 counts.
    ob_Unit_A& comrade = h.room.w().create<ob_Unit_A>(d->x + 10, d->y);
    comrade.sold_N = 4;
    while (d->voskres_a == 0 && d->tm_voskres < 200) h.room.frames(1);
    EXPECT_EQ(d->tm_voskres, 91);
    h.room.frames(1);
    EXPECT_EQ(h.room.w().count<ob_Unit_D>(), 0u);
    ob_osn_Un_pex* risen = h.s.S[3].id_sold.get();
    ASSERT_NE(risen, nullptr);
    EXPECT_EQ(risen->ultra_delet, 1);
    EXPECT_EQ(h.s.S[3].aktiv, 1);
    EXPECT_EQ(risen->sold_N, 3);
    EXPECT_GE(risen->Cik_Ak, st::arrived);  // at his post, taking up his weapons
    EXPECT_EQ(risen->S3_RR, 0);             // his magazines reload first
}

TEST(DownedSoldier, AfterItsWindowTheBodyRisesAsAMonster) {
    Hurt h;
    h.u.HP = 0;
    h.room.frames(2);
    ob_Unit_D* d = h.body();
    ASSERT_NE(d, nullptr);
    h.room.frames(1800);
    EXPECT_EQ(d->ultra_delet, static_cast<double>(BodyFate::turning));
    h.room.frames(601);
    EXPECT_EQ(h.room.w().count<ob_Unit_D>(), 0u);
    ob_Vrag_A* m = h.room.w().first<obV_MA1>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->soldat_vstal, 1);
    EXPECT_EQ(m->AT_V, 10);
}

TEST(DownedSoldier, ARevivedSoldiersBodyTurnsAtOnceWithNoRevivalBar) {
    Hurt h;
    h.u.ultra_delet = 1;
    h.u.HP = 0;
    h.room.frames(2);
    ob_Unit_D* d = h.body();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->ultra_delet, static_cast<double>(BodyFate::turning));
    h.room.frames(700);  // at rest after its collapse, then 600 frames
    EXPECT_EQ(h.room.w().count<ob_Unit_D>(), 0u);
    EXPECT_NE(h.room.w().first<obV_MA1>(), nullptr);
}

TEST(DownedSoldier, ABodyFallingFromALadderLandsEvenAtSpeedAndThenFades) {
    Hurt h;
    // A landing point far below: the fall is fast by the time it gets there.
    h.room.w().create<ob_obm_verx>(1000, 1705);
    h.u.Cik_Ak = st::on_ladder;
    h.u.y = 700;
    h.u.HP = 0;
    h.room.frames(2);
    ob_Unit_D* d = h.body();
    ASSERT_NE(d, nullptr);
    int falling = 0;
    while (d->y_lesn != 0 && falling < 200) {
        h.room.frames(1);
        ++falling;
    }
    ASSERT_EQ(d->y_lesn, 0) << "the body fell through its landing";
    EXPECT_GT(d->spad_les, 20);
    EXPECT_NEAR(d->y, 1705, 60);
    EXPECT_EQ(d->ultra_delet, static_cast<double>(BodyFate::fading));
    h.room.frames(500);
    EXPECT_EQ(h.room.w().count<ob_Unit_D>(), 0u);
    EXPECT_EQ(h.room.w().first<ob_Vrag_A>(), nullptr);  // no monster rises from it
}

TEST(DownedSoldier, ABodyFallingInALadderShaftComesToRestOnTheFloorAtItsFoot) {
    // Two ladder cells one over the other: the lower from 705 down to the floor at 955, the
    // upper from 455 down to the floor between them at 705.
    const struct { double died_at, rests_on; } cases[] = {{800, floor_y}, {925, floor_y}, {720, floor_y}, {650, 705}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.died_at);
        Hurt h;
        h.room.w().create<ob_osn_lesn>(1000, 855);
        h.room.w().create<ob_osn_lesn>(1000, 605);
        h.u.Cik_Ak = st::on_ladder;
        h.u.y = c.died_at;
        h.u.HP = 0;
        h.room.frames(2);
        ob_Unit_D* d = h.body();
        ASSERT_NE(d, nullptr);
        for (int i = 0; i < 200 && d->y_lesn != 0; ++i) h.room.frames(1);
        ASSERT_EQ(d->y_lesn, 0) << "the body never landed";
        EXPECT_EQ(d->y, c.rests_on) << "not in mid-air where he let go";
        EXPECT_EQ(d->ultra_delet, static_cast<double>(BodyFate::fading));
    }
}

TEST(DownedSoldier, ABodyFallingWithNothingBelowLeavesTheScene) {
    Hurt h;
    h.u.Cik_Ak = st::on_ladder;
    h.u.HP = 0;
    h.room.frames(200);
    EXPECT_EQ(h.room.w().count<ob_Unit_D>(), 0u);
}

TEST(DownedSoldier, ARevivedSoldierWithoutASearchPointStopsAtTheWarehouse) {
    Hurt h;
    h.room.w().create<str_sklad>(1200, floor_y);
    h.u.HP = 0;
    h.room.frames(100);
    ob_Unit_D* d = h.body();
    ASSERT_NE(d, nullptr);
    h.room.w().create<ob_Unit_A>(d->x, d->y).sold_N = 4;
    h.room.frames(3);
    ob_osn_Un_pex* risen = h.s.S[3].id_sold.get();
    ASSERT_NE(risen, nullptr);
    EXPECT_GE(risen->poisk_sh, 11);  // on his way to the warehouse
    for (int f = 0; f < 600 && risen->poisk_sh != 0; ++f) h.room.frames(1);
    // Within 10 px of it the walk ends, and he takes up his weapons there: no walk to (0, 0).
    EXPECT_EQ(risen->poisk_sh, 0);
    EXPECT_NEAR(risen->x, 1200, 10);
    EXPECT_GE(risen->Cik_Ak, st::arrived);
    EXPECT_LE(risen->Cik_Ak, st::choose_gun);
}

}  // namespace
}  // namespace holdout
