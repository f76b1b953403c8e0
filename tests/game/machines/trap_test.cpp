/*
 * Places traps and mine fields in a small battle room, steps it frame by frame and reads the
 * objects' fields between steps. The speed-cut and wire tests call the effect directly and run no
 * frames. A mine field starts with as many live mines as its level; a touch arms it, a mine blows,
 * and spent mines come back on a timer that a snapshot records and a restored battle takes up
 * again.
 */
#include "game/machines/traps.h"

#include <gtest/gtest.h>

#include "game/battle/battle_room.h"
#include "game/battle/monster.h"
#include "game/machines/mine_field.h"
#include "game/weapons/explosion_wave.h"

namespace holdout {
namespace {

using testing::BattleRoom;

constexpr double floor_y = 955;

struct TrapRoom : BattleRoom {
    /// A monster standing still on the trap (no target, so it stays put).
    ob_Vrag_A& monster(double x, double health = 1000) {
        ob_Vrag_A& m = make_monster(w(), x, floor_y, 1, false);
        m.HP_V = health;
        m.mytant = 1;
        m.pm_tip_un = 1;
        m.SK_V = 2;
        return m;
    }
};

TEST(Traps, TopSpeedIsCutOncePerLevelAndHarderTrapsCutAgain) {
    TrapRoom r;
    ob_Vrag_A& m = r.monster(100);
    m.max_sk = 2;
    EXPECT_TRUE(cut_top_speed(m, 1));
    EXPECT_FALSE(cut_top_speed(m, 1)) << "two level-1 traps lame once";
    EXPECT_TRUE(cut_top_speed(m, 3));
    EXPECT_FALSE(cut_top_speed(m, 2)) << "a monster cut at level 3 is not cut by level 2";
    // The two accepted cuts multiply: 2 * 0.8 * 0.5 = 0.8. The refused calls change neither the
    // speed nor kol_prov, which stays at 3 after the level 2 attempt.
    EXPECT_DOUBLE_EQ(m.max_sk, 2 * 0.8 * 0.5);
    EXPECT_EQ(m.kol_prov, 3);
}

TEST(Traps, WireOfStrength90HoldsThePaceAtATenth) {
    TrapRoom r;
    ob_Vrag_A& m = r.monster(100);
    m.sk_sis = 0.8;
    m.max_sk = 2;
    wire_on_monster(m, 90, 2);
    // The wire sets the pace instead of scaling it: strength 90 gives 1 - 0.9 = 0.1, not a tenth
    // of the earlier 0.8. The same call takes 0.09 health and lowers the top speed from 2 to 1.3.
    EXPECT_DOUBLE_EQ(m.sk_sis, 1 - 0.9);
    EXPECT_DOUBLE_EQ(m.HP_V, 1000 - 0.09);
    EXPECT_DOUBLE_EQ(m.max_sk, 2 * 0.65);
}

TEST(Traps, SpikesStabOneMonsterAtATimeEvery31Frames) {
    TrapRoom r;
    auto& spikes = r.w().create<ob_kolia_A>(500, floor_y);
    spikes.ataka = 30;
    spikes.tm_atak = 35;
    ob_Vrag_A& a = r.monster(495);
    ob_Vrag_A& b = r.monster(505);
    r.frames(1);
    // Both losses are added up, so the check does not depend on which of the two monsters is
    // picked.
    EXPECT_DOUBLE_EQ((1000 - a.HP_V) + (1000 - b.HP_V), 30) << "only one is stabbed";
    // The first stab falls in frame 1. Frames 2 to 31 must add nothing, and frame 32 brings the
    // total to 60.
    r.frames(30);
    EXPECT_DOUBLE_EQ((1000 - a.HP_V) + (1000 - b.HP_V), 30);
    r.frames(1);
    EXPECT_DOUBLE_EQ((1000 - a.HP_V) + (1000 - b.HP_V), 60);
}

TEST(Traps, ABearTrapHoldsItsPreyThenReleasesFasterAtHigherLevels) {
    int held[3] = {}, released[3] = {};
    for (int level = 1; level <= 3; ++level) {
        TrapRoom r;
        auto& trap = r.w().create<ob_kapkan>(500, floor_y);
        trap.max_ataka = 90;
        trap.lvl_lov = level;
        trap.dmax_ataka = level - 1;
        ob_Vrag_A& prey = r.monster(500, 5000);
        ob_Vrag_A& other = r.monster(505, 5000);
        r.frames(1);
        EXPECT_TRUE(trap.shut());
        EXPECT_EQ(trap.id_cel.get(), &prey);
        // The damage is max_ataka in thirds: 30, 60 and 90 at levels 1, 2 and 3.
        EXPECT_DOUBLE_EQ(prey.HP_V, 5000 - 30 * level);
        EXPECT_DOUBLE_EQ(other.HP_V, 5000) << "others pass a shut trap";
        // A non-zero blok_at ends the hold. The limit of 1000 frames keeps a trap that never lets
        // go from hanging the test.
        while (trap.blok_at == 0 && held[level - 1] < 1000) {
            EXPECT_EQ(prey.sk_sis, 0) << "held still";
            r.frames(1);
            ++held[level - 1];
        }
        // Both walk off as the jaws let go; the counter runs down by the level's speed.
        prey.destroy();
        other.destroy();
        while (trap.shut() && released[level - 1] < 1000) {
            r.frames(1);
            ++released[level - 1];
        }
    }
    EXPECT_NEAR(held[0], 90, 3);
    EXPECT_EQ(held[0], held[2]) << "the hold is the same at every level";
    EXPECT_GT(released[0], released[1]);
    EXPECT_GT(released[1], released[2]);
}

struct MineRoom : TrapRoom {
    template <class Field>
    Field& field(double level, double strength) {
        auto& f = w().create<Field>(1000, floor_y);
        f.lvl_lov = level;
        f.ataka = strength;
        f.Aktiv_Min = level;
        return f;
    }
};

TEST(MineField, AFullFieldBlowsRightLeftThenMiddleRestingBetween) {
    MineRoom r;
    auto& f = r.field<ob_mina_A>(3, 600);
    EXPECT_EQ(f.mine_x(3), 1075);
    EXPECT_EQ(f.mine_x(2), 925);
    EXPECT_EQ(f.mine_x(1), 1000);
    // The health is far above three waves of 600, so the monster outlives the blasts and keeps
    // touching the field.
    ob_Vrag_A& m = r.monster(1000, 1e6);
    std::vector<int> blast_frames;
    for (int i = 0; i < 600 && f.Aktiv_Min > 0; ++i) {
        const double before = f.Aktiv_Min;
        r.frames(1);
        if (f.Aktiv_Min < before) blast_frames.push_back(i);
    }
    ASSERT_EQ(blast_frames.size(), 3u) << "the highest mine blows first, one at a time";
    EXPECT_EQ(blast_frames[1] - blast_frames[0], 150) << "a monster on the field sets off the next after the rest";
    EXPECT_EQ(blast_frames[2] - blast_frames[1], 150);
    EXPECT_LT(m.HP_V, 1e6 - 3 * 600 + 1) << "each wave took its damage";
    r.frames(5);
    EXPECT_EQ(f.load_mina, 0) << "an empty field ignores touches";
}

TEST(MineField, AcidArmsFor12FramesAndBlowsEvenAfterTheMonsterLeft) {
    MineRoom r;
    auto& f = r.field<ob_kisl_A>(1, 50);
    ob_Vrag_A& m = r.monster(1000);
    r.frames(1);
    EXPECT_EQ(f.load_mina, 1);
    m.destroy();
    int frames = 1;
    while (f.Aktiv_Min == 1 && frames < 40) {
        r.frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 14) << "touched in frame 1, armed over 12, blows on the 13th after";
    EXPECT_TRUE(r.w().exists<vzriv_Volna_r60>());
}

TEST(MineField, SpentMinesAreLaidAgainAtGameSpeedAndRecordedForTheSnapshot) {
    MineRoom r;
    auto& f = r.field<ob_mina_A>(2, 200);
    f.Aktiv_Min = 0;
    r.s->x_klass_speed = 3;
    // The timer gains 3 a frame, so 600 frames bring it to 1800 and the mine is laid in the next
    // one.
    r.frames(601);
    EXPECT_EQ(f.Aktiv_Min, 1) << "1800 frames of game time in 601 frames at x3";
    r.frames(100);
    record_mine_fields(r.w(), *r.s);
    EXPECT_EQ(r.s->load_mina_mina, 1);
    // The timer restarted from 0 when the mine was laid: 100 frames * 3 = 300.
    EXPECT_EQ(r.s->tm_ldmn_mina, 300);
    EXPECT_EQ(r.s->load_mina_kisl, 0);

    // A field made while a battle is being restored takes the recorded count, even 0.
    MineRoom again;
    again.s->akt_battle = BattleResume::resume_requested;
    again.s->load_mina_tesl = 0;
    again.s->tm_ldmn_tesl = 900;
    auto& restored = again.w().create<ob_tesl_A>(1000, floor_y);
    restored.lvl_lov = 3;
    again.frames(1);
    EXPECT_EQ(restored.Aktiv_Min, 0);
    // The recorded 900 is taken first and the one frame then adds 1.
    EXPECT_EQ(restored.tm_ldmn, 901);
}

}  // namespace
}  // namespace holdout
