// The development tables: skill costs and slots, the class tree, card texts, research and
// modification prices.

#include <gtest/gtest.h>

#include <set>

#include "engine/world.h"
#include "game/development/class_tree.h"
#include "game/development/modification_table.h"
#include "game/development/skill_table.h"
#include "game/development/weapon_research.h"
#include "game/test_room.h"
#include "game/weapons/armour_table.h"
#include "game/weapons/weapon_catalogue.h"
#include "game/weapons/weapon_record.h"

namespace holdout {
namespace {

// The expected table has one row per slot and one column per level. Its numbers fit a fixed factor
// per slot times the level, rounded up: slot 8 fits 1.5, so level 3 gives 4.5 and costs 5, while
// slot 2 fits 0.25, so levels 1 to 4 all cost 1.
TEST(DevelopmentTables, SkillLevelsCostTheirSlotsFactorRoundedUp) {
    const int costs[8][10] = {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1},    {1, 1, 1, 1, 2, 2, 2, 2, 3, 3},
                              {1, 1, 2, 2, 3, 3, 4, 4, 5, 5},    {1, 2, 2, 3, 3, 4, 5, 5, 6, 6},
                              {1, 2, 3, 4, 4, 5, 6, 7, 8, 8},    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                              {2, 3, 4, 5, 6, 8, 9, 10, 11, 12}, {2, 3, 5, 6, 8, 9, 11, 12, 14, 15}};
    for (int slot = 1; slot <= 8; ++slot)
        for (int level = 1; level <= 10; ++level)
            EXPECT_EQ(skill_level_cost(slot, level), costs[slot - 1][level - 1]) << slot << " " << level;
    // Level 0 lies outside the table and costs nothing.
    EXPECT_EQ(skill_level_cost(3, 0), 0);
    // The cap stops growing at 10, which is also the last level the cost table above covers.
    EXPECT_EQ(skill_level_cap(1), 3);   // a recruit
    EXPECT_EQ(skill_level_cap(8), 10);  // and above
    EXPECT_EQ(skill_level_cap(10), 10);
}

// The slot is the tens digit plus one, because slots count from 1: code 122 has tens digit 2 and
// sits in slot 3, and 372 sits in slot 8. The hundreds digit is the line.
TEST(DevelopmentTables, EverySkillBelongsToTheSlotOfItsTensDigitAndCountsOnlyThere) {
    const std::set<int> codes{100, 111, 211, 311, 121, 122, 221, 321, 131, 132, 231, 331, 141,
                              142, 241, 341, 342, 151, 152, 251, 252, 351, 352, 161, 162, 261,
                              262, 263, 361, 362, 171, 172, 271, 272, 273, 371, 372};
    // A set drops duplicates, so a code typed twice in the list above would show up here as a
    // smaller size.
    ASSERT_EQ(codes.size(), 37u);
    for (int code : codes) {
        const int slot = skill_slot(code);
        EXPECT_TRUE(skill_in_slot(code, slot)) << code;
        // The neighbouring slot must refuse the code. Slot 8 wraps round to 1 so that the question
        // stays within the eight slots.
        EXPECT_FALSE(skill_in_slot(code, slot == 8 ? 1 : slot + 1)) << code;
    }
    EXPECT_FALSE(skill_in_slot(122, 2));
    EXPECT_EQ(skill_in_slot(122, 3)->name, "repositioning");
    EXPECT_EQ(skill_row(121)->frame, 1);
    EXPECT_EQ(rank_strip_of_line(skill_line(372)), RankStrip::line_c);
    // Code 0 means "no skill" and has no row; the last tier of the class tree relies on this
    // value.
    EXPECT_FALSE(skill_row(0));
}

// Walks every class code from 0 to 70 with each of its three possible cards. Codes and cards
// without a promotion give null and are skipped, so gaps in the numbering do no harm.
TEST(DevelopmentTables, TheClassTreeStepsOneTierAndFillsEachSkillSlotOnce) {
    std::map<int, int> targeted;
    for (int from = 0; from <= 70; ++from) {
        for (int card = 1; card <= 3; ++card) {
            const PromotionOption* o = promotion_option(from, card);
            if (!o) continue;
            ++targeted[o->to];
            const auto here = armour_row(from), there = armour_row(o->to);
            ASSERT_TRUE(here && there) << from << " -> " << o->to;
            // The recruit, class 0, is a special case: his cards must lead to tier 1 whatever tier
            // his own armour row holds.
            EXPECT_EQ(there->lvl_bron, from == 0 ? 1 : here->lvl_bron + 1) << from << " -> " << o->to;
            if (there->lvl_bron <= 7) {
                // Tier N fills slot N + 1, since slot 1 is not filled by a promotion. Class 2, a
                // tier 2 scout, gets skill 121 in slot 3; tier 7 fills slot 8, the last, so a
                // higher tier has no slot left.
                EXPECT_EQ(o->nom_NAVK, there->lvl_bron + 1) << o->to;
                EXPECT_EQ(skill_slot(o->apg_NAVK), o->nom_NAVK) << o->to;
                // light classes learn line A, medium line B, heavy line C
                const int group = o->to <= 13 || (o->to >= 50 && o->to <= 55)   ? 1
                                  : o->to <= 25 || (o->to >= 56 && o->to <= 64) ? 2
                                                                                : 3;
                EXPECT_EQ(skill_line(o->apg_NAVK), group) << o->to;
                // The option and the skill table each hold this number, so a change to one needs
                // the same change in the other.
                EXPECT_EQ(skill_row(o->apg_NAVK)->frame, o->n_rang) << o->to;
            } else {
                EXPECT_EQ(o->apg_NAVK, 0) << o->to;
            }
        }
    }
    // There are 57 distinct targets, each reached by exactly one card, so every promoted class has
    // a single path back and no slot is filled twice along it.
    EXPECT_EQ(targeted.size(), 57u);
    for (const auto& [to, n] : targeted) EXPECT_EQ(n, 1) << to;

    struct Offer {
        int from;
        std::array<bool, 3> cards;
    };
    for (const Offer& c :
         {Offer{0, {true, true, true}}, Offer{1, {true, true, false}}, Offer{17, {true, true, false}},
          Offer{21, {true, true, false}}, Offer{28, {true, true, false}}, Offer{5, {true, false, false}},
          Offer{52, {false, false, false}}, Offer{70, {false, false, false}}})
        EXPECT_EQ(offered_cards(c.from), c.cards) << c.from;
    EXPECT_EQ(promotion_option(0, 1)->res_1, 10);
    // The same sum as in the next line: 10 / 100 is 0.1, which rounds up to 1, plus 10 makes 11.
    EXPECT_EQ(promotion_strength(10, 0, 0), 11);
    EXPECT_EQ(promotion_strength(250, 25, 2), 17);  // ceil(2.5 + 2.5 + 2) + 10
}

TEST(DevelopmentTables, CardTextsNameTheClassAndItsValues) {
    testing::TestRoom room;
    const engine::Instance& t = room.w().create<engine::Instance>(0, 0);
    EXPECT_EQ(class_card_text(1, t),
              "light infantry\r\n\t+20% movement speed\r\n\tarmor 3\r\n\r\n\tmain modification\r\n\tscout/sniper");
    // Texts are compared whole, so the trailing line break and tab belong to the expected result.
    EXPECT_EQ(class_card_text(3, t), "scout II\r\n\t+20% movement speed\r\n\t+10% income in raids\r\n\tarmor 9\r\n\t");
    EXPECT_NE(class_card_text(51, t).find("+35% revenue in raids"), std::string::npos);
    EXPECT_EQ(class_card_text(60, t),
              "tactical squad\r\n\t+50% clearing debris\r\n\t+20% damage (additional weapon)\r\n\t+10% movement "
              "speed\r\n\tarmor 24\r\n\t-assault rifle\r\n\t-energy weapon\r\n\t-sniper rifle");
    EXPECT_EQ(class_card_text(29, t),
              "tank M1\r\n\t-50% movement speed\r\n\tarmor 50\r\n\tno negative consequences\r\n\tin close "
              "combat\r\n\r\n\t+heavy machine gun\r\n\t+flamethrowers");
    EXPECT_EQ(class_card_text(16, t), "veteran soldier\r\n\t+35% clearing debris\r\n\tarmor 14");
    EXPECT_EQ(class_card_text(0, t), "");
}

// Production lowers the price and the result is rounded up. At production 10 the expected details
// fit a division by 1.4: 390 becomes 278.6 and costs 279, and 5 becomes 3.6 and costs 4.
TEST(DevelopmentTables, ResearchPricesScaleByResearchValueAndProduction) {
    struct Case {
        double tier, TSL, production;
        std::array<double, 3> price;
    };
    const Case cases[] = {
        {1, 25, 0, {5, 0, 0}},         // "Knife(1)"
        {1, 25, 10, {4, 0, 0}},        //
        {10, 260, 0, {390, 52, 16}},   // "RTL-10RX"
        {10, 260, 10, {279, 38, 12}},  //
        {4, 80, 0, {40, 7, 0}},        // "SS-4m": tier 4 asks more details than tier 5
        {5, 80, 0, {20, 8, 1}},        // "SS-5m"
        {8, 55, 0, {55, 9, 3}},        // whole products stay whole: 55, not 56
        {8, 110, 0, {110, 18, 5}},     //
        {4, 110, 0, {55, 9, 0}},       //
        {0, 60, 0, {0, 0, 0}},         // a recruit has no tier to price
    };
    for (const Case& c : cases) EXPECT_EQ(weapon_research_price(c.tier, c.TSL, c.production), c.price) << c.TSL;
    // the light infantry's row
    std::vector<double> details;
    // A column without a weapon finds no record and adds nothing, which is why six columns yield
    // five prices.
    for (int column = 1; column <= 6; ++column)
        if (const WeaponRecord* r = find_weapon(catalogue_weapon(1, 1, column)))
            details.push_back(weapon_research_price(1, r->TSL, 0)[0]);
    EXPECT_EQ(details, (std::vector<double>{5, 8, 12, 13, 24}));
}

TEST(DevelopmentTables, EveryCatalogueWeaponHasAResearchValue) {
    for (int line = 1; line <= catalogue_lines; ++line)
        for (int tier = 1; tier <= catalogue_tiers; ++tier)
            for (int column = 1; column <= catalogue_columns; ++column)
                if (const int code = catalogue_weapon(line, tier, column)) {
                    EXPECT_GT(find_weapon(code)->TSL, 0) << code;  // nothing is researched for free
                }
    // Several of these values, such as 25, 260, 80, 55 and 110, are typed by hand in the price
    // cases above, so keep both in step when a weapon's value changes.
    const std::pair<int, double> values[] = {{1011, 25},  {8101, 260}, {3042, 80}, {3052, 80},   {5072, 210},
                                             {10061, 90}, {9101, 240}, {1101, 80}, {11021, 135}, {6012, 175},
                                             {7101, 130}, {4012, 145}, {2091, 55}, {8011, 110}};
    for (const auto& [code, TSL] : values) EXPECT_EQ(find_weapon(code)->TSL, TSL) << code;
}

TEST(DevelopmentTables, ExtraMagazinesReturnByTheOldMainWeaponsClass) {
    // Classes 1 and 2 return nothing and class 7 has the highest factor. The pairs cover classes 1
    // to 11 once each.
    const std::pair<double, double> factors[] = {{2, 0},  {3, 20}, {4, 33},  {5, 33},  {6, 33}, {7, 100},
                                                 {8, 50}, {9, 50}, {10, 50}, {11, 50}, {1, 0}};
    for (const auto& [klass, factor] : factors) EXPECT_EQ(magazine_return_factor(klass), factor) << klass;
}

TEST(DevelopmentTables, ModificationPricesCapsAndTexts) {
    // Prices run in three bands. Up to level 10 it is 5 details a level, with level 0 priced like
    // level 1. From 11 it is 2 a level plus one of the second resource for each level above 10, so
    // 20 costs 40 and 10. From 21 it is 1 a level, and the third resource counts levels above 20:
    // 29 costs 29, 19 and 9.
    const std::pair<double, std::array<double, 3>> prices[] = {
        {0, {5, 0, 0}},    {1, {5, 0, 0}},    {10, {50, 0, 0}},  {11, {22, 1, 0}},
        {20, {40, 10, 0}}, {21, {21, 11, 1}}, {29, {29, 19, 9}},
    };
    for (const auto& [level, price] : prices) EXPECT_EQ(modification_price(level), price) << level;
    // The expected caps fit the first argument plus twice the second: 3 + 2 * 10 = 23.
    EXPECT_EQ(modification_cap(3, 0), 3);
    EXPECT_EQ(modification_cap(3, 10), 23);
    EXPECT_EQ(modification_cap(10, 10), 30);
    EXPECT_EQ(modification_text(1, 1)->name, "shiv");
    EXPECT_EQ(modification_text(6, 2)->effect, "+3% reloading speed");
    // Class 12 has no texts, and a class has no fourth modification, so both lookups come back
    // empty.
    EXPECT_FALSE(modification_text(12, 1));
    EXPECT_FALSE(modification_text(5, 4));
    // the shotgun's reload gives 2 a level whatever it says; the crossbow's drawing
    // mechanism shortens the time between bolts
    EXPECT_EQ(modification_row(3, 6)->mods[1].stat, BonusStat::S3_RA_dop);
    // Rows take the slot first and then the weapon class, while texts take the class first.
    // Modifications count from 1 in texts but from 0 in a row, so mods[1] here is the one whose
    // text is modification_text(6, 2).
    EXPECT_EQ(modification_row(2, 6)->mods[1].per_level, 2);
    EXPECT_EQ(modification_row(3, 11)->mods[2].stat, BonusStat::S3_SA_dop);
    // a class in a slot that cannot carry it has no modifications there
    EXPECT_FALSE(modification_row(2, 5));
    EXPECT_FALSE(modification_row(1, 3));
    EXPECT_EQ(modification_row(1, 1)->mods[2].stat, BonusStat::S1_krit);
}

}  // namespace
}  // namespace holdout
