// The construction cards of the defences: prices that follow research, the wall's upgrade
// offer, and what a paid wall or trap card does at the soldier's feet.

#include <gtest/gtest.h>

#include "game/battle/battle_controller.h"
#include "game/battle/battle_room.h"
#include "game/machines/wall_site.h"
#include "game/shelter/construction_card.h"
#include "game/shelter/structure_catalogue.h"
#include "game/shelter/trap_site.h"
#include "game/soldiers/soldier.h"

namespace holdout {
namespace {

using testing::BattleRoom;

// Pins prices on both sides of a step: card 41 costs 1 of each of its two goods at levels 1 and 4,
// 2 at level 5 and 3 at level 10.
TEST(DefenceCards, WallPricesFollowTheirResearchRoundedUp) {
    struct Case {
        double code, level, res_1, res_2, res_3, res_4;
    };
    const Case
        cases[] =
            {
                {41, 1, 1, 1, 0, 0},  {41, 4, 1, 1, 0, 0},   {41, 5, 2, 2, 0, 0}, {41, 10, 3, 3, 0, 0},
                {43, 1, 0, 0, 1, 1},  {43, 10, 0, 0, 10, 3}, {44, 3, 0, 2, 3, 0}, {42, 3, 0, 2, 2, 0},
                {126, 7, 0, 0, 5, 1},  // the second electricity upgrade costs what the first does
            };
    for (const Case& c : cases) {
        // The catalogue row is dereferenced unchecked, so each code in the table has to exist in
        // the catalogue.
        const CatalogueRow p = defence_price(*catalogue_row(c.code), c.level);
        EXPECT_EQ(p.res_1, c.res_1) << c.code << " at " << c.level;
        EXPECT_EQ(p.res_2, c.res_2) << c.code << " at " << c.level;
        EXPECT_EQ(p.res_3, c.res_3) << c.code << " at " << c.level;
        EXPECT_EQ(p.res_4, c.res_4) << c.code << " at " << c.level;
    }
}

// A battle room with one active soldier at (1000, 955), facing -1, and 100 of four goods, so a
// price reads directly as 100 less what is left.
struct CardRoom : BattleRoom {
    ob_sis_boi* boi = nullptr;
    ob_osn_Un_pex* soldier = nullptr;
    CardRoom() {
        boi = &w().create<ob_sis_boi>(0, 0);
        soldier = &w().create<ob_osn_Un_pex>(1000, 955);
        soldier->razv = -1;
        boi->aktiv_id = engine::Handle<ob_osn_Un_pex>(soldier);
        s->rs_xl1 = s->rs_xl2 = s->rs_mt1 = s->rs_mt2 = 100;
    }
    // Keeps the order in which the world lists the cards; the comparisons below therefore check
    // order as well as content.
    std::vector<double> codes() {
        std::vector<double> out;
        for (ob_k_str& c : w().each<ob_k_str>()) out.push_back(c.knop_kntr);
        return out;
    }
    /// Opens a card, lets it slide in and taps it.
    void pay(double code) {
        // The eleven frames let the card arrive, since a tap during the slide is ignored; the last
        // frame handles the tap. Nothing here tells whether it was paid, so callers check the
        // stock or the site.
        ob_k_str& c = open_card<ob_k_str>(w(), 400, 260, code);
        frames(11);
        c.Aktiv_Klik = 1;
        frames(1);
    }
};

TEST(DefenceCards, TheWallOfferFollowsTheWallsStagesAndTheResearch) {
    struct Case {
        double sbron, stena, golov, pylem;
        std::vector<double> want;
    };
    const Case cases[] = {
        {0, 1, 0, 0, {41, 50, 44}},
        {1, 1, 0, 0, {42, 43, 50, 44}},
        {1, 2, 1, 1, {43, 45, 46, 47, 48}},
        {2, 2, 1, 2, {}},
    };
    for (const Case& c : cases) {
        // A new room for each case keeps the cards of the previous offer out of codes().
        CardRoom r;
        // With all five researches done, the wall's stage alone decides the offer: raising sbron
        // from 0 to 1 replaces 41 with 42 and 43, and the last case has nothing left to offer.
        r.s->zsr_drdv = r.s->zsr_mtyk = r.s->zsr_mtdv = r.s->zsr_glnp = r.s->zsr_pltr = 1;
        open_wall_upgrade_offer(r.w(), c.sbron, c.stena, c.golov, c.pylem);
        EXPECT_EQ(r.codes(), c.want) << c.sbron << c.stena << c.golov << c.pylem;
    }
    CardRoom bare;
    open_wall_upgrade_offer(bare.w(), 0, 1, 0, 0);
    EXPECT_EQ(bare.codes(), (std::vector<double>{532, 533})) << "without research only the hints";
}

TEST(DefenceCards, AWallCardPutsTheWallUnderTheSoldierBackToBuildingWithItsUpgrade) {
    CardRoom r;
    r.s->zsr_glnp = 1;
    auto& site = r.w().create<str_stena_L>(1000, 955);
    // Setting the progress equal to the total finishes the site in the next frame; the card needs
    // a standing wall to send back to building.
    site.prc_str = site.tm_str;
    r.frames(1);
    ASSERT_TRUE(site.active());
    r.pay(50);
    EXPECT_TRUE(site.site());
    EXPECT_EQ(site.apgr_golov, 1);
    EXPECT_EQ(site.apgr_krstr, 50);
    EXPECT_EQ(site.tm_str, 12) << "heads on spades take 12";
    // From 100 each, the upgrade took 1 of rs_xl2 and 5 of rs_mt1.
    EXPECT_EQ(r.s->rs_xl2, 99);
    EXPECT_EQ(r.s->rs_mt1, 95);

    r.soldier->x = 3000;  // away from any wall: the card pays nothing and stays
    // Opened by hand instead of through pay(), because the card itself is examined after the tap.
    ob_k_str& away = open_card<ob_k_str>(r.w(), 400, 260, 41);
    r.frames(11);
    away.Aktiv_Klik = 1;
    r.frames(1);
    EXPECT_EQ(r.s->rs_xl1, 100);
    EXPECT_TRUE(away.alive());
}

TEST(DefenceCards, TrapCardsMakeOneSiteFacingTheSoldierAndUpgradesReuseIt) {
    CardRoom r;
    r.s->lov_drkl = 2;
    r.pay(91);
    // Stops the test if no site was made, as first() is dereferenced next.
    ASSERT_EQ(r.w().count<ob_str_Kolia>(), 1);
    ob_str_Kolia& site = *r.w().first<ob_str_Kolia>();
    EXPECT_EQ(site.razv, -1);
    EXPECT_EQ(site.tm_str, 15);
    EXPECT_EQ(r.s->rs_xl1, 95);
    // Each stage is completed before the next card is paid; the same site then takes a new
    // building time, 15, then 20, then 30.
    site.prc_str = site.tm_str;
    r.frames(2);
    ASSERT_EQ(site.lvl_lov, 2);
    r.pay(111);
    EXPECT_EQ(r.w().count<ob_str_Kolia>(), 1) << "an upgrade builds no second site";
    EXPECT_TRUE(site.site());
    EXPECT_EQ(site.tm_str, 20);
    site.prc_str = site.tm_str;
    r.frames(2);
    r.pay(121);
    EXPECT_EQ(site.tm_str, 30);
}

}  // namespace
}  // namespace holdout
