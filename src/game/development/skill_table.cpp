// The skills, by code.

#include "game/development/skill_table.h"

#include <cmath>

namespace holdout {

namespace {

using S = BonusStat;

struct Texts {
    std::string_view name, effect, scope;
    int frame;
};

constexpr SkillRow one(int code, Texts t, S a, double pa) {
    return {code, t.name, t.effect, t.scope, t.frame, 1, {{{a, pa}, {a, 0}, {a, 0}}}};
}
constexpr SkillRow two(int code, Texts t, S a, S b, double p) {
    return {code, t.name, t.effect, t.scope, t.frame, 2, {{{a, p}, {b, p}, {b, 0}}}};
}
constexpr SkillRow two(int code, Texts t, S a, double pa, S b, double pb) {
    return {code, t.name, t.effect, t.scope, t.frame, 2, {{{a, pa}, {b, pb}, {b, 0}}}};
}
constexpr SkillRow all_damage(int code, Texts t, double p) {
    return {code, t.name, t.effect, t.scope, t.frame, 3, {{{S::S1_AT_dop, p}, {S::S2_AT_dop, p}, {S::S3_AT_dop, p}}}};
}

// Some effect lines state more than a level gives (241 says 2 % and gives one point); the
// cards keep the words the players know.
constexpr std::array<SkillRow, 37> rows{{
    one(100, {"basic skills", "stamina +2%", "reduces energy consumption", 0}, S::rs_eng, 2),
    two(111, {"fire precision", "+1% accuracy", "all weapons", 0}, S::S2_TH, S::S3_TH, 1),
    one(121, {"recon by fire", "+5% damage", "main weapon", 1}, S::S3_AT_dop, 5),
    one(122, {"repositioning", "+3% to velocity", "running/walking", 4}, S::sk, 3),
    one(131, {"experienced scout", "+5% damage resistance", "active on raids", 1}, S::sp_raz, 5),
    two(132, {"basis of survival", "+10% handgun fire rate", "+5% handgun reloading", 4}, S::S2_SA_dop, 10,
        S::S2_RA_dop, 5),
    two(141, {"quick setup", "+20% to setup speed", "simple/complex traps", 2}, S::st_lov_d, S::st_lov_m, 20),
    one(142, {"experienced gunman", "+10% critical damage", "main weapon", 5}, S::S3_krit, 10),
    one(151, {"search expert", "+5% raid gains", "active on raids", 2}, S::B_poisk, 5),
    one(152, {"accuracy", "+5% range", "main weapon", 5}, S::S3_DA_dop, 5),
    one(161, {"combat skills", "+15% reloading", "main weapon", 3}, S::S3_RA_dop, 15),
    one(162, {"weak points", "+5% damage", "main weapon", 6}, S::S3_AT_dop, 5),
    two(171, {"melee master", "+25% damage and attack speed", "melee weapon", 3}, S::S1_AT_dop, S::S1_SA_dop, 25),
    one(172, {"elite sniper", "+7% fire rate", "main weapon", 6}, S::S3_SA_dop, 7),
    all_damage(211, {"ability to kill", "+1% damage", "all weapons", 0}, 1),
    two(221, {"special training", "+5% resistance", "infection/bleeding", 0}, S::sp_bol, S::sp_krv, 5),
    two(231, {"advanced defense", "+15% construction speed", "protective works", 1}, S::st_obr_d, S::st_obr_m, 15),
    two(241, {"basic training", "+2% accuracy", "all weapons", 1}, S::S2_TH, S::S3_TH, 1),
    one(251, {"combat skill", "+5% stabilization", "main weapon", 2}, S::S3_OT_dop, 5),
    one(252, {"dead reckoning", "+5% damage", "main weapon", 5}, S::S3_AT_dop, 5),
    one(261, {"fire precision", "+5% firing range", "main weapon", 4}, S::S3_DA_dop, 5),
    one(262, {"destructive fire", "+5% damage", "main weapon", 3}, S::S3_AT_dop, 5),
    one(263, {"experienced fighter", "+5% reloading", "main weapon", 6}, S::S3_RA_dop, 5),
    one(271, {"basic support", "+10% reloading", "main weapon", 4}, S::S3_RA_dop, 10),
    one(272, {"covering fire", "+10% fire rate", "main weapon", 3}, S::S3_SA_dop, 10),
    one(273, {"elite storm trooper", "+4% armor", "dodging in combat", 6}, S::BR, 4),
    two(311, {"primary training", "+1% accuracy", "main weapon", 0}, S::S2_TH, S::S3_TH, 1),
    one(321, {"battle fortress", "+5% reloading", "secondary weapon", 1}, S::S2_RA_dop, 5),
    all_damage(331, {"military superiority", "+2% damage", "all weapons", 1}, 2),
    one(341, {"fire barrier", "+5% damage", "main weapon", 2}, S::S3_AT_dop, 5),
    one(342, {"heavy cover", "+5% fire rate", "main weapon", 4}, S::S3_SA_dop, 5),
    two(351, {"improved hydraulics", "+10% stabilization", "all weapons", 2}, S::S2_OT_dop, S::S3_OT_dop, 10),
    one(352, {"spare unit of fire", "+5% reloading", "main weapon", 4}, S::S3_RA_dop, 5),
    one(361, {"advanced reloading", "+10% reloading", "main weapon", 3}, S::S3_RA_dop, 10),
    one(362, {"ability to blow up", "+8% damage", "main weapon", 5}, S::S3_AT_dop, 8),
    one(371, {"crusher", "+40% damage", "melee weapon", 3}, S::S1_AT_dop, 40),
    one(372, {"modified exoskeleton", "+6% velocity", "running/walking", 5}, S::sk, 6),
}};

// Skill points per level by slot: a level L costs ceil(L x factor).
constexpr std::array<double, 8> cost_factor{0.1, 0.25, 0.5, 0.6, 0.8, 1, 1.2, 1.5};

constexpr double highest_level = 10;
constexpr double cap_over_tier = 2;

}  // namespace

int skill_slot(double code) {
    return static_cast<int>(std::fmod(std::floor(code / 10), 10)) + 1;
}

int skill_line(double code) {
    return static_cast<int>(std::floor(code / 100));
}

RankStrip rank_strip_of_line(int line) {
    switch (line) {
        case 1:
            return RankStrip::line_a;
        case 2:
            return RankStrip::line_b;
        case 3:
            return RankStrip::line_c;
        default:
            return RankStrip::empty;
    }
}

std::optional<SkillRow> skill_row(double code) {
    for (const SkillRow& r : rows)
        if (r.code == code) return r;
    return std::nullopt;
}

std::optional<SkillRow> skill_in_slot(double code, int slot) {
    if (skill_slot(code) != slot) return std::nullopt;
    return skill_row(code);
}

double skill_level_cost(int slot, double level) {
    if (slot < 1 || slot > 8 || level <= 0) return 0;
    return std::ceil(level * cost_factor[static_cast<std::size_t>(slot - 1)]);
}

double skill_level_cap(double class_tier) {
    return std::min(class_tier + cap_over_tier, highest_level);
}

}  // namespace holdout
