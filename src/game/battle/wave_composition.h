#pragma once
// What a wave is made of: once per wave its type and whether every spawn repeats one monster;
// for each spawn the monster's kind, level, mutation and growth, its stats from the roster,
// the cap on monsters in the field and its price. All of it is rules on the generator's
// numbers, so it runs without a world.

#include "game/save/generator_record.h"

namespace engine {
class Random;
}

namespace holdout {

/// `tip_volni`: the kind of monsters a wave brings.
enum class WaveType : int { none = 0, light = 1, medium = 2, heavy = 3, mixed = 4 };

/// `vopros`: where the composition of the next monster stands.
enum class RollStage : int { wave = 1, kind = 2, mutation = 3, size = 4, cap = 5, ready = 6 };

/// `mytant`: the monster's mutation class.
enum class Mutation : int { plain = 1, mutant = 2, spiked = 3, brute = 4, crawler = 5 };

/// The generator's numbers that the composition works on: the saved record and the wave's
/// allowance of mega monsters, which is rolled afresh at each wave start.
struct WaveState : GeneratorFields {
    double mega_boss = 0;  ///< mega monsters still allowed in the current wave
};

/// One roster entry: hit points (before the difficulty factor), damage, speed, body skin.
struct MonsterStats {
    double HP = 0, AT = 0, SK = 0, BR = 0;
};

/// What the wave composition needs of the campaign.
struct CompositionInputs {
    double yrovg = 1;     ///< monster level of the location
    double svdop_b = 1;   ///< difficulty 0-5
    double irst_ord = 0;  ///< 1 on a horde day
};

/// The stat level 1-8 of a kind (1-3) for the location's monster level and a rolled level 1-3.
int stat_level(int kind, double yrovg, int rolled_level);
/// The roster row of a kind at a stat level; rows with variants draw between them.
MonsterStats roster_stats(int kind, int level, engine::Random& rnd);
/// `yrov_slog`: the monsters' health factor of a difficulty, lower on a horde day.
double difficulty_hp_factor(double svdop_b, bool horde_day);

/// `skr_vopros1`: the wave roll, once per wave (only at the wave stage).
void roll_wave(WaveState& w, engine::Random& rnd);
/// Runs the monster roll from where it stands to the cap check; `monsters` is how many are in
/// the field. Leaves the stage at `ready` when the monster may be spawned.
void roll_monster(WaveState& w, const CompositionInputs& in, int monsters, engine::Random& rnd);
/// `osn_monst_VD`: the special monster's stats from the last rolled monster.
void special_monster_stats(WaveState& w, int level);

}  // namespace holdout
