#pragma once
// The skills a soldier learns on his attribute screen, what each level of one adds to his
// values, and how the skill cards name it. A skill code is line x 100 + (slot - 1) x 10 +
// branch: its tens digit is the slot number less one (100 and 111 are slot 1 and 2), and a
// code counts only in its own slot.

#include <array>
#include <optional>
#include <string_view>

#include "game/development/bonus_stat.h"

namespace holdout {

/// One value raised by a skill: points per skill level.
struct SkillEffect {
    BonusStat stat;
    double per_level;
};

/// The rank-icon strip of a skill line, and the strip of an empty slot (`rs_rang`).
enum class RankStrip : int { line_a = 0, line_b = 1, line_c = 2, empty = 3 };

/// Frames in every rank-icon strip.
inline constexpr int rank_frames = 7;

/// One skill: its code, the three lines its card shows, its rank icon and up to three values
/// it raises.
struct SkillRow {
    int code;
    std::string_view name;    ///< the skill's name
    std::string_view effect;  ///< what one level gains
    std::string_view scope;   ///< what it acts on
    int frame;                ///< its rank icon in its line's strip, 0-6
    int count;                ///< effects in use
    std::array<SkillEffect, 3> effects;
};

/// The skill slot 1-8 that a skill code belongs to.
int skill_slot(double code);

/// The skill line 1 (A), 2 (B) or 3 (C) of a code, by its hundreds.
int skill_line(double code);

/// The rank-icon strip of a skill line 1-3; the empty strip for anything else.
RankStrip rank_strip_of_line(int line);

/// The row of a skill code, or nothing when no skill has that code.
std::optional<SkillRow> skill_row(double code);

/// The row of the skill held in slot `slot`, or nothing when the code is no skill or belongs
/// to another slot.
std::optional<SkillRow> skill_in_slot(double code, int slot);

/// Skill points that raising a slot to `level` costs, and that lowering it from there refunds:
/// ceil(level x the slot's cost factor).
double skill_level_cost(int slot, double level);

/// The level cap of every skill of a soldier of a class tier: tier + 2, at most 10.
double skill_level_cap(double class_tier);

}  // namespace holdout
