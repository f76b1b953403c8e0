// What each recipe card asks and gives, after the halving and at its multiplier.

#include <gtest/gtest.h>

#include "engine/texts.h"
#include "game/core/sistem.h"
#include "game/research/recipes.h"

namespace holdout {
namespace {

// One row: a recipe code and its multiplier, then the two costs, the yield and the total seconds
// expected on the card.
struct RecipeCase {
    double code, xKrat;
    double res_1, res_2, kol_res, seconds;
};

// Code 181 shows why the order matters: 5 s halves to 2.5 and rounds up to 3, so ten take 30 s,
// while halving last would give 25. Costs and time grow with the multiplier, but the stove and
// generator rows keep the same kol_res, 13 and 220, at 1 and at 10.
TEST(Recipes, HalvingComesBeforeTheMultiplier) {
    ob_sistem s;
    // These levels feed the rows below: str_elek at 2 makes the generator's 300 + 30 x 2 = 360 s,
    // and str_medp at 10 brings the bandage down to 5 medications, 25 for five.
    s.str_elek = 2;
    s.str_otop = 1;
    s.str_vert = 3;
    s.str_kyhn = 2;
    s.str_medp = 10;
    s.vig_razr = 1;
    // clang-format off
    const RecipeCase cases[] = {
        {101, 1, 0, 0, 1, 1},
        {181, 1, 5, 0, 1, 3},                 // 5 s halved, rounded up
        {185, 1, 2, 0, 1, 8},
        {181, 10, 50, 0, 10, 30},             // not 25
        {141, 1, 100, 0, 13, 300},            // stove: not halved, shows its heat
        {141, 10, 1000, 0, 13, 3000},
        {145, 10, 0, 200, 13, 6000},          // reads 100 : 00
        {151, 1, 1, 0, 220, 360},             // generator: 300 + 30 x level, not halved
        {151, 10, 10, 0, 220, 3600},
        {133, 1, 0, 10, 1, 10},               // ceil(19 / 2)
        {115, 1, 25, 0, 1, 42},
        {121, 5, 25, 0, 5, 10},               // 5 medications a bandage at level 10; energy 2 x 5
        {155, 10, 380, 0, 100, 30},           // energy 3 x 10
    };
    // clang-format on
    for (const RecipeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " x" << c.xKrat);
        const RecipeCard card = recipe_card(c.code, c.xKrat, s);
        EXPECT_EQ(card.res_1, c.res_1);
        EXPECT_EQ(card.res_2, c.res_2);
        EXPECT_EQ(card.kol_res, c.kol_res);
        EXPECT_EQ(card.seconds(), c.seconds);
    }
    // 6000 s split into minutes and seconds: vrem_b holds 100 and is not carried into hours,
    // vrem_a holds the remaining 0.
    const RecipeCard heating = recipe_card(145, 10, s);
    EXPECT_EQ(heating.vrem_b, 100);
    EXPECT_EQ(heating.vrem_a, 0);
}

TEST(Recipes, LocksFollowResearch) {
    ob_sistem s;
    // On a fresh state 0 means open. The two kinds of lock differ in their label further down: 1
    // shows the recipe's own title, 2 the building level it waits for.
    EXPECT_EQ(recipe_lock(101, s), 0);
    EXPECT_EQ(recipe_lock(104, s), 2);
    EXPECT_EQ(recipe_lock(186, s), 2);
    EXPECT_EQ(recipe_lock(126, s), 1);
    s.str_vert = 1;
    // One level of str_vert opens 103 but not yet 104, so recipes of the same building unlock at
    // different levels.
    EXPECT_EQ(recipe_lock(103, s), 0);
    EXPECT_EQ(recipe_lock(104, s), 2);
    s.vig_gran = 1;
    EXPECT_EQ(recipe_lock(156, s), 0);

    engine::Texts t;
    // The list must match the recipe's group, here 22 for the medical codes, since the title is
    // looked up in it by code.
    const auto medical = name_list(t, 22);
    EXPECT_EQ(recipe_title(medical, 126), "vitamins MD-34");
    EXPECT_EQ(lock_label(t, 126, recipe_title(medical, 126)), "vitamins MD-34");
    EXPECT_EQ(lock_label(t, 104, "microprocessors"), "workbench level");
    EXPECT_EQ(lock_label(t, 145, "heating"), "heating level");
    EXPECT_EQ(recipe_title(name_list(t, 11), 141), "building materials");
    EXPECT_EQ(recipe_title(name_list(t, 24), 182), "medicinal herbs");
}

TEST(Recipes, EveryPanelLaysOutRecipesOfItsOwnBuilding) {
    int cards = 0;
    for (double job : {2, 11, 12, 15, 21, 22, 23, 24}) {
        const PanelLayout p = panel_layout(job);
        ASSERT_FALSE(p.cards.empty()) << job;
        for (const PanelCard& c : p.cards) {
            EXPECT_TRUE(is_recipe(c.code)) << c.code;
            ++cards;
        }
    }
    // The total over the eight jobs above; a card added to or dropped from any of those panels
    // changes it.
    EXPECT_EQ(cards, 28);
    EXPECT_TRUE(panel_layout(14).cards.empty()) << "the bed takes no orders";
    EXPECT_FALSE(panel_layout(21).multipliers);
    EXPECT_EQ(panel_layout(22).demolish_x, 900);
    EXPECT_EQ(panel_layout(2).demolish_x, 0);
}

}  // namespace
}  // namespace holdout
