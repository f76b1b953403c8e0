// The skills, by code.

#include "game/development/skill_table.h"

#include <cmath>

#include "game/core/text_marks.h"

namespace holdout {

namespace {

using S = BonusStat;

// The card wording and icon frame of one row, passed to the builders below as one braced argument,
// so the order name, effect, scope, frame matters. The words are display only: the amounts a level
// adds are given separately in each row, so changing one leaves the other as it was.
struct Texts {
    std::string_view name, effect, scope;
    int frame;
};

// Builds a row that raises a single value. The two spare effect entries repeat the same stat with
// 0 points per level, so they add nothing even if a reader goes past count.
constexpr SkillRow one(int code, Texts t, S a, double pa) {
    return {code, t.name, t.effect, t.scope, t.frame, 1, {{{a, pa}, {a, 0}, {a, 0}}}};
}
// Builds a row where two values rise by the same amount: 111 adds 1 per level to both S2_TH and
// S3_TH. The overload is picked by argument type, a second stat directly after the first meaning a
// shared amount.
constexpr SkillRow two(int code, Texts t, S a, S b, double p) {
    return {code, t.name, t.effect, t.scope, t.frame, 2, {{{a, p}, {b, p}, {b, 0}}}};
}
// The form for two different amounts, each written after its own stat: 132 gives 10 per level to
// S2_SA_dop and 5 to S2_RA_dop.
constexpr SkillRow two(int code, Texts t, S a, double pa, S b, double pb) {
    return {code, t.name, t.effect, t.scope, t.frame, 2, {{{a, pa}, {b, pb}, {b, 0}}}};
}
// Fills all three effect entries with one amount, so count is 3 and there is no spare entry.
constexpr SkillRow all_damage(int code, Texts t, double p) {
    return {code, t.name, t.effect, t.scope, t.frame, 3, {{{S::S1_AT_dop, p}, {S::S2_AT_dop, p}, {S::S3_AT_dop, p}}}};
}

// Some effect lines state more than a level gives (241 says 2 % and gives one point); the
// cards keep the words the players know.
constexpr std::array<SkillRow, 37> rows{{
    one(100,
        {catalogue_text("basic skills"), catalogue_text("stamina +2%"), catalogue_text("reduces energy consumption"),
         0},
        S::rs_eng, 2),
    two(111, {catalogue_text("fire precision"), catalogue_text("+1% accuracy"), catalogue_text("all weapons"), 0},
        S::S2_TH, S::S3_TH, 1),
    one(121, {catalogue_text("recon by fire"), catalogue_text("+5% damage"), catalogue_text("main weapon"), 1},
        S::S3_AT_dop, 5),
    one(122, {catalogue_text("repositioning"), catalogue_text("+3% to velocity"), catalogue_text("running/walking"), 4},
        S::sk, 3),
    one(131,
        {catalogue_text("experienced scout"), catalogue_text("+5% damage resistance"),
         catalogue_text("active on raids"), 1},
        S::sp_raz, 5),
    two(132,
        {catalogue_text("basis of survival"), catalogue_text("+10% handgun fire rate"),
         catalogue_text("+5% handgun reloading"), 4},
        S::S2_SA_dop, 10, S::S2_RA_dop, 5),
    two(141,
        {catalogue_text("quick setup"), catalogue_text("+20% to setup speed"), catalogue_text("simple/complex traps"),
         2},
        S::st_lov_d, S::st_lov_m, 20),
    one(142,
        {catalogue_text("experienced gunman"), catalogue_text("+10% critical damage"), catalogue_text("main weapon"),
         5},
        S::S3_krit, 10),
    one(151, {catalogue_text("search expert"), catalogue_text("+5% raid gains"), catalogue_text("active on raids"), 2},
        S::B_poisk, 5),
    one(152, {catalogue_text("accuracy"), catalogue_text("+5% range"), catalogue_text("main weapon"), 5}, S::S3_DA_dop,
        5),
    one(161, {catalogue_text("combat skills"), catalogue_text("+15% reloading"), catalogue_text("main weapon"), 3},
        S::S3_RA_dop, 15),
    one(162, {catalogue_text("weak points"), catalogue_text("+5% damage"), catalogue_text("main weapon"), 6},
        S::S3_AT_dop, 5),
    two(171,
        {catalogue_text("melee master"), catalogue_text("+25% damage and attack speed"), catalogue_text("melee weapon"),
         3},
        S::S1_AT_dop, S::S1_SA_dop, 25),
    one(172, {catalogue_text("elite sniper"), catalogue_text("+7% fire rate"), catalogue_text("main weapon"), 6},
        S::S3_SA_dop, 7),
    all_damage(211, {catalogue_text("ability to kill"), catalogue_text("+1% damage"), catalogue_text("all weapons"), 0},
               1),
    two(221,
        {catalogue_text("special training"), catalogue_text("+5% resistance"), catalogue_text("infection/bleeding"), 0},
        S::sp_bol, S::sp_krv, 5),
    two(231,
        {catalogue_text("advanced defense"), catalogue_text("+15% construction speed"),
         catalogue_text("protective works"), 1},
        S::st_obr_d, S::st_obr_m, 15),
    two(241, {catalogue_text("basic training"), catalogue_text("+2% accuracy"), catalogue_text("all weapons"), 1},
        S::S2_TH, S::S3_TH, 1),
    one(251, {catalogue_text("combat skill"), catalogue_text("+5% stabilization"), catalogue_text("main weapon"), 2},
        S::S3_OT_dop, 5),
    one(252, {catalogue_text("dead reckoning"), catalogue_text("+5% damage"), catalogue_text("main weapon"), 5},
        S::S3_AT_dop, 5),
    one(261, {catalogue_text("fire precision"), catalogue_text("+5% firing range"), catalogue_text("main weapon"), 4},
        S::S3_DA_dop, 5),
    one(262, {catalogue_text("destructive fire"), catalogue_text("+5% damage"), catalogue_text("main weapon"), 3},
        S::S3_AT_dop, 5),
    one(263, {catalogue_text("experienced fighter"), catalogue_text("+5% reloading"), catalogue_text("main weapon"), 6},
        S::S3_RA_dop, 5),
    one(271, {catalogue_text("basic support"), catalogue_text("+10% reloading"), catalogue_text("main weapon"), 4},
        S::S3_RA_dop, 10),
    one(272, {catalogue_text("covering fire"), catalogue_text("+10% fire rate"), catalogue_text("main weapon"), 3},
        S::S3_SA_dop, 10),
    one(273,
        {catalogue_text("elite storm trooper"), catalogue_text("+4% armor"), catalogue_text("dodging in combat"), 6},
        S::BR, 4),
    two(311, {catalogue_text("primary training"), catalogue_text("+1% accuracy"), catalogue_text("main weapon"), 0},
        S::S2_TH, S::S3_TH, 1),
    one(321,
        {catalogue_text("battle fortress"), catalogue_text("+5% reloading"), catalogue_text("secondary weapon"), 1},
        S::S2_RA_dop, 5),
    all_damage(331,
               {catalogue_text("military superiority"), catalogue_text("+2% damage"), catalogue_text("all weapons"), 1},
               2),
    one(341, {catalogue_text("fire barrier"), catalogue_text("+5% damage"), catalogue_text("main weapon"), 2},
        S::S3_AT_dop, 5),
    one(342, {catalogue_text("heavy cover"), catalogue_text("+5% fire rate"), catalogue_text("main weapon"), 4},
        S::S3_SA_dop, 5),
    two(351,
        {catalogue_text("improved hydraulics"), catalogue_text("+10% stabilization"), catalogue_text("all weapons"), 2},
        S::S2_OT_dop, S::S3_OT_dop, 10),
    one(352, {catalogue_text("spare unit of fire"), catalogue_text("+5% reloading"), catalogue_text("main weapon"), 4},
        S::S3_RA_dop, 5),
    one(361, {catalogue_text("advanced reloading"), catalogue_text("+10% reloading"), catalogue_text("main weapon"), 3},
        S::S3_RA_dop, 10),
    one(362, {catalogue_text("ability to blow up"), catalogue_text("+8% damage"), catalogue_text("main weapon"), 5},
        S::S3_AT_dop, 8),
    one(371, {catalogue_text("crusher"), catalogue_text("+40% damage"), catalogue_text("melee weapon"), 3},
        S::S1_AT_dop, 40),
    one(372,
        {catalogue_text("modified exoskeleton"), catalogue_text("+6% velocity"), catalogue_text("running/walking"), 5},
        S::sk, 6),
}};

// Skill points per level by slot: a level L costs ceil(L x factor).
constexpr std::array<double, 8> cost_factor{0.1, 0.25, 0.5, 0.6, 0.8, 1, 1.2, 1.5};

// Takes over from the tier rule above tier 8, where tier + 2 would pass 10.
constexpr double highest_level = 10;
constexpr double cap_over_tier = 2;

}  // namespace

// Dividing by 10 and flooring drops the branch digit, and the remainder by 10 drops the line: 273
// becomes 27, then 7, then slot 8. The result alone does not prove that a skill exists: code 0
// also gives slot 1, and a tens digit of 8 or 9 gives a slot beyond 8.
int skill_slot(double code) {
    return static_cast<int>(std::fmod(std::floor(code / 10), 10)) + 1;
}

// Keeps the hundreds only, so 273 gives 2. A code below 100, such as 0, gives no valid line, and
// rank_strip_of_line turns that into the empty strip.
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

// Scans the table for an exact match, so 0, a fractional code or a gap such as 112 finds nothing.
// The codes are unique, which makes the row order irrelevant. The caller gets its own copy of the
// row.
std::optional<SkillRow> skill_row(double code) {
    for (const SkillRow& r : rows)
        if (r.code == code) return r;
    return std::nullopt;
}

// Both checks are needed. The slot test refuses a real skill held in the wrong place: 121 belongs
// to slot 3, so asking for it in slot 2 gives nothing. The table lookup then refuses codes whose
// digits merely fit, such as 0 in slot 1.
std::optional<SkillRow> skill_in_slot(double code, int slot) {
    if (skill_slot(code) != slot) return std::nullopt;
    return skill_row(code);
}

// Prices a single level, not the sum up to it. In slot 3 levels 1 to 4 cost 1, 1, 2 and 2, so
// reaching level 4 takes 6 points in total. Since the price depends only on slot and level,
// lowering a level returns exactly what raising it cost.
double skill_level_cost(int slot, double level) {
    // The slot test keeps the array index below within its eight entries. The level is not checked
    // against the cap here; that is left to the caller.
    if (slot < 1 || slot > 8 || level <= 0) return 0;
    return std::ceil(level * cost_factor[static_cast<std::size_t>(slot - 1)]);
}

// Tier 1 allows level 3 and tier 8 level 10; tier 9 would give 11 and is cut to 10. There is no
// lower bound, so tier 0 still allows level 2.
double skill_level_cap(double class_tier) {
    return std::min(class_tier + cap_over_tier, highest_level);
}

}  // namespace holdout
