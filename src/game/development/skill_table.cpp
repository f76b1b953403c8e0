// The skills, by code.

#include "game/development/skill_table.h"

#include <cmath>

namespace holdout {

namespace {

using S = BonusStat;

constexpr SkillRow one(int code, S a, double pa) {
    return {code, 1, {{{a, pa}, {a, 0}, {a, 0}}}};
}
constexpr SkillRow two(int code, S a, S b, double p) {
    return {code, 2, {{{a, p}, {b, p}, {b, 0}}}};
}
constexpr SkillRow two(int code, S a, double pa, S b, double pb) {
    return {code, 2, {{{a, pa}, {b, pb}, {b, 0}}}};
}
constexpr SkillRow all_damage(int code, double p) {
    return {code, 3, {{{S::S1_AT_dop, p}, {S::S2_AT_dop, p}, {S::S3_AT_dop, p}}}};
}

constexpr std::array<SkillRow, 37> rows{{
    one(100, S::rs_eng, 2),
    two(111, S::S2_TH, S::S3_TH, 1),
    one(121, S::S3_AT_dop, 5),
    one(122, S::sk, 3),
    one(131, S::sp_raz, 5),
    two(132, S::S2_SA_dop, 10, S::S2_RA_dop, 5),
    two(141, S::st_lov_d, S::st_lov_m, 20),
    one(142, S::S3_krit, 10),
    one(151, S::B_poisk, 5),
    one(152, S::S3_DA_dop, 5),
    one(161, S::S3_RA_dop, 15),
    one(162, S::S3_AT_dop, 5),
    two(171, S::S1_AT_dop, S::S1_SA_dop, 25),
    one(172, S::S3_SA_dop, 7),
    all_damage(211, 1),
    two(221, S::sp_bol, S::sp_krv, 5),
    two(231, S::st_obr_d, S::st_obr_m, 15),
    two(241, S::S2_TH, S::S3_TH, 1),
    one(251, S::S3_OT_dop, 5),
    one(252, S::S3_AT_dop, 5),
    one(261, S::S3_DA_dop, 5),
    one(262, S::S3_AT_dop, 5),
    one(263, S::S3_RA_dop, 5),
    one(271, S::S3_RA_dop, 10),
    one(272, S::S3_SA_dop, 10),
    one(273, S::BR, 4),
    two(311, S::S2_TH, S::S3_TH, 1),
    one(321, S::S2_RA_dop, 5),
    all_damage(331, 2),
    one(341, S::S3_AT_dop, 5),
    one(342, S::S3_SA_dop, 5),
    two(351, S::S2_OT_dop, S::S3_OT_dop, 10),
    one(352, S::S3_RA_dop, 5),
    one(361, S::S3_RA_dop, 10),
    one(362, S::S3_AT_dop, 8),
    one(371, S::S1_AT_dop, 40),
    one(372, S::sk, 6),
}};

}  // namespace

int skill_slot(double code) {
    return static_cast<int>(std::fmod(std::floor(code / 10), 10)) + 1;
}

std::optional<SkillRow> skill_row(double code) {
    for (const SkillRow& r : rows)
        if (r.code == code) return r;
    return std::nullopt;
}

}  // namespace holdout
