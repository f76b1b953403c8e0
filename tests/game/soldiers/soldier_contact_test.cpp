// A soldier among monsters: the weapon his readiness takes up, and what touching monsters do
// to him as he walks or climbs.

#include <gtest/gtest.h>

#include "engine/world.h"
#include "game/battle/monster.h"
#include "game/core/sistem.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_states.h"
#include "game/test_room.h"

namespace holdout {
namespace {

namespace st = soldier_state;
constexpr double floor_y = 955;

// The room owns the soldier and u only refers to him, so room must stay declared before u: members
// are built in declaration order. He stands at x 1000, and the monster positions in the tests are
// read against that.
struct Fight {
    testing::TestRoom room;
    ob_Unit_A& u;

    Fight() : u(room.w().create<ob_Unit_A>(1000, floor_y)) {
        room.w().create<ob_sistem>(0, 0);
        u.rasch_or = 0;  // the reaches are set here, not loaded from weapon records
        u.S1_DA = 40;    // melee within 60 each way
        // A monster at 1400 is 400 away and within this reach; one at 1700 is 700 away and beyond
        // it.
        u.S2_DA = 600;
    }
    // The strike defaults to 0, so only a test that measures damage has to give one.
    ob_Vrag_A& monster(double x, double at = 0) {
        ob_Vrag_A& m = make_monster(room.w(), x, floor_y, 1, false);
        m.AT_V = at;
        return m;
    }
    /// Ready at his post, his pose settled.
    void ready(double facing) {
        // Facing is set on both the soldier and his body so that the two agree before the step
        // runs.
        u.Cik_Ak = st::ready;
        u.razv = facing;
        u.body.razv = facing;
        u.body.Akt_Anim = 0;
    }
};

TEST(SoldierContact, ReadinessTakesTheWeaponThatReachesAMonsterOnHisLine) {
    struct Case {
        const char* what;
        double monster_x, facing, S2_RR, S3_kl_3, S3_RR;
        double state, held, facing_after;
    };
    // The third and fifth rows differ only in S3_kl_3, which alone moves the choice from pistol to
    // rifle at 400 px.
    const Case cases[] = {
        {"melee ahead", 1050, 1, 5, 0, 10, st::melee, 1, 1},
        {"melee behind: he turns", 950, 1, 5, 0, 10, st::melee, 1, -1},
        {"pistol: the rifle is not for close quarters", 1400, 1, 5, 0, 10, st::secondary_fire, 2, 1},
        {"pistol behind", 600, 1, 5, 0, 10, st::secondary_fire, 2, -1},
        {"rifle: it fights close", 1400, 1, 5, 1, 10, st::main_fire, 3, 1},
        {"pistol: the rifle is empty", 1400, -1, 5, 1, 0, st::secondary_fire, 2, 1},
        {"rifle: the pistol is empty", 1400, 1, 0, 0, 10, st::main_fire, 3, 1},
        {"rifle: nothing within the pistol's reach", 1700, 1, 5, 0, 10, st::main_fire, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fight f;
        f.monster(c.monster_x);
        f.u.S2_RR = c.S2_RR;
        f.u.S3_kl_3 = c.S3_kl_3;
        f.u.S3_RR = c.S3_RR;
        f.ready(c.facing);
        f.room.frames(1);
        // Choosing a gun can take a step of its own, so a second frame runs only if the first
        // ended there.
        if (f.u.Cik_Ak == st::choose_gun) f.room.frames(1);
        // The weapon's loop moves on within the step that enters it.
        if (c.state == st::main_fire) {
            EXPECT_TRUE(st::with_main(f.u.Cik_Ak)) << f.u.Cik_Ak;
        } else if (c.state == st::secondary_fire) {
            EXPECT_TRUE(st::with_secondary(f.u.Cik_Ak)) << f.u.Cik_Ak;
        } else {
            EXPECT_GE(f.u.Cik_Ak, st::melee);
            EXPECT_LE(f.u.Cik_Ak, 47);
        }
        EXPECT_EQ(f.u.ak_org, c.held);
        EXPECT_EQ(f.u.razv, c.facing_after);
    }
}

TEST(SoldierContact, MonstersBrakeAWalkerAndSometimesStopHimToFight) {
    Fight f;
    f.monster(1300);
    f.u.Cik_Ak = st::walk;
    // The goal lies 1710 px past where he is held, so he cannot leave the walk by reaching it.
    f.u.xto = 3000;
    f.u.yto = floor_y;
    f.u.ftgo_x = 3000;
    f.u.ftgo_y = floor_y;
    f.u.sk_sis = 1;
    f.u.x = 1290;
    f.room.frames(1);
    EXPECT_NEAR(f.u.sk_sis, 0.89, 1e-9) << "the ramp holds at full pace, then the brake";
    int frames = 1;
    // The stop may come on any frame, so the loop waits for it, with 400 frames as the limit that
    // turns a missing stop into a failure.
    while (f.u.aktiv_dopgo == 0 && frames < 400) {
        f.u.x = 1290;  // keep him in the monster's way
        if (f.u.Cik_Ak != st::walk) break;
        f.room.frames(1);
        ++frames;
    }
    EXPECT_EQ(f.u.aktiv_dopgo, 1) << "he never stopped to fight";
    EXPECT_GE(f.u.Cik_Ak, st::arrived);
    EXPECT_LE(f.u.Cik_Ak, 50) << "a fight on the way keeps the route pending";
}

TEST(SoldierContact, EachMonsterTouchingAClimberAddsAFifthOfItsStrike) {
    Fight f;
    f.monster(1000, 12);
    f.monster(1010, 12);
    f.u.Cik_Ak = st::on_ladder;
    f.u.lesnic = 2;
    // Smaller y is higher: he hangs 30 px above the floor with 220 still to climb, so he is at
    // neither end.
    f.u.y = floor_y - 30;
    f.u.ftgo_y = floor_y - 250;
    f.room.frames(1);
    // A fifth of 12 is 2.4; each monster's share rounded up to 3 gives 6, while rounding the sum
    // of 4.8 would give 5.
    EXPECT_EQ(f.u.yron_sis, 6);
    // Standing at his post, touching monsters do nothing here.
    f.u.yron_sis = 0;
    f.u.y = floor_y;
    f.u.Cik_Ak = st::main_fire;
    f.room.frames(1);
    EXPECT_EQ(f.u.yron_sis, 0);
}

}  // namespace
}  // namespace holdout
