/*
 * Takes a wall through its life: a site is built, the wall is hit, mends, falls into a ruin, is
 * repaired, and is upgraded. The site outlives its wall and keeps what is needed to put it back,
 * while the controller's registry holds one number that sums up the parts built. Most tests
 * complete work by filling the site's progress and running a frame. Two others draw the objects
 * into a list to check the landing sound and the placing of labels.
 */
#include "game/machines/wall.h"

#include <gtest/gtest.h>

#include <assets/sheet_ids.h>

#include "engine/draw_list.h"
#include "game/battle/battle_controller.h"
#include "game/battle/battle_room.h"
#include "game/machines/turret.h"
#include "game/machines/wall_site.h"
#include "game/real_game.h"

namespace holdout {
namespace {

using testing::BattleRoom;

constexpr double floor_y = 955;

struct WallRoom : BattleRoom {
    ob_sis_boi* boi = nullptr;
    WallRoom() { boi = &w().create<ob_sis_boi>(0, 0); }

    str_stena_R& built_site() {
        auto& site = w().create<str_stena_R>(1000, floor_y);
        finish(site);
        return site;
    }
    void finish(ob_osn_obr& site) {
        // Progress is set to the full work time, and the frame that follows completes the job. The
        // same shortcut serves building, upgrades and repair, because all three use prc_str and
        // tm_str.
        site.prc_str = site.tm_str;
        frames(1);
    }
    double code() const { return boi->str[1].tp_str; }
};

TEST(Wall, ArmourStopsItsShareOfEveryBlowTakenTogether) {
    EXPECT_DOUBLE_EQ(wall_damage(50, 30), 35);
    WallRoom r;
    str_Ten_stena& wall = *r.built_site().wall();
    wall.bron_sten = 30;
    wall.yron_sis = 20;
    // Blows are added to yron_sis and settled in the next frame: 20 + 30 = 50, less 30 % armour,
    // is 35. Assigning here instead of adding would lose the first blow.
    wall.yron_sis += 30;  // two blows in one frame
    r.frames(1);
    EXPECT_DOUBLE_EQ(wall.hp_stena, 100 - 35);
}

TEST(Wall, MendsFromThe300thFrameAfterAHitAndIsWholeWithin50) {
    WallRoom r;
    str_Ten_stena& wall = *r.built_site().wall();
    wall.yron_sis = 60;
    r.frames(1);
    // The hit landed in the frame before, so these 299 must leave the wall at 40 and the 300th is
    // the first that mends.
    r.frames(299);
    EXPECT_DOUBLE_EQ(wall.hp_stena, 40) << "no mending during the wait";
    r.frames(1);
    EXPECT_GT(wall.hp_stena, 40);
    wall.yron_sis = 1;  // a hit while mending starts the wait again
    r.frames(1);
    const double after = wall.hp_stena;
    r.frames(100);
    EXPECT_DOUBLE_EQ(wall.hp_stena, after);
    // With the 100 frames above this makes 360 since the second hit: 300 of waiting and up to 50
    // of mending, with 10 to spare.
    r.frames(260);
    EXPECT_DOUBLE_EQ(wall.hp_stena, wall.max_hp_st);
}

TEST(Wall, AtZeroItStandsBelowItFallsIntoARuinAndARepairSite) {
    WallRoom r;
    r.s->zsr_drdv = 5;
    str_stena_R& site = r.built_site();
    site.apgr_sbron = 1;
    site.start_upgrade(WallUpgrade::reinforcement);
    r.finish(site);
    str_Ten_stena* wall = site.wall();
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->bron_sten, 20);
    wall->bron_sten = 0;
    wall->hp_stena = 0;
    r.frames(1);
    EXPECT_NE(site.wall(), nullptr) << "a wall at exactly 0 still stands";
    // A running tm_stop holds back mending, so the wall is still below 0 when its step looks at
    // its health.
    wall->tm_stop = 400;
    // The armour was cleared for the check at exactly 0. It is put back before the fall because
    // the repaired wall is expected to have the fallen one's armour.
    wall->bron_sten = 20;
    wall->hp_stena = -1;
    r.frames(1);
    EXPECT_EQ(site.wall(), nullptr);
    EXPECT_TRUE(r.w().exists<str_Not_Zabor>());
    EXPECT_EQ(site.remont, 1);
    EXPECT_TRUE(site.site());
    EXPECT_EQ(site.tm_str, 20);
    EXPECT_EQ(r.s->Klass_4, 5145);
    r.finish(site);
    ASSERT_NE(site.wall(), nullptr);
    EXPECT_EQ(site.wall()->hp_stena, 100) << "the repair gives the fallen wall's maximum, whole";
    EXPECT_EQ(site.wall()->bron_sten, 20) << "and its armour";
    EXPECT_EQ(site.wall()->n_stena, 1);
    // The ruin is not gone in the frame that completes the repair, so it is given two more.
    r.frames(2);
    EXPECT_FALSE(r.w().exists<str_Not_Zabor>());
}

TEST(Wall, TheLandingOfTheFallenWallIsHeardNearTheViewsCentreInAWideOrZoomedView) {
    struct Case {
        double aspect, height, camera_x, site_x;
        bool heard;
    };
    // A 21:9 view at rest (centre x 1050) and a zoomed-in 16:9 one (800 high, centre x 711).
    for (const Case& c : {Case{21.0 / 9, 900, 0, 1750, true}, Case{21.0 / 9, 900, 0, 1990, false},
                          Case{16.0 / 9, 800, 0, 1650, false}, Case{16.0 / 9, 800, 0, 1600, true}}) {
        // The cases close in on the hearing limit from both sides. From the view's centre the
        // sites are 700 and 940 away in the wide view, 939 and 889 in the zoomed one; 700 and 889
        // are heard, 939 and 940 are not.
        SCOPED_TRACE(c.site_x);
        WallRoom r;
        auto& site = r.w().create<str_stena_R>(c.site_x, floor_y);
        r.finish(site);
        site.wall()->tm_stop = 400;  // no mending before it falls
        site.wall()->hp_stena = -1;
        r.frames(1);
        ASSERT_EQ(site.remont, 1);
        // The camera is switched off so that it keeps the place written here.
        r.w().camera().enabled = false;
        r.w().camera().aspect = c.aspect;
        r.w().camera().height = c.height;
        r.w().camera().x = c.camera_x;
        r.w().camera().y = floor_y - c.height / 2;
        // The fall itself writes to Klass_4, so it is cleared; a 5125 found later can then come
        // only from the drawing below.
        r.s->Klass_4 = 0;
        engine::DrawList list;
        engine::Draw d(list, testing::baked_data().sheets, testing::baked_data().fonts);
        // The fall advances with each draw, not with the room's frames, so drawing 40 times
        // without a step is enough to reach the landing.
        for (int i = 0; i < 40; ++i) site.draw(d);  // the fall runs its course and lands
        EXPECT_EQ(r.s->Klass_4 == 5125, c.heard) << r.s->Klass_4;
    }
}

TEST(Wall, ItsBuildPercentageAndItsBarStayWholeInsideTheViewsSideEdges) {
    struct Case {
        double site_from_view_left;  ///< where the site stands in a 1600-wide view
        bool moved;
    };
    // By either edge the labels move in; in the middle, or wholly past an edge, they stay.
    for (const Case& c : {Case{10, true}, Case{1590, true}, Case{800, false}, Case{-200, false}}) {
        SCOPED_TRACE(c.site_from_view_left);
        WallRoom r;
        constexpr double view_left = 2000;
        const double site_x = view_left + c.site_from_view_left;
        auto& building = r.w().create<str_stena_L>(site_x, floor_y);
        // A site of this type puts its wall 85 to the right of itself. Starting 85 to the left
        // brings the wall to the same x as the other site, so one expectation serves both.
        auto& standing = r.w().create<str_stena_R>(site_x - 85, floor_y);  // its wall stands at site_x
        r.finish(standing);
        ASSERT_NE(standing.wall(), nullptr);
        // Half-done work and half health make both labels appear: the percentage over the site and
        // the bar over the wall.
        building.prc_str = building.tm_str / 2;
        standing.wall()->hp_stena = standing.wall()->max_hp_st / 2;
        r.w().camera().enabled = false;
        r.w().camera().x = view_left;
        r.w().camera().y = floor_y - 450;
        const engine::Rect view = r.w().camera().view();
        // The plate, its figures and the bar's frame, but not the stand and the wall, which are
        // the room's own pictures.
        for (engine::Instance* o :
             {static_cast<engine::Instance*>(&building), static_cast<engine::Instance*>(standing.wall())}) {
            engine::DrawList list;
            engine::Draw d(list, testing::baked_data().sheets, testing::baked_data().fonts);
            o->draw(d);
            d.land_lifted(-1e9);  // the percentage is drawn in front of the soldiers
            int labels = 0;
            for (const engine::DrawRequest& q : list.requests()) {
                // Texts, rectangles and sprites from r_tab_RR count as labels. Other sprites are
                // skipped, since they may be cut by the view's edge.
                const bool label = q.kind != engine::DrawRequest::Kind::sprite || q.sprite.sheet == sheets::r_tab_RR;
                if (!label) continue;
                ++labels;
                const engine::Rect cover = engine::request_cover(q, testing::baked_data().sheets);
                const double mid = (cover.left + cover.right) / 2;
                if (c.moved) {
                    EXPECT_GE(cover.left, view.left + 6) << "cut by the view's left edge";
                    EXPECT_LE(cover.right, view.right - 6) << "cut by the view's right edge";
                } else if (q.kind == engine::DrawRequest::Kind::text || q.kind == engine::DrawRequest::Kind::sprite ||
                           (q.kind == engine::DrawRequest::Kind::rect && q.rect.outline && o != &building)) {
                    // The site's plate reaches further left, for the icon of its work, than
                    // right: its figures stand over the site.
                    EXPECT_NEAR(mid, o->x, 1) << "moved though the edge does not cut it";
                }
            }
            // Without this the test would pass when no label was drawn, as the checks in the loop
            // would never run.
            EXPECT_GT(labels, 0);
        }
    }
}

TEST(Wall, AnUpgradeCutShortByAFallIsBuiltAgainAfterTheRepair) {
    WallRoom r;
    r.s->zsr_mtyk = 2;
    str_stena_R& site = r.built_site();
    site.apgr_stena = 2;
    site.start_upgrade(WallUpgrade::metal);
    site.prc_str = 10;  // half way when the wall comes down
    // The wall falls while the metal upgrade is under way, so the site has to remember the upgrade
    // across the repair, which takes over the same progress fields.
    site.wall()->hp_stena = -5;
    r.frames(1);
    ASSERT_EQ(site.remont, 1);
    r.finish(site);
    ASSERT_NE(site.wall(), nullptr);
    EXPECT_EQ(site.wall()->max_hp_st, 100) << "the repair puts the wall back as it was";
    EXPECT_TRUE(site.site()) << "then the paid metal wall is built again";
    // The repair's completion has already started the upgrade again, with its own work time of 30
    // and not the repair's 20.
    EXPECT_EQ(site.apgr_krstr, 42);
    EXPECT_EQ(site.tm_str, 30);
    r.finish(site);
    EXPECT_EQ(site.wall()->max_hp_st, 100 + 150 + 100);
    EXPECT_EQ(site.wall()->hp_stena, 350);
    EXPECT_EQ(site.n_stena, 1);
}

TEST(Wall, EveryCompletionAddsItsPartToTheRegistryCode) {
    WallRoom r;
    r.s->zsr_pltr = 1;
    str_stena_R& site = r.built_site();
    r.frames(1);
    EXPECT_EQ(r.code(), 1031);
    for (WallUpgrade u : {WallUpgrade::reinforcement, WallUpgrade::metal, WallUpgrade::armour, WallUpgrade::pike_heads,
                          WallUpgrade::machine_gun, WallUpgrade::flamethrower}) {
        site.start_upgrade(u);
        r.finish(site);
    }
    // The terms stand in the order of the loop above and come to 41432. The flamethrower adds
    // 30000 to the machine gun's 10000, so the turret part reads 4, the same as its modif2.
    EXPECT_EQ(r.code(), 1031 + 200 + 100 + 100 + 1 + 10000 + 30000);
    EXPECT_EQ(r.boi->golovi, 1);
    ASSERT_NE(site.turret(), nullptr);
    EXPECT_EQ(site.turret()->modif2, 4);
    EXPECT_EQ(site.n_stena, 3);

    // Its re-creation from that code restores the same parts on a fresh slot.
    WallRoom again;
    again.s->zsr_pltr = 1;
    auto& fresh = again.w().create<str_stena_R>(1000, floor_y);
    // These levels are set before the site's first frame. One completion must then give what six
    // upgrades gave: 400 is 200 + 100 + 100, 40000 is 10000 + 30000, and the code is 41432 again.
    fresh.Dop_apgreid = 4;
    fresh.apg_tip3 = 1;
    fresh.Ultr_apgreid = 4;
    again.frames(1);
    again.finish(fresh);
    EXPECT_EQ(again.code(), 1031 + 400 + 1 + 40000);
    EXPECT_EQ(fresh.n_stena, 3);
    EXPECT_EQ(fresh.wall()->gol_pik, 1);
}

}  // namespace
}  // namespace holdout
