// The weapon table against the rules its values must keep: the bounds of each family, the kinds
// inside a family, the records that are fixed in full, and damage per minute that rises with the
// tier down every column of the catalogue.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "game/weapons/weapon_catalogue.h"
#include "game/weapons/weapon_record.h"

namespace holdout {
namespace {

using Field = double WeaponRecord::*;

struct FieldName {
    Field field;
    const char* name;
};

constexpr FieldName kNumericFields[] = {
    {&WeaponRecord::TSL, "TSL"}, {&WeaponRecord::DA, "DA"},         {&WeaponRecord::RZ, "RZ"},
    {&WeaponRecord::TH, "TH"},   {&WeaponRecord::VL, "VL"},         {&WeaponRecord::ST, "ST"},
    {&WeaponRecord::AT, "AT"},   {&WeaponRecord::KL_pyl, "KL_pyl"}, {&WeaponRecord::OT, "OT"},
    {&WeaponRecord::SA, "SA"},   {&WeaponRecord::RR, "RR"},         {&WeaponRecord::RA, "RA"},
};

struct Range {
    double lo, hi;
};

// Lowest and highest value of each numeric field, family by family, in the order of kNumericFields.
const std::map<int, std::array<Range, 12>> kFamilyBounds{
    {1,
     {{{15, 80},
       {80, 100},
       {0, 0},
       {100, 100},
       {10, 60},
       {0, 0},
       {3, 500},
       {1, 1},
       {0, 0},
       {0.03, 0.7},
       {2, 120},
       {0.5, 5}}}},
    {2,
     {{{40, 65},
       {280, 560},
       {20, 60},
       {55, 80},
       {1, 30},
       {0, 0},
       {1, 80},
       {1, 4},
       {7, 50},
       {0.06, 1.4},
       {2, 35},
       {3, 13}}}},
    {3,
     {{{60, 100},
       {470, 840},
       {15, 40},
       {35, 75},
       {1, 10},
       {0, 0},
       {1, 22},
       {1, 1},
       {5, 17},
       {0.03, 0.1},
       {15, 200},
       {2, 22}}}},
    {4,
     {{{135, 170},
       {580, 1210},
       {10, 30},
       {60, 85},
       {1, 16},
       {0, 0},
       {1, 24},
       {1, 1},
       {5, 12},
       {0.06, 0.3},
       {16, 42},
       {5, 12.5}}}},
    {5,
     {{{70, 210},
       {750, 1650},
       {10, 20},
       {70, 95},
       {0, 250},
       {0, 100},
       {10, 500},
       {1, 1},
       {10, 35},
       {1, 4},
       {2, 24},
       {3.5, 15}}}},
    {6,
     {{{150, 200},
       {600, 1050},
       {15, 35},
       {50, 75},
       {1, 80},
       {0, 0},
       {2, 200},
       {1, 1},
       {4, 15},
       {0.03, 0.1},
       {25, 420},
       {18, 300}}}},
    {7,
     {{{80, 130},
       {300, 480},
       {35, 65},
       {40, 65},
       {3, 20},
       {0, 0},
       {5, 40},
       {3, 8},
       {15, 40},
       {0.06, 2.5},
       {2, 26},
       {4.5, 31}}}},
    {8,
     {{{110, 260},
       {400, 1540},
       {15, 25},
       {100, 100},
       {20, 300},
       {0, 0},
       {18, 1200},
       {1, 1},
       {5, 50},
       {2, 6},
       {2, 10},
       {4, 60}}}},
    {9,
     {{{160, 240},
       {680, 900},
       {10, 25},
       {40, 90},
       {0, 0},
       {5, 175},
       {5, 100},
       {1, 1},
       {3, 35},
       {0.1, 3},
       {3, 270},
       {7.5, 120}}}},
    {10,
     {{{90, 125},
       {280, 420},
       {20, 40},
       {75, 75},
       {0, 0},
       {0, 0},
       {2, 18},
       {1, 1},
       {1, 1},
       {0.03, 0.03},
       {90, 220},
       {12, 60}}}},
    {11,
     {{{120, 200},
       {750, 980},
       {10, 20},
       {70, 90},
       {15, 200},
       {0, 0},
       {20, 350},
       {1, 1},
       {10, 45},
       {0.2, 4},
       {2, 30},
       {2.5, 20}}}},
};

std::string show(const WeaponRecord& w) {
    return std::to_string(w.Seria) + " " + std::string(w.nm_or);
}

bool name_starts(const WeaponRecord& w, std::string_view prefix) {
    return w.nm_or.substr(0, prefix.size()) == prefix;
}
bool name_has(const WeaponRecord& w, std::string_view part) {
    return w.nm_or.find(part) != std::string_view::npos;
}

TEST(WeaponTable, HoldsEveryCodeOnceWithItsTierAndClass) {
    auto all = weapon_records();
    ASSERT_EQ(all.size(), 181u);
    std::map<int, int> per_family;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const WeaponRecord& w = all[i];
        if (i > 0) {
            EXPECT_LT(all[i - 1].Seria, w.Seria) << "out of order or twice: " << show(w);
        }
        const int family = weapon_family(w.Seria);
        const int tier = weapon_tier(w.Seria);
        ++per_family[family];
        EXPECT_EQ(w.lvl_or, tier) << show(w);
        EXPECT_GE(tier, family == 9 || family == 10 ? 2 : 1) << show(w);
        EXPECT_LE(tier, 10) << show(w);
        EXPECT_EQ(w.os_KL, family_class(family)) << show(w);
        EXPECT_TRUE(weapon_variant(w.Seria) > 0 || w.Seria == 1010) << show(w);
        EXPECT_FALSE(w.nm_or.empty()) << w.Seria;
        EXPECT_EQ(find_weapon(w.Seria), &w);
    }
    const std::map<int, int> expected{{1, 29}, {2, 18}, {3, 21}, {4, 20}, {5, 19}, {6, 17},
                                      {7, 19}, {8, 10}, {9, 9},  {10, 9}, {11, 10}};
    EXPECT_EQ(per_family, expected);
}

TEST(WeaponTable, EveryValueLiesWithinItsFamilysBounds) {
    for (const WeaponRecord& w : weapon_records()) {
        const auto& bounds = kFamilyBounds.at(weapon_family(w.Seria));
        for (std::size_t f = 0; f < std::size(kNumericFields); ++f) {
            const double v = w.*kNumericFields[f].field;
            EXPECT_GE(v, bounds[f].lo) << show(w) << " " << kNumericFields[f].name;
            EXPECT_LE(v, bounds[f].hi) << show(w) << " " << kNumericFields[f].name;
        }
        // only a few fields take fractions
        for (Field f : {&WeaponRecord::TSL, &WeaponRecord::DA, &WeaponRecord::RZ, &WeaponRecord::AT, &WeaponRecord::RR,
                        &WeaponRecord::VL, &WeaponRecord::eff_x, &WeaponRecord::eff_y})
            EXPECT_EQ(w.*f, std::floor(w.*f)) << show(w);
    }
}

// The kinds inside a family have narrower bounds and fixed values.
struct KindRule {
    const char* kind;
    bool (*member)(const WeaponRecord&);
    Field field;
    Range range;
};

bool is_hand_weapon(const WeaponRecord& w) {
    return w.os_KL == 1 && w.st_a != 905 && w.st_a != 906;
}
bool is_saw(const WeaponRecord& w) {
    return w.os_KL == 1 && (w.st_a == 905 || w.st_a == 906);
}
bool is_fast_pistol(const WeaponRecord& w) {
    return name_starts(w, "PST") && name_has(w, "(s)");
}
bool is_kl_pistol(const WeaponRecord& w) {
    return name_starts(w, "KL");
}
bool is_svr(const WeaponRecord& w) {
    return name_starts(w, "SVR");
}
bool is_sv(const WeaponRecord& w) {
    return w.os_KL == 4 && !is_svr(w);
}
bool is_light_mg(const WeaponRecord& w) {
    return name_starts(w, "GN");
}
bool is_belt_mg(const WeaponRecord& w) {
    return name_starts(w, "MG");
}
bool is_heavy_mg(const WeaponRecord& w) {
    return w.os_KL == 7 && w.tip_pyl == 3;
}
bool is_auto_shotgun(const WeaponRecord& w) {
    return w.os_KL == 6 && name_has(w, "AV");
}
bool is_pump_shotgun(const WeaponRecord& w) {
    return w.os_KL == 6 && !name_has(w, "AV") && w.Seria != 7011;
}
bool is_grenade_launcher(const WeaponRecord& w) {
    return name_starts(w, "GRM");
}
bool is_rocket_launcher(const WeaponRecord& w) {
    return name_starts(w, "RTL");
}
bool is_bolt_crossbow(const WeaponRecord& w) {
    return w.os_KL == 11 && w.nm_or.back() != 's';
}
bool is_fast_crossbow(const WeaponRecord& w) {
    return w.os_KL == 11 && w.nm_or.back() == 's';
}

const KindRule kKindRules[] = {
    {"hand weapon", is_hand_weapon, &WeaponRecord::RR, {2, 2}},
    {"hand weapon", is_hand_weapon, &WeaponRecord::SA, {0.1, 0.7}},
    {"hand weapon", is_hand_weapon, &WeaponRecord::RA, {0.5, 1.75}},
    {"hand weapon", is_hand_weapon, &WeaponRecord::st_DR, {1, 1}},
    {"saw", is_saw, &WeaponRecord::SA, {0.03, 0.03}},
    {"saw", is_saw, &WeaponRecord::AT, {10, 70}},
    {"saw", is_saw, &WeaponRecord::RA, {1, 5}},
    {"saw", is_saw, &WeaponRecord::st_DR, {0, 0}},
    {"fast pistol", is_fast_pistol, &WeaponRecord::SA, {0.06, 0.3}},
    {"fast pistol", is_fast_pistol, &WeaponRecord::RR, {18, 35}},
    {"fast pistol", is_fast_pistol, &WeaponRecord::AT, {2, 10}},
    {"KL pistol", is_kl_pistol, &WeaponRecord::AT, {4, 80}},
    {"KL pistol", is_kl_pistol, &WeaponRecord::SA, {0.5, 1.4}},
    {"KL pistol", is_kl_pistol, &WeaponRecord::RR, {2, 12}},
    {"SVR rifle", is_svr, &WeaponRecord::SA, {1.5, 4}},
    {"SVR rifle", is_svr, &WeaponRecord::RR, {2, 5}},
    {"SVR rifle", is_svr, &WeaponRecord::st_DR, {1, 1}},
    {"SV rifle", is_sv, &WeaponRecord::SA, {1, 1.25}},
    {"SV rifle", is_sv, &WeaponRecord::RR, {5, 24}},
    {"SV rifle", is_sv, &WeaponRecord::AT, {20, 110}},
    {"GN machine gun", is_light_mg, &WeaponRecord::AT, {2, 30}},
    {"GN machine gun", is_light_mg, &WeaponRecord::RR, {25, 120}},
    {"GN machine gun", is_light_mg, &WeaponRecord::RA, {18, 77}},
    {"MG belt gun", is_belt_mg, &WeaponRecord::SA, {0.03, 0.03}},
    {"MG belt gun", is_belt_mg, &WeaponRecord::AT, {31, 55}},
    {"MG belt gun", is_belt_mg, &WeaponRecord::RR, {200, 420}},
    {"MG belt gun", is_belt_mg, &WeaponRecord::RA, {180, 300}},
    {"MG belt gun", is_belt_mg, &WeaponRecord::OT, {4, 4}},
    {"heavy machine gun", is_heavy_mg, &WeaponRecord::AT, {75, 200}},
    {"heavy machine gun", is_heavy_mg, &WeaponRecord::VL, {20, 80}},
    {"heavy machine gun", is_heavy_mg, &WeaponRecord::RR, {50, 120}},
    {"heavy machine gun", is_heavy_mg, &WeaponRecord::RA, {120, 240}},
    {"semi-automatic shotgun", is_auto_shotgun, &WeaponRecord::SA, {0.06, 0.3}},
    {"semi-automatic shotgun", is_auto_shotgun, &WeaponRecord::RR, {8, 26}},
    {"semi-automatic shotgun", is_auto_shotgun, &WeaponRecord::RA, {12, 31}},
    {"pump shotgun", is_pump_shotgun, &WeaponRecord::SA, {1, 2.5}},
    {"grenade launcher", is_grenade_launcher, &WeaponRecord::AT, {18, 38}},
    {"grenade launcher", is_grenade_launcher, &WeaponRecord::DA, {400, 500}},
    {"rocket launcher", is_rocket_launcher, &WeaponRecord::DA, {820, 1540}},
    {"rocket launcher", is_rocket_launcher, &WeaponRecord::VL, {100, 300}},
    {"rocket launcher", is_rocket_launcher, &WeaponRecord::RR, {2, 4}},
    {"rocket launcher", is_rocket_launcher, &WeaponRecord::RA, {12.5, 60}},
    {"bolt crossbow", is_bolt_crossbow, &WeaponRecord::RR, {2, 2}},
    {"bolt crossbow", is_bolt_crossbow, &WeaponRecord::SA, {2.5, 4}},
    {"bolt crossbow", is_bolt_crossbow, &WeaponRecord::st_DR, {1, 1}},
    {"fast crossbow", is_fast_crossbow, &WeaponRecord::RR, {8, 30}},
    {"fast crossbow", is_fast_crossbow, &WeaponRecord::SA, {0.2, 0.5}},
    {"fast crossbow", is_fast_crossbow, &WeaponRecord::AT, {42, 65}},
    {"fast crossbow", is_fast_crossbow, &WeaponRecord::kl_3AT, {1, 1}},
};

TEST(WeaponTable, EachKindKeepsItsOwnBounds) {
    std::map<std::string, int> members;
    for (const KindRule& rule : kKindRules)
        for (const WeaponRecord& w : weapon_records()) {
            if (!rule.member(w)) continue;
            ++members[rule.kind];
            EXPECT_GE(w.*rule.field, rule.range.lo) << rule.kind << " " << show(w);
            EXPECT_LE(w.*rule.field, rule.range.hi) << rule.kind << " " << show(w);
        }
    // every rule applies to somebody (a mistyped name would silently check nothing)
    for (const KindRule& rule : kKindRules) EXPECT_GT(members[rule.kind], 0) << rule.kind;
}

// Damage that the weapon list fixes by tier: exact figures, or a band for a tier of melee weapons.
TEST(WeaponTable, DamageFollowsTheGrowthOfEachLine) {
    const std::map<int, double> exact{
        {1071, 150},  {1081, 275},  {1091, 350},  {1101, 500},  {5011, 10},  {5022, 35},  {5032, 95},  {5042, 130},
        {5052, 265},  {5062, 330},  {5072, 180},  {5081, 275},  {5091, 500}, {5101, 450}, {8051, 300}, {8061, 420},
        {8071, 375},  {8081, 675},  {8091, 825},  {8101, 1200}, {11011, 20}, {11021, 37}, {11031, 60}, {11041, 95},
        {11061, 160}, {11071, 215}, {11091, 350}, {10021, 2},   {10101, 18}, {3092, 22},  {2032, 4},   {7092, 40},
    };
    for (const auto& [code, damage] : exact) EXPECT_EQ(find_weapon(code)->AT, damage) << code;

    const Range hand_by_tier[] = {{3, 15}, {18, 30}, {45, 75}, {75, 120}, {110, 170}, {135, 260}};
    const std::map<int, double> saw_series{{1072, 15}, {1073, 60}, {1082, 7}, {1083, 100}, {1092, 120}, {1102, 10}};
    for (const WeaponRecord& w : weapon_records()) {
        if (is_hand_weapon(w) && w.lvl_or <= 6) {
            EXPECT_GE(w.AT, hand_by_tier[static_cast<int>(w.lvl_or) - 1].lo) << show(w);
            EXPECT_LE(w.AT, hand_by_tier[static_cast<int>(w.lvl_or) - 1].hi) << show(w);
        }
        if (is_saw(w)) {
            EXPECT_EQ(w.RR, saw_series.at(w.Seria)) << show(w);
        }
        if (w.os_KL == 3 && w.lvl_or == 1) {
            EXPECT_EQ(w.AT, 1) << show(w);
        }
        if (w.os_KL == 3 && w.lvl_or == 10) {
            EXPECT_TRUE(w.AT >= 7 && w.AT <= 10) << show(w);
        }
        if (w.os_KL == 5 && w.lvl_or == 1) {
            EXPECT_LE(w.AT, 2) << show(w);
        }
        if (w.os_KL == 5 && w.lvl_or == 10) {
            EXPECT_TRUE(w.AT >= 12 && w.AT <= 24) << show(w);
        }
    }
    // the launchers cost more research every tier
    for (int tier = 2; tier <= 10; ++tier)
        EXPECT_GT(find_weapon(8001 + tier * 10)->TSL, find_weapon(7991 + tier * 10)->TSL) << tier;
}

// How many weapons hold each stance, and how many are cocked, class by class.
TEST(WeaponTable, StancesAndCockFlagsAreSharedOutAsTheClassesHoldThem) {
    std::map<int, int> stances;
    std::map<int, int> cocked_by_class;
    for (const WeaponRecord& w : weapon_records()) {
        ++stances[static_cast<int>(w.st_a)];
        if (w.st_DR == 1) ++cocked_by_class[static_cast<int>(w.os_KL)];
        EXPECT_EQ(w.tip_pyl == 0, w.os_KL == 1) << show(w);
        EXPECT_EQ(w.effek == 0, w.os_KL == 1) << show(w);
    }
    const std::map<int, int> expected_stances{{901, 3}, {902, 6},  {903, 5},  {904, 8},  {905, 4},  {906, 2},
                                              {907, 1}, {201, 21}, {301, 20}, {401, 31}, {501, 32}, {601, 19},
                                              {602, 6}, {701, 13}, {702, 1},  {801, 4},  {802, 5}};
    EXPECT_EQ(stances, expected_stances);
    const std::map<int, int> expected_cocked{{1, 23}, {4, 11}, {6, 3}, {8, 5}, {9, 2}, {11, 7}};
    EXPECT_EQ(cocked_by_class, expected_cocked);
}

TEST(WeaponTable, TheRecordsGivenInFullAreExact) {
    // code, tier, class, bullet, stance, close range, TSL, DA, RZ, TH, VL, ST, AT, projectiles, OT, SA,
    // RR, RA, sound, cock, muzzle x, y, flash
    const WeaponRecord given[] = {
        {1010, "Shiv(1)", 1, 1, 0, 901, 0, 15, 80, 0, 100, 10, 0, 3, 1, 0, 0.5, 2, 0.5, 101, 1, 23, 1, 0},
        {1073, "Chainsaw(7)", 7, 1, 0, 905, 0, 75, 100, 0, 100, 15, 0, 12, 1, 0, 0.03, 60, 3, 104, 0, 63, 22, 0},
        {2011, "P-1", 1, 2, 1, 201, 0, 40, 420, 35, 60, 1, 0, 1, 1, 15, 0.4, 12, 13, 201, 0, 18, 1, 1},
        {2032, "KL-3", 3, 2, 1, 201, 0, 50, 280, 60, 60, 10, 0, 4, 4, 50, 1.4, 2, 4, 202, 0, 17, 2, 1},
        {3102, "SS-10m", 10, 3, 1, 301, 1, 100, 720, 40, 50, 2, 0, 7, 1, 5, 0.03, 200, 22, 301, 0, 54, 6, 2},
        {4102, "AV-10US", 10, 5, 2, 501, 1, 160, 1210, 10, 85, 8, 0, 12, 1, 5, 0.06, 32, 5.2, 502, 0, 65, 6, 3},
        {5011, "SVR-1", 1, 4, 2, 401, 0, 70, 750, 15, 75, 10, 0, 10, 1, 15, 2, 3, 7, 401, 1, 69, 1, 3},
        {5072, "SVR-7(TSL)", 7, 4, 3, 401, 0, 210, 1270, 15, 85, 0, 100, 180, 1, 20, 3.5, 2, 3.5, 901, 1, 78, 8, 7},
        {5091, "SVR-9", 9, 4, 3, 401, 0, 210, 1650, 10, 95, 250, 0, 500, 1, 35, 3.5, 3, 15, 403, 1, 91, 5, 3},
        {6102, "HNG-10", 10, 7, 3, 701, 1, 200, 1050, 15, 75, 80, 0, 200, 1, 14, 0.1, 80, 240, 703, 0, 96, 9, 4},
        {7092, "D-9", 9, 6, 1, 602, 1, 125, 300, 60, 60, 10, 0, 40, 8, 18, 2.5, 4, 22, 602, 0, 60, 5, 3},
        {8011, "GRM-1", 1, 8, 5, 801, 0, 110, 400, 25, 100, 20, 0, 18, 1, 5, 4, 2, 4, 801, 1, 59, 5, 5},
        {8101, "RTL-10RX", 10, 8, 6, 802, 0, 260, 1540, 15, 100, 300, 0, 1200, 1, 50, 6, 4, 60, 802, 0, 121, 18, 6},
        {9061, "TSL-6 RTL", 6, 9, 8, 702, 0, 205, 780, 20, 90, 0, 175, 100, 1, 35, 3, 3, 10, 901, 1, 72, 12, 7},
        {9101, "TSL-10 MG", 10, 9, 8, 701, 1, 240, 820, 25, 40, 0, 10, 15, 1, 3, 0.1, 270, 120, 901, 0, 80, 21, 7},
        {10101, "OG-10", 10, 10, 7, 701, 1, 125, 400, 40, 75, 0, 0, 18, 1, 1, 0.03, 220, 60, 805, 0, 74, 18, 8},
        {11011, "CRS-1", 1, 11, 4, 401, 0, 120, 750, 20, 80, 15, 0, 20, 1, 30, 3, 2, 3, 1101, 1, 55, 9, 9},
        {11101, "CRS-10s", 10, 11, 4, 401, 1, 190, 920, 15, 80, 30, 0, 50, 1, 16, 0.2, 30, 20, 1101, 0, 68, 9, 9},
    };
    const Field all_fields[] = {
        &WeaponRecord::lvl_or, &WeaponRecord::os_KL, &WeaponRecord::tip_pyl, &WeaponRecord::st_a,
        &WeaponRecord::kl_3AT, &WeaponRecord::TSL,   &WeaponRecord::DA,      &WeaponRecord::RZ,
        &WeaponRecord::TH,     &WeaponRecord::VL,    &WeaponRecord::ST,      &WeaponRecord::AT,
        &WeaponRecord::KL_pyl, &WeaponRecord::OT,    &WeaponRecord::SA,      &WeaponRecord::RR,
        &WeaponRecord::RA,     &WeaponRecord::sn_KL, &WeaponRecord::st_DR,   &WeaponRecord::eff_x,
        &WeaponRecord::eff_y,  &WeaponRecord::effek};
    for (const WeaponRecord& g : given) {
        const WeaponRecord* w = find_weapon(g.Seria);
        ASSERT_NE(w, nullptr) << g.Seria;
        EXPECT_EQ(w->nm_or, g.nm_or);
        for (std::size_t f = 0; f < std::size(all_fields); ++f)
            EXPECT_EQ(w->*all_fields[f], g.*all_fields[f]) << g.Seria << " field " << f;
    }
}

TEST(WeaponTable, DamagePerMinuteRisesWithTheTierDownEveryCatalogueColumn) {
    // the weapon panel's own example: 10 damage, magazine 8, 0.5 s a shot, 2 s reload
    EXPECT_EQ(damage_per_minute(10, 1, 8, 0.5, 0, 2), 800);
    int pairs = 0;
    for (int line = 1; line <= catalogue_lines; ++line)
        for (int column = 1; column <= catalogue_columns; ++column) {
            const WeaponRecord* previous = nullptr;
            for (int tier = 1; tier <= catalogue_tiers; ++tier) {
                const int code = catalogue_weapon(line, tier, column);
                if (code == 0) continue;
                const WeaponRecord* w = find_weapon(code);
                ASSERT_NE(w, nullptr) << "catalogue cell without a weapon: " << code;
                EXPECT_EQ(w->lvl_or, tier) << show(*w);
                if (previous != nullptr) {
                    ++pairs;
                    EXPECT_GT(damage_per_minute(*w), damage_per_minute(*previous))
                        << "line " << line << " column " << column << ": " << show(*previous) << " "
                        << damage_per_minute(*previous) << " then " << show(*w) << " " << damage_per_minute(*w);
                }
                previous = w;
            }
        }
    EXPECT_GT(pairs, 250);
}

TEST(WeaponCatalogue, CellsMatchTheLinesAndTiersOfTheClasses) {
    EXPECT_EQ(catalogue_weapon(2, 2, 1), 1021);
    EXPECT_EQ(catalogue_weapon(3, 4, 1), 1042);
    EXPECT_EQ(catalogue_weapon(7, 10, 5), 8101);
    EXPECT_EQ(catalogue_weapon(1, 2, 5), 7021);
    EXPECT_EQ(catalogue_weapon(6, 2, 2), 7021);
    EXPECT_EQ(catalogue_weapon(0, 1, 1), 0);
    EXPECT_EQ(catalogue_weapon(1, 11, 1), 0);
    EXPECT_EQ(catalogue_weapon(1, 1, 7), 0);
    std::set<std::pair<int, int>> sixth_column;
    for (int line = 1; line <= catalogue_lines; ++line)
        for (int tier = 1; tier <= catalogue_tiers; ++tier)
            if (catalogue_weapon(line, tier, 6) != 0) sixth_column.insert({line, tier});
    const std::set<std::pair<int, int>> expected{{3, 2}, {3, 3}, {3, 4}, {6, 2}, {6, 3}};
    EXPECT_EQ(sixth_column, expected);
    // the starting kit stands in no cell
    for (int line = 1; line <= catalogue_lines; ++line)
        for (int tier = 1; tier <= catalogue_tiers; ++tier)
            for (int column = 1; column <= catalogue_columns; ++column)
                for (int kit : {1010, 2011, 5011}) EXPECT_NE(catalogue_weapon(line, tier, column), kit);
}

TEST(WeaponLookup, LoadsARecordAndLeavesTheFieldsAloneForAnUnknownCode) {
    WeaponRecord fields{};
    for (int code : {1010, 2011, 5011}) EXPECT_TRUE(load_weapon(code, fields));
    EXPECT_EQ(fields.nm_or, "SVR-1");  // three lookups in a row leave the last one
    for (int code : {0, 9011, 10011, 1020, 6073, -5}) {
        EXPECT_FALSE(load_weapon(code, fields)) << code;
        EXPECT_EQ(fields.Seria, 5011) << code;
        EXPECT_EQ(fields.AT, 10) << code;
    }
    EXPECT_TRUE(load_weapon(2012, fields));  // the tier-1 pistol among the high tiers
    EXPECT_EQ(fields.lvl_or, 1);
    EXPECT_EQ(find_weapon(6071)->nm_or, "MG-7");
    EXPECT_EQ(find_weapon(6072)->nm_or, "HGN-7");
    EXPECT_EQ(find_weapon(1101)->nm_or, "\xD0\xA1utter(10)");  // Cyrillic Es, not a Latin C
    EXPECT_NE(weapon_picture(1010), weapon_in_hand(1010));
    EXPECT_NE(weapon_picture(1010), weapon_picture(1011));
}

}  // namespace
}  // namespace holdout
