// Soldier development in the real game: a chapter-2 recruit at a night location is promoted
// from the soldier menu, researches and equips a weapon, raises and lowers a skill, becomes a
// scout and buys a modification, all by taps; and all of it survives a save and a relaunch.

#include <gtest/gtest.h>

#include "game/battle/battle_controller.h"
#include "game/core/sistem.h"
#include "game/development/modification_cards.h"
#include "game/development/promotion_cards.h"
#include "game/development/skill_cards.h"
#include "game/development/weapon_research.h"
#include "game/real_game.h"
#include "game/soldiers/attribute_screen.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_bar.h"
#include "game/soldiers/soldier_menu.h"

namespace holdout {
namespace {

struct Location : testing::RealGame {
    Location() : RealGame("development") {}

    ob_sistem& s() { return sistem(w()); }
    ob_sis_boi& battle() { return *w().first<ob_sis_boi>(); }
    ob_osn_Un_pex& soldier() { return *s().S[1].id_sold.get(); }

    /// The open (not closing) card of a type and code, or null.
    template <class Card>
    Card* card(double code) {
        for (Card& c : w().each<Card>())
            if (c.knop_kntr == code && c.Aktiv_D == 0) return &c;
        return nullptr;
    }
    /// Taps a card where it stands and lets it slide in or out after.
    template <class Card>
    void tap_card(double code, int settle = 3) {
        Card* c = card<Card>(code);
        ASSERT_NE(c, nullptr) << Card::type_name << " " << code;
        tap_room(c->x, c->y);
        run("wait " + std::to_string(settle));
    }
};

TEST(DevelopmentPlay, ARecruitIsPromotedArmedTrainedAndModifiedAndKeepsItAll) {
    Location g;
    g.enter("rm_maps_102");
    g.run("wait 60");
    ob_sistem& s = g.s();
    s.Osn_Miss = 2;
    s.rs_mt1 = 300;
    s.rs_mt2 = 1;
    s.rs_mt3 = 0;
    s.vig_kach = 0;
    s.vig_orug = 0;
    ASSERT_NE(s.S[1].id_sold.get(), nullptr) << "no soldier 1 at the start marker";
    g.soldier().NV_bons = 1;
    g.tap_figure(g.soldier());
    g.run("wait 15");
    ASSERT_EQ(g.battle().aktiv_id.get(), &g.soldier()) << "the tap did not select him";

    // the soldier menu, then ARMOR: three cards for a recruit, 10 / 15 / 20 details
    g.tap_card<ob_menu_un>(num(SoldierCard::soldier_menu), 15);
    g.tap_card<obosn_or1_k2>(num(MenuTab::armour), 15);
    ASSERT_NE(g.card<ob_osapg_un>(3), nullptr);
    EXPECT_EQ(g.card<ob_osapg_un>(1)->res_1, 10);
    EXPECT_EQ(g.card<ob_osapg_un>(2)->res_1, 15);
    EXPECT_EQ(g.card<ob_osapg_un>(3)->res_1, 20);

    // "light infantry" leaves 290, and the menu opens again with a row priced 5, 8, 12, 13, 24
    g.tap_card<ob_osapg_un>(1, 15);
    EXPECT_EQ(s.rs_mt1, 290);
    EXPECT_EQ(s.S[1].Bron, 1);
    ASSERT_NE(g.card<obosn_or1_k2>(num(MenuTab::weapons)), nullptr) << "the menu did not open again";
    const double prices[] = {5, 8, 12, 13, 24};
    for (int column = 1; column <= 5; ++column) {
        ASSERT_NE(g.card<ob_osnor_upg>(column), nullptr) << column;
        EXPECT_EQ(g.card<ob_osnor_upg>(column)->ress_1, prices[column - 1]) << column;
    }
    EXPECT_EQ(g.card<ob_osnor_upg>(6), nullptr);

    // research the submachine gun, then equip it
    g.tap_card<ob_osnor_upg>(3);
    EXPECT_EQ(s.rs_mt1, 278);
    EXPECT_EQ(s.S[1].NO_OR[3], 1);
    g.tap_card<ob_osnor_upg>(3);
    EXPECT_EQ(s.S[1].ser[3], 3011);

    // SKILLS: raise the basic skill, lower it, raise it again, close the screen
    g.tap_card<obosn_or1_k2>(num(MenuTab::skills), 15);
    g.tap_card<ob_apg_nav>(1);
    EXPECT_EQ(s.S[1].lvl_nv[1], 1);
    EXPECT_EQ(g.soldier().NV_bons, 0);
    g.tap_card<ob_apgr_apdw>(1);
    g.tap_card<ob_apg_nav>(1);
    EXPECT_EQ(s.S[1].lvl_nv[1], 0);
    EXPECT_EQ(g.soldier().NV_bons, 1);
    g.tap_card<ob_apgr_apdw>(1);
    g.tap_card<ob_apg_nav>(1);
    EXPECT_EQ(s.S[1].lvl_nv[1], 1);
    EXPECT_EQ(s.S[1].NV_bons, 0);
    g.tap_card<ob_opis_unA>(0, 15);
    EXPECT_FALSE(g.w().exists<ob_apg_nav>());

    // ARMOR again: "scout" for 40 details and 1 intricate detail, and the four weapons he skips
    g.tap_card<obosn_or1_k2>(num(MenuTab::armour), 15);
    ASSERT_NE(g.card<ob_osapg_un>(1), nullptr);
    EXPECT_EQ(g.card<ob_osapg_un>(1)->apg_BRON, 2);
    EXPECT_EQ(g.card<ob_osapg_un>(1)->res_1, 40 + 5 + 8 + 13 + 24);
    g.tap_card<ob_osapg_un>(1, 15);
    EXPECT_EQ(s.S[1].Bron, 2);
    EXPECT_EQ(s.rs_mt1, 278 - 90);
    EXPECT_EQ(s.rs_mt2, 0);
    EXPECT_EQ(s.S[1].tip_nv[3], 121);

    // tier 2 opens the UPGRADE tabs: a modification of his melee weapon
    g.tap_card<obosn_or1_k2>(num(MenuTab::upgrade_melee), 15);
    // the row it found open stays, and only the row: nothing else of the catalogue comes back
    for (double code : {11.0, 1.0, 12.0, 2.0, 13.0, 3.0, 4.0, 5.0})
        EXPECT_NE(g.card<ob_osnor_upg>(code), nullptr) << code;
    EXPECT_EQ(g.w().count<ob_osnor_upg>(), 8);
    EXPECT_NE(g.w().first<ob_opis_or2>(), nullptr);
    g.tap_card<ob_osapg_or>(1);
    EXPECT_EQ(s.S[1].md[1][1], 1);
    EXPECT_EQ(s.rs_mt1, 183);

    s.g_save = 1;
    g.run("wait 5");
    g.run("relaunch");
    g.run("wait 300");
    ob_sistem& after = sistem(g.w());
    EXPECT_EQ(after.S[1].Bron, 2);
    EXPECT_EQ(after.S[1].ser[3], 3011);
    EXPECT_EQ(after.S[1].lvl_nv[1], 1);
    EXPECT_EQ(after.S[1].NV_bons, 0);
    EXPECT_EQ(after.S[1].tip_nv[2], 111);
    EXPECT_EQ(after.S[1].tip_nv[3], 121);
    EXPECT_EQ(after.S[1].md[1][1], 1);
    // the scout's weapons are all still to research; his empty sixth column counts as done
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(after.S[1].NO_OR[k], 0) << k;
    EXPECT_EQ(after.S[1].NO_OR[6], 1);
    EXPECT_EQ(after.rs_mt1, 183);
    EXPECT_EQ(after.rs_mt2, 0);
}

}  // namespace
}  // namespace holdout
