// Wounds, effects and rage, as the monster takes them in its own frame.

#include <gtest/gtest.h>

#include "game/battle/battle_room.h"
#include "game/battle/monster.h"
#include "game/battle/monster_ragdoll.h"
#include "game/battle/wave_generator.h"
#include "game/soldiers/unit.h"
#include "game/weapons/explosion_wave.h"

namespace holdout {
namespace {

using testing::BattleRoom;

constexpr double floor_y = 975;

// The target stands at x 4000 and monsters start at x 500, which leaves 3500 px to walk, so none
// reaches it during the short tests.
struct Arena : BattleRoom {
    // Someone far down the floor, so monsters walk instead of standing about.
    Arena() { w().create<ob_osn_Unit>(4000, floor_y).box = engine::Rect{-15, -90, 15, 0}; }

    // Returns a monster that has already lived three frames. Monsters made earlier in the same
    // arena live through those frames too, so their fields may have moved on by the time a second
    // one is returned.
    ob_Vrag_A& monster(double health = 100, double special = 0) {
        ob_Vrag_A& m = make_monster(w(), 500, floor_y, 1, false);
        m.pm_tip_un = 1;
        m.mytant = 1;
        m.HP_V = health;
        m.AT_V = 5;
        m.SK_V = 2;
        m.DZomb = special;
        frames(1);            // set up
        m.tm_agress = 10000;  // no rage unless a test asks for one
        frames(2);            // it finds the target and sets off
        return m;
    }
};

TEST(MonsterEffects, WithoutChargeTheElectricBlockLeavesThePaceAlone) {
    Arena r;
    ob_Vrag_A& m = r.monster();
    m.ElekOT = 0;
    m.sk_sis = 0.1;
    r.frames(1);
    EXPECT_EQ(m.ElekOT, 0);
    EXPECT_GE(m.sk_sis, 0.1) << "no charge, no slowing and no speed-up";
    EXPECT_LT(m.sk_sis, 0.25) << "the electric floor of 0.25 applies only while charged";
    // A charge that drains away stops at 0.
    m.ElekOT = 0.001;
    // The remainder of 0.001 has to end at exactly 0 and not swing below it.
    r.frames(3);
    EXPECT_EQ(m.ElekOT, 0);
}

TEST(MonsterEffects, ABigChargeShocksThenTheMonsterRecovers) {
    Arena r;
    ob_Vrag_A& m = r.monster(1e6);  // tough enough to live through the shock and be watched
    m.ElekOT = 100000;
    // The stages are read one frame at a time, because shock and recover_start each show for a
    // single frame here.
    r.frames(1);
    EXPECT_EQ(m.action(), MonsterAction::shock);
    EXPECT_DOUBLE_EQ(m.HP_V, 1e6 - 25000) << "a quarter of the charge as damage";
    r.frames(1);
    EXPECT_EQ(m.action(), MonsterAction::recover_start) << "the shock's jerk lasts one frame";
    r.frames(1);
    EXPECT_EQ(m.action(), MonsterAction::recover);
}

TEST(MonsterEffects, KnockbackStaggersOnlyADecidingOrWalkingMonsterAndIsNotKept) {
    Arena r;
    ob_Vrag_A& walker = r.monster();
    ASSERT_LT(walker.sprt_fiz, 1);
    walker.sk_sis = 0.8;
    walker.OTdcha = 8;  // with resistance 0.15 a knockback of 8 always staggers
    r.frames(1);
    int wounds = 0;
    // An entry of 1 in rana.v is a wounded part, and one stagger leaves exactly one.
    for (double w : walker.rana.v) wounds += w == 1;
    EXPECT_EQ(wounds, 1);
    EXPECT_LT(walker.sk_sis, 0.8);

    ob_Vrag_A& striker = r.monster();
    striker.set_action(MonsterAction::strike);
    striker.sk_sis = 0.8;
    // 500 is far above the 8 that staggers the walker, yet a striking monster takes no wound. The
    // knockback is cleared at once, so it cannot stagger the monster later, when the strike is
    // over.
    striker.OTdcha = 500;
    r.frames(1);
    for (double w : striker.rana.v) EXPECT_EQ(w, 0);
    EXPECT_EQ(striker.OTdcha, 0);
    EXPECT_EQ(striker.Pls_Otdach, 0);

    // The second argument sets DZomb to 1. For such a monster the throw and the electric charge
    // are wiped in the same frame as the knockback.
    ob_Vrag_A& special = r.monster(100, 1);
    special.OTdcha = 500;
    special.otletai_A = 6;
    special.ElekOT = 50;
    r.frames(1);
    for (double w : special.rana.v) EXPECT_EQ(w, 0) << "the special monster is never staggered";
    EXPECT_EQ(special.otletai_A, 0);
    EXPECT_EQ(special.ElekOT, 0);
}

TEST(MonsterEffects, FlyBackMovesByTheFullThrowThenIsCappedEightRightFiveLeft) {
    Arena r;
    ob_Vrag_A& right = r.monster(1e6);
    const double x0 = right.x;
    // The cap comes after the move: the first frame shifts the monster by the whole 20 and leaves
    // 8 for the next one.
    right.otletai_A = 20;
    right.max_sk = 0;  // stands: only the throw moves it
    r.frames(1);
    EXPECT_DOUBLE_EQ(right.x, x0 + 20);
    EXPECT_EQ(right.otletai_A, 8);
    ob_Vrag_A& left = r.monster(1e6);
    left.otletai_B = 20;
    r.frames(1);
    EXPECT_EQ(left.otletai_B, 5);
}

TEST(MonsterEffects, AcidDamageGrowsEveryFrameAndNeverWearsOff) {
    Arena r;
    ob_Vrag_A& m = r.monster(1e6);
    m.Kislot = 10;
    const double sk0 = m.sk;
    r.frames(300);
    // Frame n takes 10 * n / 5000 of health, and the frame numbers 1 to 300 add up to 45150, so
    // the total is 90.3.
    EXPECT_NEAR(1e6 - m.HP_V, 10 * 300 * 301 / 10000.0, 1e-6);
    // The speed gains 30 over 300 frames, or 0.1 a frame on average.
    EXPECT_NEAR(m.sk, sk0 + 30, 1e-9);
    EXPECT_EQ(m.Kislot, 10);
    int wounds = 0;
    for (double w : m.rana.v) wounds += w == 1;
    EXPECT_GE(wounds, 1) << "acid leaves burn marks";
}

TEST(MonsterEffects, ARageDoublesTheSpeedAndEndsByTakingItBack) {
    Arena r;
    ob_Vrag_A& m = r.monster(1e6);
    // Taken after set-up and before the rage, since the rage adds to these values and has to take
    // the same amount off again.
    const double sk0 = m.sk, pace0 = m.koff_hp, anim0 = m.x_VTM;
    // A pause of 0 lets the rage start on the next frame, which also draws the next pause into
    // tm_agress.
    m.tm_agress = 0;
    r.frames(1);
    EXPECT_EQ(m.aktiv_AGR, 1);
    EXPECT_EQ(m.sk, sk0 + 100);
    EXPECT_EQ(m.koff_hp, pace0 + 0.5);
    EXPECT_EQ(m.x_VTM, anim0 + 0.5);
    EXPECT_GE(m.tm_agress, 30);
    // tm_agressB is the time the rage has left, so at 1 it is over within the two frames that
    // follow.
    m.tm_agressB = 1;
    r.frames(2);
    EXPECT_EQ(m.aktiv_AGR, 0);
    EXPECT_EQ(m.sk, sk0);
}

TEST(MonsterEffects, PastTheHundredthWaveThePauseBetweenRagesShrinksToThirtyToThreeHundredFrames) {
    Arena r;
    ob_osn_Gener& g = r.w().create<ob_osn_Gener>(0, 0);  // no spawner: it only counts the waves
    ob_Vrag_A& m = r.monster(1e6);
    double shortest = 1e9, longest = 0;
    for (double wave : {50.0, 130.0}) {
        g.N_volna = wave;
        // Reset for each wave, so that after the loop both hold only the draws made at wave 130.
        shortest = 1e9;
        longest = 0;
        for (int i = 0; i < 60; ++i) {
            // With both timers at 0 each frame draws a new pause, which gives 60 samples for a
            // wave.
            m.tm_agress = 0;
            m.tm_agressB = 0;
            r.frames(1);
            shortest = std::min(shortest, m.tm_agress);
            longest = std::max(longest, m.tm_agress);
        }
        if (wave == 50) {
            EXPECT_GE(shortest, 300) << "before wave 100 the pause is at least 300";
        }
    }
    EXPECT_GE(shortest, 30);
    EXPECT_LE(longest, 300);
    EXPECT_LT(shortest, 200) << "at wave 130 the pause is drawn between 30 and 300";
}

TEST(MonsterEffects, AMonsterWithADelayedDischargeCannotDieForThirtyFramesThenBursts) {
    Arena r;
    ob_Vrag_A& m = r.monster(50);
    // Made at the same x 500 that m has only just left, so it stands within reach of the burst,
    // and its health lets it outlive the wave.
    ob_Vrag_A& neighbour = r.monster(1e6);
    const engine::Handle<ob_Vrag_A> held(m);
    m.Elekt_Del = 200;
    // Health this far below 0 would otherwise mean death on the next frame; the charge in
    // Elekt_Del holds it off.
    m.HP_V = -500;
    r.frames(30);
    EXPECT_TRUE(m.alive());
    EXPECT_EQ(m.Aktiv_D, 0);
    r.frames(1);
    EXPECT_EQ(m.Elekt_Del, 0);
    EXPECT_GT(neighbour.ElekOT, 0) << "the burst's wave charges its neighbours";
    // From here only the handle is asked, because m may no longer be there to read.
    r.frames(2);
    EXPECT_EQ(held.get(), nullptr) << "it dies on the frame after its own wave";
    EXPECT_TRUE(r.w().exists<ob_Vrag_D>());
}

}  // namespace
}  // namespace holdout
