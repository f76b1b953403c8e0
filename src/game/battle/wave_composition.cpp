/*
 * Rolls a wave's type and then its monsters one at a time, as a state machine kept in
 * `WaveState::vopros`. `roll_wave` picks the type and hands over to the kind stage; `roll_monster`
 * then carries one monster through kind, mutation, size and cap, each stage reading the price and
 * level left by the one before. The budget `res_mn` is compared with prices but not spent here.
 * `special_monster_stats` derives a second set of stats from the rolled ones, so it has to follow
 * the size stage.
 */
#include "game/battle/wave_composition.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/random.h"

namespace holdout {

namespace {

/// A roster row: the first form, an even alternative when `has_b`, and a second even draw that
/// replaces either with the third form when `has_c`.
struct RosterRow {
    MonsterStats a;
    bool has_b = false;
    MonsterStats b{};
    bool has_c = false;
    MonsterStats c{};
};

// clang-format off
constexpr std::array<RosterRow, 8> light_roster{{
    {{25, 2, 2, 8}},     {{55, 3, 2.1, 0}},   {{85, 5, 2.2, 1}},   {{140, 7, 2.4, 2}},
    {{250, 12, 2.3, 3}}, {{300, 17, 2.8, 4}}, {{600, 25, 2.6, 5}},
    {{800, 30, 2.5, 6}, true, {700, 40, 3, 7}},
}};
constexpr std::array<RosterRow, 8> medium_roster{{
    {{40, 3, 1.4, 8}},   {{75, 4, 1.6, 9}},   {{200, 5, 1.4, 12}}, {{340, 8, 1.6, 13}},
    {{450, 20, 1.6, 15}},
    {{650, 17, 1.7, 14}, true, {800, 22, 1.5, 17}},
    {{950, 25, 2, 10}, true, {1150, 30, 1.6, 16}},
    {{1300, 30, 2, 11}, true, {1600, 90, 1.6, 18}},
}};
constexpr std::array<RosterRow, 8> heavy_roster{{
    {{60, 3, 1.1, 8}},   {{160, 5, 1.1, 24}},  {{440, 7, 1.1, 25}}, {{1250, 10, 0.9, 26}},
    {{1200, 30, 1.3, 27}},
    {{1700, 35, 1.4, 28}, true, {2300, 30, 1.1, 29}, true, {2900, 20, 0.8, 30}},
    {{2500, 50, 1.2, 34}, true, {3200, 35, 0.9, 32}, true, {4000, 25, 0.8, 33}},
    {{3200, 60, 1.2, 31}, true, {4000, 50, 0.9, 35}, true, {5000, 35, 0.8, 36}},
}};

/// Stat levels by monster level (row 1-10) for rolled levels 1, 2, 3.
constexpr std::array<std::array<int, 3>, 10> light_medium_levels{{
    {1, 1, 2}, {1, 2, 3}, {2, 2, 3}, {2, 3, 4}, {3, 4, 4}, {3, 4, 5}, {4, 5, 6}, {5, 5, 6}, {6, 6, 7}, {7, 7, 8},
}};
// Differs from the table above in its first row alone: at location level 1 a heavy monster has
// stat level 2 whatever was rolled, so the heavy roster's first row comes up only at location
// level 2.
constexpr std::array<std::array<int, 3>, 10> heavy_levels{{
    {2, 2, 2}, {1, 2, 3}, {2, 2, 3}, {2, 3, 4}, {3, 4, 4}, {3, 4, 5}, {4, 5, 6}, {5, 5, 6}, {6, 6, 7}, {7, 7, 8},
}};
// clang-format on

/// A growth band: tried from a wave on, with a chance, when the slot's budget covers the price
/// so far this many times; its growth is `base` + a draw, in tens.
struct GrowthBand {
    double from_wave;
    double draw_above;
    // Multiplies the price before growth, which already holds the level and the spiked or brute
    // surcharge.
    double budget_times;
    double growth_base;  ///< growth = 10 x (base + whole 1-6) for the first two, 10 x ceil(base + draw) after
    double draw_span;    ///< 0: a whole number 1-6; otherwise a real draw 0..span
    double class_low, class_high, class_split;  ///< size class: high when the growth is above the split
};

// Tried from the top, and the first band that passes ends the search, so a late wave reaches the
// large bands only when the smaller ones failed. The first band gives growth 50 to 100, with class
// 1 at exactly 50 and class 2 above it; the last gives 300 to 400, with class 5 above 350.
constexpr std::array<GrowthBand, 5> growth_bands{{
    {1, 80, 3, 4, 0, 1, 2, 50},
    {3, 85, 3.5, 9, 0, 2, 2, 0},
    {6, 95, 4, 14, 6, 3, 3, 0},
    {8, 95, 5, 19, 11, 3, 4, 250},
    {10, 95, 6, 29, 11, 4, 5, 350},
}};

/// Mega monsters: waves that bring them and the band they take.
struct MegaWave {
    double wave;
    double budget_times;
    double growth_base, draw_span, class_low, class_high, class_split;
};

constexpr std::array<MegaWave, 13> mega_waves{{
    {33, 5, 19, 11, 3, 4, 250},
    {57, 5, 19, 11, 3, 4, 250},
    {21, 6, 29, 11, 4, 5, 350},
    {92, 6, 29, 11, 4, 5, 350},
    {45, 7, 39, 11, 5, 5, 0},
    {75, 7, 39, 11, 5, 5, 0},
    {102, 7, 39, 11, 5, 5, 0},
    {121, 7, 39, 11, 5, 5, 0},
    {150, 7, 39, 11, 5, 5, 0},
    {185, 7, 39, 11, 5, 5, 0},
    {200, 7, 39, 11, 5, 5, 0},
    {220, 7, 39, 11, 5, 5, 0},
    {250, 7, 39, 11, 5, 5, 0},
}};

// A zero span selects the whole-number draw: base 4 gives 10 x (4 + 1..6), that is 50 to 100.
// Otherwise the sum is rounded up before the multiplication, so growth stays in steps of ten.
double growth_of(double base, double span, engine::Random& rnd) {
    if (span == 0) return 10 * (base + static_cast<double>(rnd.irandom_range(1, 6)));
    return 10 * std::ceil(base + rnd.random(span));
}

double class_of(double growth, double low, double high, double split) {
    return growth > split ? high : low;
}

// Kinds are 1 light, 2 medium and 3 heavy here and in the roster lookups; any other number is
// priced as medium.
double kind_price(const WaveState& w, int kind) {
    return kind == 1 ? w.cena_LM : kind == 3 ? w.cena_TM : w.cena_SM;
}

/// Stage 2: the kind follows the wave; the level is lowered until the budget covers it.
void roll_kind_and_level(WaveState& w, engine::Random& rnd) {
    const auto type = static_cast<WaveType>(static_cast<int>(w.tip_volni));
    int kind = 2;
    if (type == WaveType::light) kind = 1;
    if (type == WaveType::heavy) kind = 3;
    if (type == WaveType::mixed) kind = static_cast<int>(rnd.irandom_range(1, 3));
    w.pm_tip_un = kind;
    w.res_kntr = kind_price(w, kind);
    double level = static_cast<double>(rnd.irandom_range(1, 3));
    // The two tests run in sequence, so a rolled 3 can fall to 1 in one pass. With a kind price of
    // 10 and a budget of 25, a 3 becomes 2 (25 < 30) and stays there (25 >= 20). Level 1 is kept
    // whatever the budget.
    if (level == 3 && w.res_mn < 3 * w.res_kntr) level = 2;
    if (level == 2 && w.res_mn < 2 * w.res_kntr) level = 1;
    w.pm_lvl_un = level;
    w.vopros = static_cast<int>(RollStage::mutation);
}

/// Stage 3: mutants from wave 2, spiked mutants and brutes from wave 6 when the budget allows.
void roll_mutation(WaveState& w, engine::Random& rnd) {
    w.mytant = static_cast<int>(Mutation::plain);
    w.cena_monst = w.pm_lvl_un * w.res_kntr;
    // A plain mutant costs no more than an unmutated monster. From wave 6 the rarer draws below
    // may replace this result.
    if (w.N_volna > 1 && rnd.random(100) > 60) w.mytant = static_cast<int>(Mutation::mutant);
    if (w.N_volna > 5) {
        const bool affords = w.res_mn >= std::ceil(w.cena_monst * 1.2);
        if (rnd.random(100) > 95 && affords)
            w.mytant = static_cast<int>(Mutation::spiked);
        else if (rnd.random(100) > 95 && affords)
            w.mytant = static_cast<int>(Mutation::brute);
        // Only the two dearer mutations pay the extra fifth, rounded up: level 1 at a kind price
        // of 7 costs 9.
        if (w.mytant >= static_cast<int>(Mutation::spiked)) w.cena_monst = std::ceil(w.pm_lvl_un * w.res_kntr * 1.2);
    }
    w.vopros = static_cast<int>(RollStage::size);
}

void roll_growth(WaveState& w, engine::Random& rnd) {
    w.tip_gen = 1;
    w.rost_mnst = 0;
    for (const GrowthBand& b : growth_bands) {
        if (w.N_volna < b.from_wave) continue;
        // The chance is drawn before the budget is looked at, so a band that is too dear still
        // uses up a random number. Swapping the two tests would change every later roll of a
        // seeded sequence.
        if (!(rnd.random(100) > b.draw_above) || w.res_mn < w.cena_monst * b.budget_times) continue;
        w.rost_mnst = growth_of(b.growth_base, b.draw_span, rnd);
        w.tip_gen = class_of(w.rost_mnst, b.class_low, b.class_high, b.class_split);
        break;
    }
    for (const MegaWave& m : mega_waves) {
        // A mega monster replaces the growth rolled above instead of adding to it, and uses up one
        // of `mega_boss`. The price is still the ungrown one here, because growth is charged after
        // both loops.
        if (w.N_volna != m.wave || w.mega_boss <= 0 || w.res_mn < w.cena_monst * m.budget_times) continue;
        w.rost_mnst = growth_of(m.growth_base, m.draw_span, rnd);
        w.tip_gen = class_of(w.rost_mnst, m.class_low, m.class_high, m.class_split);
        w.mega_boss -= 1;
    }
    // Growth is a percentage: 50 makes the price 1.5 times as high, 400 five times. Each band's
    // budget multiple exceeds its largest price factor by one (3 against 2, 7 against 6), so the
    // grown price still fits the budget; raising a growth base or span means raising the multiple
    // too.
    if (w.rost_mnst > 0) w.cena_monst *= 1 + w.rost_mnst / 100;
}

/// Stage 4: growth, then the stats of the location's level and the difficulty.
void roll_size_and_stats(WaveState& w, const CompositionInputs& in, engine::Random& rnd) {
    roll_growth(w, rnd);
    // Difficulty scales the hit points alone; the other three stats come straight from the roster.
    w.Kont_HP = difficulty_hp_factor(in.svdop_b, in.irst_ord == 1);
    const int kind = static_cast<int>(w.pm_tip_un);
    const MonsterStats st = roster_stats(kind, stat_level(kind, in.yrovg, static_cast<int>(w.pm_lvl_un)), rnd);
    w.HP_Osn = st.HP * w.Kont_HP;
    w.AT_Osn = st.AT;
    w.SK_Osn = st.SK;
    w.BR_Osn = st.BR;
    w.vopros = static_cast<int>(RollStage::cap);
}

/// Stage 5: at 50 monsters spawning stops, and starts again once fewer than 30 are left.
void check_cap(WaveState& w, int monsters, engine::Random& rnd) {
    // The flag makes the two limits work as a pair: with 40 monsters an open gate lets the next
    // one through, while a closed one keeps waiting.
    if (w.akt_maxmon == 1) {
        if (monsters < 50) {
            w.vopros = static_cast<int>(RollStage::ready);
            return;
        }
        w.akt_maxmon = 0;
    }
    if (monsters < 30) {
        // The stage stays at the cap, so the monster already rolled is released on the next call,
        // not on this one.
        w.akt_maxmon = 1;
        return;
    }
    // Reached only while spawning is held: slots 1 to 4 are set anew to 30 to 90 on each such
    // call.
    for (int k = 1; k <= 4; ++k) w.tm_vsm[k] = std::ceil(30 + rnd.random(60));
}

}  // namespace

int stat_level(int kind, double yrovg, int rolled_level) {
    // The location level is cut to a whole number and held to the table, so 0 reads the first row
    // and 12 the last. Kind 1 at location level 4 with a rolled 3 gives stat level 4.
    const int row = std::clamp(static_cast<int>(yrovg), 1, 10) - 1;
    const int col = std::clamp(rolled_level, 1, 3) - 1;
    return kind == 3 ? heavy_levels[row][col] : light_medium_levels[row][col];
}

MonsterStats roster_stats(int kind, int level, engine::Random& rnd) {
    const auto& roster = kind == 1 ? light_roster : kind == 3 ? heavy_roster : medium_roster;
    const RosterRow& row = roster[static_cast<std::size_t>(std::clamp(level, 1, 8) - 1)];
    MonsterStats out = row.a;
    // The third form is drawn last and overrides either result, so a row with all three gives the
    // first two a quarter each and the third a half. Rows without alternatives draw nothing.
    if (row.has_b && rnd.irandom(1) == 1) out = row.b;
    if (row.has_c && rnd.irandom(1) == 1) out = row.c;
    return out;
}

double difficulty_hp_factor(double svdop_b, bool horde_day) {
    constexpr std::array<double, 6> by_difficulty{0.75, 0.5, 0.65, 1, 1.25, 1.5};
    const double f = by_difficulty[static_cast<std::size_t>(std::clamp(static_cast<int>(svdop_b), 0, 5))];
    return horde_day ? f - 0.15 : f;
}

void roll_wave(WaveState& w, engine::Random& rnd) {
    if (w.vopros != static_cast<int>(RollStage::wave)) return;
    WaveType type = WaveType::medium;
    // Each chance is drawn for only when the ones before it failed, and medium takes what is left.
    // With all three at 30, light comes up in 30 % of waves, heavy in 21 %, mixed in about 15 %
    // and medium in about 34 %.
    if (w.prc_LZ > rnd.random(100))
        type = WaveType::light;
    else if (w.prc_TZ > rnd.random(100))
        type = WaveType::heavy;
    else if (w.prc_SMES > rnd.random(100))
        type = WaveType::mixed;
    w.tip_volni = static_cast<int>(type);
    // The type just chosen becomes rarer, the others likelier.
    w.prc_LZ += type == WaveType::light ? -45 : 15;
    // The chances are not held to 0..100. One at 40 falls to -5 when its type is chosen, which no
    // draw can meet, so that type cannot come twice running; a medium wave raises all three.
    w.prc_TZ += type == WaveType::heavy ? -45 : 15;
    w.prc_SMES += type == WaveType::mixed ? -45 : 15;
    if (w.stand_B > rnd.random(100)) {
        w.standart = 1;
        w.stand_B -= 20;
    } else {
        w.standart = 0;
        w.stand_B += 15;
    }
    w.vopros = static_cast<int>(RollStage::kind);
}

void roll_monster(WaveState& w, const CompositionInputs& in, int monsters, engine::Random& rnd) {
    // The order of these tests lets one call run through all the stages, since each sets the stage
    // that the next line checks. A monster held at the cap keeps its rolled stats, and later calls
    // repeat only the last test.
    if (w.vopros == static_cast<int>(RollStage::kind)) roll_kind_and_level(w, rnd);
    if (w.vopros == static_cast<int>(RollStage::mutation)) roll_mutation(w, rnd);
    if (w.vopros == static_cast<int>(RollStage::size)) roll_size_and_stats(w, in, rnd);
    if (w.vopros == static_cast<int>(RollStage::cap)) check_cap(w, monsters, rnd);
}

void special_monster_stats(WaveState& w, int level) {
    struct Factors {
        double hp, at, sk;
    };
    constexpr std::array<Factors, 3> by_kind{{{1, 0.75, 1.2}, {1.2, 1, 1}, {1.8, 1.5, 0.75}}};
    const Factors f = by_kind[static_cast<std::size_t>(std::clamp(static_cast<int>(w.pm_tip_un), 1, 3) - 1)];
    // Set from the level alone, while the three lines below scale the rolled stats and leave the
    // originals untouched: a heavy monster with 100 hit points gets 180 here.
    w.VBR_Osn = 18 + level;
    w.VHP_Osn = w.HP_Osn * f.hp;
    w.VAT_Osn = w.AT_Osn * f.at;
    w.VSK_Osn = w.SK_Osn * f.sk;
}

}  // namespace holdout
