/*
 * Checks the rules that choose a wave's type and then roll, price and strengthen its monsters, by
 * running them on a hand-filled WaveState with seeded generators. The vopros field says which
 * stage comes next: roll_wave moves it from wave to kind, and roll_monster carries it on to ready
 * or holds it at cap. Tests set that field themselves to enter at the stage they need. Random
 * outcomes are checked over many seeds, either against a range or as the set of values seen.
 */
#include "game/battle/wave_composition.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/random.h"

namespace holdout {
namespace {

/// The composition's numbers as a new generator has them.
WaveState fresh_wave() {
    WaveState w;
    // Price of one level by type: a light monster of level 2 costs 2 * 15 = 30.
    w.cena_LM = 15;
    w.cena_SM = 20;
    w.cena_TM = 40;
    w.prc_LZ = 40;
    w.stand_B = 60;
    w.akt_maxmon = 1;
    w.N_volna = 1;
    w.vopros = static_cast<int>(RollStage::wave);
    return w;
}

/// A monster rolled for a slot with `budget`, in a wave of a type, on a wave number.
WaveState rolled(WaveType type, double budget, double wave, std::uint64_t seed, double mega = 0) {
    engine::Random rnd(seed);
    WaveState w = fresh_wave();
    w.tip_volni = static_cast<int>(type);
    w.N_volna = wave;
    w.mega_boss = mega;
    w.res_mn = budget;
    // Starting at the kind stage skips roll_wave, so the type set above stands and is not rolled
    // over.
    w.vopros = static_cast<int>(RollStage::kind);
    roll_monster(w, CompositionInputs{3, 3, 0}, 0, rnd);
    return w;
}

TEST(WaveComposition, FirstWaveIsLightOrMediumAndMakesItsTypeRarer) {
    std::set<int> seen;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        engine::Random rnd(seed);
        WaveState w = fresh_wave();
        roll_wave(w, rnd);
        const auto type = static_cast<WaveType>(static_cast<int>(w.tip_volni));
        seen.insert(static_cast<int>(type));
        ASSERT_TRUE(type == WaveType::light || type == WaveType::medium);
        // The rolled type's chance drops and the others rise by 15: light gives 40 - 45 = -5,
        // medium 40 + 15 = 55. The value may go below zero.
        if (type == WaveType::light) {
            EXPECT_EQ(w.prc_LZ, -5);
        } else {
            EXPECT_EQ(w.prc_LZ, 55);
        }
        EXPECT_EQ(w.prc_TZ, 15);
        EXPECT_EQ(w.prc_SMES, 15);
        EXPECT_EQ(w.stand_B, w.standart == 1 ? 40 : 75);
        EXPECT_EQ(w.vopros, static_cast<int>(RollStage::kind));
    }
    EXPECT_EQ(seen.size(), 2u);
}

TEST(WaveComposition, TheBudgetCapsTheLevel) {
    struct Case {
        WaveType type;
        double budget;
        double top_level;
    };
    const Case cases[] = {
        {WaveType::heavy, 44, 1},   // price 40: level 2 would need 80
        {WaveType::light, 44, 2},   // price 15: level 3 would need 45
        {WaveType::medium, 39, 1},  // price 20: level 2 would need 40
        {WaveType::heavy, 500, 3},
    };
    // The highest level over all seeds must equal the cap, so a level beyond the budget fails and
    // so does one never reached. For heavy at 500 the budget is not the limit, as level 4 would
    // cost only 160.
    for (const Case& c : cases) {
        double top = 0;
        for (std::uint64_t seed = 1; seed <= 120; ++seed) {
            const WaveState w = rolled(c.type, c.budget, 1, seed);
            top = std::max(top, w.pm_lvl_un);
        }
        EXPECT_EQ(top, c.top_level) << "budget " << c.budget;
    }
}

TEST(WaveComposition, MutationsComeWithTheWaves) {
    struct Case {
        double wave;
        std::set<double> allowed;
        bool all_seen;
    };
    const Case cases[] = {
        {1, {1}, true},
        {4, {1, 2}, true},
        {8, {1, 2, 3, 4}, false},
    };
    for (const Case& c : cases) {
        std::set<double> seen;
        // A budget of 10000 keeps price from ruling out a class, leaving the wave number to
        // decide.
        for (std::uint64_t seed = 1; seed <= 400; ++seed)
            seen.insert(rolled(WaveType::medium, 10000, c.wave, seed).mytant);
        for (double m : seen) EXPECT_TRUE(c.allowed.count(m)) << "class " << m << " on wave " << c.wave;
        if (c.all_seen) {
            EXPECT_EQ(seen, c.allowed);
        }
    }
    // Classes 3 and 4 may be missing from 400 rolls, so their presence is checked over 2000.
    std::set<double> late;
    for (std::uint64_t seed = 1; seed <= 2000; ++seed) late.insert(rolled(WaveType::medium, 10000, 8, seed).mytant);
    EXPECT_TRUE(late.count(3) && late.count(4)) << "spiked mutants and brutes appear from wave 6";
}

TEST(WaveComposition, StatsFollowTheLevelTablesAndTheDifficulty) {
    struct Case {
        int kind;
        double yrovg;
        int rolled;
        int stat_level;
    };
    const Case levels[] = {{1, 1, 3, 2}, {3, 1, 1, 2}, {2, 5, 3, 4}, {3, 2, 1, 1}, {2, 10, 3, 8}, {1, 14, 1, 7}};
    for (const Case& c : levels) EXPECT_EQ(stat_level(c.kind, c.yrovg, c.rolled), c.stat_level);

    EXPECT_DOUBLE_EQ(difficulty_hp_factor(5, true), 1.35);
    EXPECT_DOUBLE_EQ(difficulty_hp_factor(1, true), 0.35);
    EXPECT_DOUBLE_EQ(difficulty_hp_factor(3, false), 1);
    EXPECT_DOUBLE_EQ(difficulty_hp_factor(0, false), 0.75);

    // The set must match exactly: no fourth HP value may come up, and all three must.
    std::set<double> heavy_six;
    engine::Random rnd(3);
    for (int i = 0; i < 200; ++i) heavy_six.insert(roster_stats(3, 6, rnd).HP);
    EXPECT_EQ(heavy_six, (std::set<double>{1700, 2300, 2900}));
    const MonsterStats light_one = roster_stats(1, 1, rnd);
    EXPECT_EQ(light_one.HP, 25);
    EXPECT_EQ(light_one.SK, 2);

    // Difficulty 3 at level 3: a light level-1 monster is stat level 2, 55 HP.
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        const WaveState w = rolled(WaveType::light, 15, 1, seed);
        // The plain numbers below hold only for a monster that did not grow.
        if (w.rost_mnst > 0) continue;
        EXPECT_EQ(w.HP_Osn, 55);
        EXPECT_EQ(w.cena_monst, 15);
        EXPECT_EQ(w.tip_gen, 1);
    }
}

