#pragma once
// The skills a soldier learns on his attribute screen, and what each level of one adds to
// his values. A skill code belongs to one skill slot: its tens digit is the slot number
// less one (100 and 111 are slot 1 and 2).

#include <array>
#include <optional>

#include "game/development/bonus_stat.h"

namespace holdout {

/// One value raised by a skill: points per skill level.
struct SkillEffect {
    BonusStat stat;
    double per_level;
};

/// One skill: its code and up to three values it raises.
struct SkillRow {
    int code;
    int count;  ///< effects in use
    std::array<SkillEffect, 3> effects;
};

/// The skill slot 1-8 that a skill code belongs to.
int skill_slot(double code);

/// The row of a skill code, or nothing when no skill has that code.
std::optional<SkillRow> skill_row(double code);

}  // namespace holdout
