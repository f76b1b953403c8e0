// Explosion waves, the hand grenade and the particle bursts' budget.

#include <gtest/gtest.h>

#include "engine/world.h"
#include "game/battle/monster.h"
#include "game/core/particle_manager.h"
#include "game/core/sistem.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_states.h"
#include "game/test_room.h"
#include "game/weapons/explosion_wave.h"
#include "game/weapons/grenade.h"
#include "game/weapons/particle_bursts.h"

namespace holdout {
namespace {

// Monsters and soldiers are placed on this line; the waves made directly by these tests are
// centred 50 px above it, at y 905.
constexpr double floor_y = 955;

// `room` has to stay declared before `s`: members are built in that order, and `s` is created in
// the room's world.
struct Blast {
    testing::TestRoom room;
    ob_sistem& s = room.w().create<ob_sistem>(0, 0);

    // The default health outlasts the waves of 400 and 1000 damage used here, so damage can be
    // read as a plain difference.
    ob_Vrag_A& monster(double x, double hp = 10000) {
        ob_Vrag_A& m = make_monster(room.w(), x, floor_y, 1, false);
        m.HP_V = hp;
        m.SK_V = 0;
        return m;
    }
};

TEST(ExplosionWave, HitsEveryMonsterInItOnceAndIsGoneAtTheEndOfThatFrame) {
    Blast b;
    std::vector<ob_Vrag_A*> in;
    // The outermost two stand 100 px from the centre, still within the radius of 120; the one at
    // 1400 is well outside.
    for (double dx : {-100.0, -50.0, 0.0, 50.0, 100.0}) in.push_back(&b.monster(1000 + dx));
    ob_Vrag_A& far = b.monster(1400);
    b.room.frames(1);  // the monsters set themselves up
    const double before = in[0]->HP_V;
    make_wave(b.room.w(), 1000, floor_y - 50, 120, WaveLoad{.AT = 400, .OTdcha = 40});
    b.room.frames(1);
    // Each of the five loses the whole 400: the damage is neither shared out among them nor
    // weakened towards the rim.
    for (ob_Vrag_A* m : in) EXPECT_EQ(m->HP_V, before - 400);
    EXPECT_EQ(far.HP_V, before);
    EXPECT_EQ(b.room.w().count<vzriv_Volna_r150>(), 0u);
    b.room.frames(3);
    for (ob_Vrag_A* m : in) EXPECT_EQ(m->HP_V, before - 400) << "a wave hits a monster once";
}

TEST(ExplosionWave, AnUntouchedWaveWaitsFiveFramesForAMonsterToWalkIn) {
    Blast b;
    make_wave(b.room.w(), 1000, floor_y - 50, 120, WaveLoad{.AT = 100});
    // Four frames leave the wave only its fifth and last, so the monster arrives for the final
    // frame in which it can still be hit.
    b.room.frames(4);
    ASSERT_EQ(b.room.w().count<vzriv_Volna_r150>(), 1u);
    ob_Vrag_A& m = b.monster(1000);
    b.room.frames(1);
    EXPECT_LT(m.HP_V, 10000);
    EXPECT_EQ(b.room.w().count<vzriv_Volna_r150>(), 0u);
    // and one nobody enters is gone after its fifth end of frame
    make_wave(b.room.w(), 3000, floor_y - 50, 60, WaveLoad{.AT = 100});
    b.room.frames(4);
    EXPECT_EQ(b.room.w().count<vzriv_Volna_r150>(), 1u);
    b.room.frames(1);
    EXPECT_EQ(b.room.w().count<vzriv_Volna_r150>(), 0u);
}

TEST(ExplosionWave, AnAcidWaveDosesWithoutHurtingAndAKnockAwayWavePushesOutward) {
    Blast b;
    ob_Vrag_A& left = b.monster(950);
    ob_Vrag_A& right = b.monster(1050);
    b.room.frames(1);
    const double hp = left.HP_V;
    // AT is left out, so the load carries acid alone and health must not move.
    make_wave(b.room.w(), 1000, floor_y - 50, 120, WaveLoad{.Kislot = 80});
    b.room.frames(1);
    EXPECT_EQ(left.HP_V, hp);
    EXPECT_EQ(left.Kislot, 80);
    EXPECT_EQ(right.Kislot, 80);
    make_wave(b.room.w(), 1000, floor_y - 50, 300, WaveLoad{.AT = 1000, .Akt_Otd = 1});
    // Read beforehand so that only what this wave adds is judged. The wave sits between the two:
    // the push to the left goes into otletai_B, the push to the right into otletai_A.
    const double push_b = left.otletai_B, push_a = right.otletai_A;
    b.room.frames(1);
    EXPECT_GT(left.otletai_B, push_b);
    EXPECT_GT(right.otletai_A, push_a);
}

TEST(ExplosionWave, AMonsterAtZeroHealthOrBelowTakesTheFullKnockAwayPush) {
    // At 0 it is still alive and the push would divide by its health; below 0 it dies in
    // this frame and its body flies off with the full push.
    for (const double health : {0.0, -20.0}) {
        Blast b;
        ob_Vrag_A& m = b.monster(1050);
        b.room.frames(1);
        // Set after the set-up frame, so that the wave meets exactly this health.
        m.HP_V = health;
        const double before = m.otletai_A;
        make_wave(b.room.w(), 1000, floor_y - 50, 120, WaveLoad{.AT = 100, .Akt_Otd = 1});
        b.room.frames(1);
        // The full push is 5. The damage is still subtracted, so 0 becomes -100 and -20 becomes
        // -120.
        EXPECT_EQ(m.otletai_A, before + 5) << "health " << health;
        EXPECT_EQ(m.HP_V, health - 100);
    }
}

TEST(ExplosionWave, WavesNeverHurtSoldiers) {
    Blast b;
    ob_Unit_A& u = b.room.w().create<ob_Unit_A>(1000, floor_y);
    b.room.frames(1);
    // With his armour at zero, nothing of it could account for health that stays the same under
    // 5000 damage.
    u.stats.BR = 0;
    const double hp = u.HP;
    make_wave(b.room.w(), 1000, floor_y - 50, 300, WaveLoad{.AT = 5000});
    b.room.frames(3);
    EXPECT_EQ(u.HP, hp);
    EXPECT_EQ(u.yron_sis, 0);
}

TEST(HandGrenade, FliesItsArcAndBlastsOnItsTwentiethFrame) {
    Blast b;
    ob_granata& g = b.room.w().create<ob_granata>(1000, 900);
    // This is the horizontal step per frame: 20 frames of 15 px carry the grenade from 1000 to the
    // 1300 expected of the wave.
    g.sk_rg = 15;
    g.tm_dir = -5;
    b.room.frames(19);
    ASSERT_EQ(b.room.w().count<ob_granata>(), 1u);
    b.room.frames(1);
    EXPECT_EQ(b.room.w().count<ob_granata>(), 0u);
    // the wave it left, at 300 px and 35 px below its start
    vzriv_Volna_r150* wave = b.room.w().first<vzriv_Volna_r150>();
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->x, 1300);
    EXPECT_DOUBLE_EQ(wave->y, 935);
    EXPECT_EQ(wave->radius, 120);
    EXPECT_EQ(wave->AT, 400);
    EXPECT_EQ(wave->OTdcha, 40);
}

// Left alone, the grenade blasts on frame 20. One frame of contact brings that forward to frame
// 10, and a second one to frame 7.
TEST(HandGrenade, EachFrameAmongMonstersShortensItsFuse) {
    // Monsters it reaches on its fifth frame, and on its fifth and sixth.
    const struct {
        std::vector<double> at;
        int blast_frame;
    } cases[] = {{{1075}, 10}, {{1075, 1090}, 7}};
    for (const auto& c : cases) {
        Blast b;
        // At 15 px a frame the grenade is at 1075 on frame 5 and at 1090 on frame 6. A box 8 px
        // wide is therefore met on one frame only, and its height keeps the arc from mattering.
        for (double x : c.at) b.monster(x).box = engine::Rect{-4, -200, 4, 100};
        ob_granata& g = b.room.w().create<ob_granata>(1000, 900);
        g.sk_rg = 15;
        int frame = 0;
        // The limit lies past the normal 20 frames, so a grenade that never went off would end the
        // loop and fail the check below.
        while (b.room.w().count<ob_granata>() > 0 && frame < 30) {
            b.room.frames(1);
            ++frame;
        }
        EXPECT_EQ(frame, c.blast_frame);
    }
}

TEST(HandGrenade, ResearchRaisesItsStrengthAndChangesItsLook) {
    // At level 10 both values are eleven times the 400 and 40 carried by the wave in the flight
    // test.
    EXPECT_EQ(grenade_damage(10), 4400);
    EXPECT_EQ(grenade_knockback(10), 440);
    const std::pair<double, int> looks[] = {{0, 0}, {2, 0}, {3, 1}, {6, 2}, {8, 3}, {10, 4}};
    for (auto [level, look] : looks) EXPECT_EQ(grenade_look(level), look) << level;
}

// `m` keeps the budget counter kt_eff, which accepted bursts raise and passing frames lower, while
// `live` counts the particles that were really made.
struct Bursts : Blast {
    ob_ef_krov& m = room.w().create<ob_ef_krov>(10, 10);
    void burst(double kind, double strength = 1) { skr_Ef_krovi(room.w(), 100, 100, kind, strength); }
    std::size_t live() { return room.w().particles().live_count(); }
};

// A burst is accepted while the counter is below 5, whatever it costs. Blood costs 1, so the sixth
// is refused at 5; a blast costs 2, so the third is accepted at 4 and takes the counter to 6. Each
// frame then gives back 1: at 5 the blood burst is still refused, at 4 it is accepted.
TEST(ParticleBursts, TheBudgetTakesFiveBloodBurstsOrThreeBlastsAFrame) {
    Bursts b;
    for (int i = 0; i < 6; ++i) b.burst(1);
    EXPECT_EQ(b.m.kt_eff, 5);
    EXPECT_EQ(b.live(), 5u);  // the sixth was dropped
    Bursts e;
    for (int i = 0; i < 4; ++i) e.burst(10);
    EXPECT_EQ(e.m.kt_eff, 6);  // three accepted, the fourth dropped
    e.room.frames(1);
    e.burst(1);
    EXPECT_EQ(e.m.kt_eff, 5) << "refused until the budget is below 5 again";
    e.room.frames(1);
    e.burst(1);
    EXPECT_EQ(e.m.kt_eff, 5);
}

// The cost follows the kind and not the strength: kind 1 costs 1 whether it makes 3 particles, 2
// or none. Strength 7 is capped to 3 and 1.7 rounds up to 2, while kinds 13 and 40 neither show
// anything nor use up budget.
TEST(ParticleBursts, StrengthIsCappedAndRoundedUpAndKind13ShowsNothing) {
    const struct {
        double kind, strength;
        std::size_t particles;
        double cost;
    } cases[] = {{1, 7, 3, 1}, {1, 0, 0, 1}, {1, 1.7, 2, 1}, {13, 3, 0, 0}, {40, 3, 0, 0}, {12, 2, 2, 2}};
    for (const auto& c : cases) {
        Bursts b;
        b.burst(c.kind, c.strength);
        EXPECT_EQ(b.live(), c.particles) << c.kind << " " << c.strength;
        EXPECT_EQ(b.m.kt_eff, c.cost) << c.kind;
    }
}

TEST(SoldierGrenade, AnArmedSoldierThrowsAtAMonsterAheadButNotCloserOrBehind) {
    const struct {
        double monster_dx;
        bool throws;
    } cases[] = {{90, false}, {200, true}, {-200, false}};
    for (const auto& c : cases) {
        Blast b;
        ob_Unit_A& u = b.room.w().create<ob_Unit_A>(1000, floor_y);
        u.sold_N = 1;
        u.Cik_Ak = 20;
        b.room.frames(1);
        // Armed only after the set-up frame, and before the monster exists, so the throw can only
        // be an answer to the monster.
        u.Aktiv_RGA = 1;
        u.tm_rgkntr = 0;
        b.monster(1000 + c.monster_dx).box = engine::Rect{-4, -100, 4, 0};
        u.Cik_Ak = 65;  // firing with his main weapon
        u.razv = 1;
        // The wind-up state 310 is passing, so it is remembered once seen. The loop stops on the
        // frame the grenade appears, which lets its launch values be read below; cases without a
        // throw run all 200 frames.
        bool wound_up = false;
        for (int f = 0; f < 200 && b.room.w().count<ob_granata>() == 0; ++f) {
            b.room.frames(1);
            wound_up = wound_up || u.Cik_Ak == 310;
        }
        ob_granata* g = b.room.w().first<ob_granata>();
        EXPECT_EQ(g != nullptr, c.throws) << c.monster_dx;
        if (!g) continue;
        EXPECT_TRUE(wound_up);
        // Throwing uses up the grenade he was armed with.
        EXPECT_EQ(u.Aktiv_RGA, 0);
        EXPECT_EQ(g->sk_rg, 15);
        EXPECT_EQ(g->razvor, 1);
    }
}

}  // namespace
}  // namespace holdout
