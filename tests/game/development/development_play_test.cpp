// Soldier development in the real game: a chapter-2 recruit at a night location is promoted,
// researches and equips a weapon, raises and lowers a skill, becomes a scout and buys a
// modification, all through taps on the cards; and all of it survives a save and a relaunch.

#include <gtest/gtest.h>

#include "game/battle/battle_controller.h"
#include "game/core/sistem.h"
#include "game/development/modification_cards.h"
#include "game/development/promotion_cards.h"
#include "game/development/skill_cards.h"
#include "game/development/weapon_research.h"
#include "game/real_game.h"
#include "game/soldiers/soldier.h"

namespace holdout {
namespace {

struct Shelter : testing::RealGame {
    Shelter() : RealGame("development") {}

    ob_sistem& s() { return sistem(w()); }
    ob_sis_boi& battle() { return *w().first<ob_sis_boi>(); }
    ob_osn_Un_pex& soldier() { return *s().S[1].id_sold.get(); }

    template <class Card>
    Card* card(double code) {
        for (Card& c : w().each<Card>())
            if (c.knop_kntr == code && c.Aktiv_D == 0) return &c;
        return nullptr;
    }
    /// Taps a card where it stands on the screen and lets the game handle it.
    template <class Card>
    void tap_card(double code) {
        Card* c = card<Card>(code);
        ASSERT_NE(c, nullptr) << Card::type_name << " " << code;
        tap_room(c->x, c->y);
        run("wait 2");
    }
    /// The selection as the soldier menu would hold it, and that menu's catalogue row.
    void open_row() {
        clear_published_prices(w());
        skr_sozd_oryg(w(), soldier());
        run("wait 12");
    }
    void close_all() {
        for (osn_knop& k : w().each<ob_knop_1>()) k.close();
        for (osn_knop& k : w().each<ob_knop_2>()) k.close();
        run("wait 12");
    }
};

TEST(DevelopmentPlay, ARecruitIsPromotedArmedTrainedAndModifiedAndKeepsItAll) {
    Shelter g;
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
    ob_osn_Un_pex& u = g.soldier();
    u.NV_bons = 1;
    g.tap_room(u.x, u.y - 45);
    g.run("wait 5");
    ASSERT_EQ(g.battle().aktiv_id.get(), &u) << "the tap did not select him";

    // ARMOR: three cards for a recruit, 10 / 15 / 20 details
    open_promotion_cards(g.w(), s.S[1].Bron);
    g.run("wait 12");
    ASSERT_NE(g.card<ob_osapg_un>(3), nullptr);
    EXPECT_EQ(g.card<ob_osapg_un>(1)->res_1, 10);
    EXPECT_EQ(g.card<ob_osapg_un>(2)->res_1, 15);
    EXPECT_EQ(g.card<ob_osapg_un>(3)->res_1, 20);
    g.tap_card<ob_osapg_un>(1);
    EXPECT_EQ(s.rs_mt1, 290);
    EXPECT_EQ(s.S[1].Bron, 1);
    EXPECT_EQ(g.soldier().stats.lvl_bron, 1);
    g.run("wait 12");

    // the menu opens again on "light infantry": a weapon row priced 5, 8, 12, 13, 24
    g.open_row();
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
    g.close_all();

    // raise the basic skill, lower it, raise it again
    SkillScreenTexts texts;
    fill_skill_screen(texts, &g.soldier(), g.battle());
    open_skill_cards(g.w(), texts);
    g.run("wait 12");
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
    close_skill_cards(g.w());
    g.run("wait 12");

    // promote to "scout": 40 details and 1 intricate detail, and the four weapons he skips
    g.open_row();
    g.close_all();
    open_promotion_cards(g.w(), s.S[1].Bron);
    g.run("wait 12");
    ASSERT_NE(g.card<ob_osapg_un>(1), nullptr);
    EXPECT_EQ(g.card<ob_osapg_un>(1)->apg_BRON, 2);
    EXPECT_EQ(g.card<ob_osapg_un>(1)->res_1, 40 + 5 + 8 + 13 + 24);
    g.tap_card<ob_osapg_un>(1);
    EXPECT_EQ(s.S[1].Bron, 2);
    EXPECT_EQ(s.rs_mt1, 278 - 90);
    EXPECT_EQ(s.rs_mt2, 0);
    EXPECT_EQ(s.S[1].tip_nv[3], 121);
    g.run("wait 12");

    // a modification of his melee weapon, now that he is of tier 2
    open_modification_cards(g.w(), 1);
    g.run("wait 12");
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
    // The promotion clears the research flags; the soldier menu it reopens marks the scout's
    // empty sixth column as done, as every empty catalogue cell does.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(after.S[1].NO_OR[k], 0) << k;
    EXPECT_EQ(after.S[1].NO_OR[6], 1);
    EXPECT_EQ(after.rs_mt1, 183);
    EXPECT_EQ(after.rs_mt2, 0);
}

}  // namespace
}  // namespace holdout