TEST(WaveComposition, FiftyMonstersHoldSpawningUntilFewerThanThirtyAreLeft) {
    engine::Random rnd(5);
    WaveState w = rolled(WaveType::light, 1000, 1, 5);
    ASSERT_EQ(w.vopros, static_cast<int>(RollStage::ready));
    // Put back to the cap stage by hand, so that the next call weighs the count of 50.
    w.vopros = static_cast<int>(RollStage::cap);
    const CompositionInputs in{3, 3, 0};
    roll_monster(w, in, 50, rnd);
    EXPECT_EQ(w.akt_maxmon, 0);
    EXPECT_EQ(w.vopros, static_cast<int>(RollStage::cap));
    for (int k = 1; k <= 4; ++k) {
        EXPECT_GE(w.tm_vsm[k], 31);
        EXPECT_LE(w.tm_vsm[k], 90);
    }
    // The hold has two thresholds: it starts at 50 but ends only below 30, so 40 changes nothing.
    roll_monster(w, in, 40, rnd);
    EXPECT_EQ(w.vopros, static_cast<int>(RollStage::cap)) << "still held between 30 and 50";
    // Release takes two calls here: the first raises akt_maxmon again, the second brings the stage
    // to ready.
    roll_monster(w, in, 29, rnd);
    EXPECT_EQ(w.akt_maxmon, 1);
    roll_monster(w, in, 29, rnd);
    EXPECT_EQ(w.vopros, static_cast<int>(RollStage::ready));
}

TEST(WaveComposition, MegaWavesGrowTheirFirstMonsters) {
    engine::Random rnd(9);
    WaveState w = fresh_wave();
    w.tip_volni = static_cast<int>(WaveType::medium);
    w.N_volna = 45;
    w.mega_boss = 3;
    for (int i = 0; i < 3; ++i) {
        // Budget and stage are refilled before each roll, while mega_boss carries over and must
        // run from 3 down to 0.
        w.res_mn = 100000;
        w.vopros = static_cast<int>(RollStage::kind);
        roll_monster(w, CompositionInputs{3, 3, 0}, 0, rnd);
        EXPECT_EQ(w.tip_gen, 5);
        EXPECT_GE(w.rost_mnst, 400);
        EXPECT_LE(w.rost_mnst, 500);
        // Price before growth, a fifth dearer and rounded up from class 3: level 3 at 20 gives 60,
        // or 72. Growth of 400 to 500 percent then makes it 5 to 6 times that.
        const double base = w.mytant >= 3 ? std::ceil(w.pm_lvl_un * w.res_kntr * 1.2) : w.pm_lvl_un * w.res_kntr;
        EXPECT_GE(w.cena_monst / base, 5 - 1e-9);
        EXPECT_LE(w.cena_monst / base, 6 + 1e-9);
    }
    EXPECT_EQ(w.mega_boss, 0);
}

TEST(WaveComposition, SpecialMonsterTakesTheLastMonstersStats) {
    WaveState w = fresh_wave();
    w.pm_tip_un = 3;
    w.HP_Osn = 440;
    w.AT_Osn = 7;
    w.SK_Osn = 1.1;
    // Reads the _Osn stats left by the last monster and writes the V fields: 440 HP becomes 792,
    // and SK falls from 1.1 to 0.825.
    special_monster_stats(w, 2);
    EXPECT_DOUBLE_EQ(w.VHP_Osn, 440 * 1.8);
    EXPECT_DOUBLE_EQ(w.VAT_Osn, 7 * 1.5);
    EXPECT_DOUBLE_EQ(w.VSK_Osn, 1.1 * 0.75);
    EXPECT_EQ(w.VBR_Osn, 20);
}

}  // namespace
}  // namespace holdout
