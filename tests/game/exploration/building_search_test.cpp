/*
 * Checks the outcome rolls on their own with seeded generators, then the resolution in a TestRoom,
 * where one frame replaces un_poisk_b with an ob_un_poisk card. The card counts Raund up to 900
 * before it brings the soldier back, and the tests write Raund directly to skip that wait. The
 * RealGame tests cover the way in: the search post is offered among the tap markers once a
 * warehouse stands.
 */
#include <algorithm>
// The building search: its outcome rules, the resolution that charges the soldier and the
// location, and the result card that brings him back with his loot.

#include <gtest/gtest.h>

#include <map>

#include "engine/draw_list.h"
#include "engine/random.h"
#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/battle/tap_marker.h"
#include "game/core/sistem.h"
#include "game/exploration/building_search.h"
#include "game/exploration/search_outcome.h"
#include "game/real_game.h"
#include "game/shelter/light.h"
#include "game/shelter/unique_buildings.h"
#include "game/soldiers/soldier.h"
#include "game/test_room.h"

namespace holdout {
namespace {

TEST(SearchOutcome, RichnessBandsAndLootAmountsKeepTheirBounds) {
    struct Band {
        double richness, chtraff, chtr_osn;
    };
    // The pairs sit on the band edges: 80 is in the top band and 79 in the next, 11 and 10 fall
    // into different bands.
    for (const Band b : {Band{80, 0, 1}, Band{79, 25, 0.8}, Band{30, 50, 0.6}, Band{11, 75, 0.2}, Band{10, 90, 0.1}}) {
        const RichnessBand got = richness_band(b.richness);
        EXPECT_EQ(got.chtraff, b.chtraff) << b.richness;
        EXPECT_EQ(got.chtr_osn, b.chtr_osn) << b.richness;
    }
    engine::Random r(5);
    // Both start outside the possible results, so the first roll replaces them.
    double low = 1e9, high = 0;
    for (int i = 0; i < 2000; ++i) {
        const double full = skr_klrs(r, 25, 100, 0, 4, richness_band(100));
        low = std::min(low, full);
        high = std::max(high, full);
        const double poor = skr_klrs(r, 25, 100, 0, 4, richness_band(5));
        // A tenth of the full range of 70 to 140, in line with the factor 0.1 of the lowest band.
        EXPECT_TRUE(poor >= 7 && poor <= 14) << poor;
        const double flat = skr_klrs(r, 2, 100, 1, 4, richness_band(50));
        EXPECT_TRUE(flat == 1 || flat == 2) << flat;
        EXPECT_EQ(skr_klrs(r, 2, 100, 1, 4, richness_band(10)), 0) << "no flat lines at richness 10";
        EXPECT_EQ(skr_klrs(r, 25, 0, 0, 4, richness_band(100)), 0) << "chance 0 never finds";
    }
    EXPECT_GE(low, 70);
    EXPECT_LE(high, 140);
    // The rolls must also come near both ends; a constant result would pass the two bounds above.
    EXPECT_LT(low, 80);
    EXPECT_GT(high, 130);
}

TEST(SearchOutcome, SitesFollowTheLocationTypeAndTheThreatHasNoCap) {
    engine::Random r(9);
    SearchInputs in;
    in.location_type = 1;
    int houses = 0;
    constexpr int searches = 20000;
    for (int i = 0; i < searches; ++i) houses += s_poisk_str(r, in).osn_str == 4;
    // With 20000 searches the standard error is about 0.35 points, so 1.5 leaves room for chance
    // and still catches a changed rule.
    EXPECT_NEAR(100.0 * houses / searches, 53.05, 1.5) << "its own roll or every roll failing";

    in.location_type = 6;
    // The keys are views, so the captions they point to must outlive each returned outcome.
    std::map<std::string_view, int> captions;
    for (int i = 0; i < 1000; ++i) ++captions[s_poisk_str(r, in).text_a];
    // Checked before the captions are looked up, because the lookup below would add a missing one
    // with count 0.
    EXPECT_EQ(captions.size(), 2u);
    EXPECT_GT(captions["container"], captions["ship"]);

    in.location_type = 1;
    in.location_level = 10;
    in.lvl_bron = 1;
    in.lvl_orug = 1;
    const SearchOutcome o = s_poisk_str(r, in);
    // With both gear levels at 1 the divisor is 2: an yrovg of 3 gives 150, and any value above 2
    // passes 100.
    EXPECT_EQ(o.ygroza, std::ceil(o.yrovg * 100 / 2));
    EXPECT_GT(o.ygroza, 100);
}

// The room is declared first because the two references after it are created in its world;
// changing the order would use the world before it exists.
struct SearchRoom {
    testing::TestRoom room;
    ob_sistem& s = room.w().create<ob_sistem>(0, 0);
    ob_sis_boi& battle = room.w().create<ob_sis_boi>(0, 0);

    // Sends soldier 3, with energy 50, through one search and returns its card. The world owns the
    // card, so the reference holds only until the card closes.
    ob_un_poisk& resolve(double level, double richness) {
        s.yrovg = level;
        s.res_gor = richness;
        s.S[3].EN = 50;
        auto& search = room.w().create<un_poisk_b>(1000, 700);
        search.nom_un = 3;
        search.SN_cor_x = 1000;
        search.SN_cor_y = 700;
        room.frames(1);
        ob_un_poisk* card = room.w().first<ob_un_poisk>();
        EXPECT_NE(card, nullptr);
        EXPECT_EQ(room.w().count<un_poisk_b>(), 0) << "the resolution lives one frame";
        return *card;
    }
};

TEST(BuildingSearch, EachSearchCostsEnergyAndLowersTheRichnessToNoLessThanTen) {
    struct Case {
        double level, richness, after;
    };
    // At level 8 a search takes 10 off the richness, at level 1 it takes 15. From 12 the result
    // stops at 10, and a richness of 0 is lifted to 10.
    for (const Case c : {Case{8, 100, 90}, Case{1, 100, 85}, Case{1, 12, 10}, Case{5, 0, 10}}) {
        SearchRoom r;
        ob_un_poisk& card = r.resolve(c.level, c.richness);
        EXPECT_EQ(r.s.res_gor, c.after) << c.level << " " << c.richness;
        EXPECT_LT(r.s.S[3].EN, 50) << "the search costs energy";
        EXPECT_EQ(card.Stop_psk, 3);
        EXPECT_EQ(card.N_Unit, 3);
    }
}

TEST(BuildingSearch, TheSoldierComesBackAfterNineHundredFramesWithTheLootDoubled) {
    SearchRoom r;
    ob_un_poisk& card = r.resolve(2, 100);
    // Fixed loot in place of the rolled lines, so the amounts paid out can be worked out: 35 of
    // kind 1 pays 70 into rs_mt0.
    card.loot = {LootLine{1, 35}, LootLine{8, 9}, LootLine{}, LootLine{}, LootLine{}};
    card.B_poisk = 100;
    card.B_pkmed = 110;
    // Five frames from 890 stay short of 900, and the ten after them go past it.
    card.Raund = 890;
    const double scrap = r.s.rs_mt0, meds = r.s.rs_mk0;
    r.room.frames(5);
    EXPECT_EQ(r.room.w().count<ob_Unit_A>(), 0) << "not before 900";
    r.room.frames(10);
    ASSERT_EQ(r.room.w().count<ob_Unit_A>(), 1);
    const ob_Unit_A& back = *r.room.w().first<ob_Unit_A>();
    EXPECT_EQ(back.x, 1000 - 5) << "soldier 3 steps back in 5 px to the left";
    EXPECT_EQ(back.poisk_sh, 11) << "he walks to the warehouse next";
    EXPECT_EQ(back.sold_N, 3);
    // The soldier's slot must point to the new unit, since the one who left is not the object that
    // returns.
    EXPECT_EQ(r.s.S[3].id_sold.get(), &back);
    EXPECT_EQ(r.s.rs_mt0, scrap + 70);
    // 9 doubled is 18, and 110 % of 18 is 19.8, which is paid as 20.
    EXPECT_EQ(r.s.rs_mk0, meds + 20) << "9 doubled to 18, and 110 % of that for the medicine finder";
    EXPECT_EQ(r.battle.blok_poisk, 1) << "one card at a time";
    // Long enough for the card to be shown and to close, which releases the lock for the next one.
    r.room.frames(300);
    EXPECT_EQ(r.battle.blok_poisk, 0);
    EXPECT_EQ(r.room.w().count<ob_un_poisk>(), 0);
}

TEST(BuildingSearch, TheResultCardStaysWholeInsideTheViewFromItsSlideInToItsClose) {
    SearchRoom r;
    ob_un_poisk& card = r.resolve(2, 100);
    card.Raund = 900;
    // The card's left edge in every frame it is drawn: slide-in, hold and close.
    double leftmost = 1e9;
    int drawn = 0;
    // Ends when the card is gone; the limit of 400 keeps a card that never closes from hanging the
    // test.
    for (int frame = 0; frame < 400 && r.room.w().count<ob_un_poisk>() > 0; ++frame) {
        r.room.frames(1);
        const ob_un_poisk* shown = r.room.w().first<ob_un_poisk>();
        // The card is measured only in state 4, when it is on show; state 3 is the wait before it.
        if (!shown || shown->Stop_psk != 4) continue;
        engine::DrawList list = testing::drawn(*const_cast<ob_un_poisk*>(shown));
        for (const auto& q : list.requests()) {
            leftmost = std::min(leftmost, engine::request_cover(q, testing::baked_data().sheets).left);
            ++drawn;
        }
    }
    // If nothing had been drawn, leftmost would still be 1e9 and the next check would pass without
    // testing anything.
    ASSERT_GT(drawn, 0) << "the card was never drawn";
    EXPECT_GE(leftmost, r.room.w().camera().x) << "a plate hanging off the view's left edge";
    EXPECT_EQ(r.room.w().count<ob_un_poisk>(), 0) << "the card closed";
}

TEST(BuildingSearch, TheResultCardOpensOutFromItsPictureAndIsWholeOnlyOnceItsLinesShow) {
    SearchRoom r;
    ob_un_poisk& card = r.resolve(2, 100);
    card.Raund = 900;
    // The right edge of what the card draws, frame by frame, while it slides in, then held.
    std::vector<double> sliding;
    double held = 0;
    // Stops at the first frame in which the card is held, as one measurement of the full width is
    // enough.
    for (int frame = 0; frame < 200 && held == 0; ++frame) {
        r.room.frames(1);
        ob_un_poisk* shown = r.room.w().first<ob_un_poisk>();
        if (!shown || shown->Stop_psk != 4) continue;
        engine::DrawList list = testing::drawn(*shown);
        double right = -1e9;
        for (const auto& q : list.requests())
            right = std::max(right, engine::request_cover(q, testing::baked_data().sheets).right);
        // start_mn is 3 once the card is held; frames before that belong to the slide. Widths are
        // taken from the camera's left edge, so they do not depend on where the view is.
        if (shown->start_mn == 3)
            held = right - r.room.w().camera().x;
        else
            sliding.push_back(right - r.room.w().camera().x);
    }
    // The checks below read the first, a middle and the last entry, so the list must not be empty.
    ASSERT_GT(sliding.size(), 10u) << "the slide-in was never drawn";
    EXPECT_LT(sliding.front(), 260) << "the first frame shows the picture on a narrow plate";
    EXPECT_LT(sliding[sliding.size() * 3 / 4], 260) << "the plate opens out only at the end of the slide";
    // Sorted widths mean that the right edge never moves back from one frame to the next.
    EXPECT_TRUE(std::is_sorted(sliding.begin(), sliding.end())) << "the plate only opens while it slides in";
    EXPECT_LT(sliding.back(), held);
    EXPECT_GE(held, 600) << "held, the plate is whole";
}

TEST(BuildingSearch, ANightLocationOffersItsSearchPostOnceAWarehouseStands) {
    testing::RealGame g("search-post");
    g.enter("rm_maps_102", 100);
    g.run("wait 600");
    engine::World& w = g.w();
    const ob_sis_Svet* light = w.first<ob_sis_Svet>();
    ASSERT_NE(light, nullptr);
    int posts = 0;
    for (const PointSlot& p : light->points)
        if (p.kkn == num(ControlPointKind::search_post)) ++posts;
    EXPECT_EQ(posts, 1) << "the street's far end holds the search post";
    // Puts the markers up, counts the search posts among them and takes them down again, so each
    // call starts from a clear screen.
    auto search_markers = [&] {
        request_tap_markers(w);
        g.run("wait 3");
        int n = 0;
        for (const ob_tock_kk& m : w.each<ob_tock_kk>())
            if (m.n_kntr == num(ControlPointKind::search_post)) ++n;
        close_tap_markers(w);
        g.run("wait 3");
        return n;
    };
    EXPECT_EQ(search_markers(), 0) << "no warehouse, no search";
    // A warehouse the squad builds: a site first, finished by its work.
    str_sklad& store = w.create<str_sklad>(2200, 705);
    g.run("wait 2");
    // Sets the work done to the full building time, so the site is finished within the next
    // frames.
    store.prc_str = store.tm_str;
    g.run("wait 2");
    ASSERT_EQ(store.Aktiv_A, 1);
    EXPECT_EQ(search_markers(), 1);
    // A player selects a soldier: the markers come with his selection.
    const ob_Unit_A* u = w.first<ob_Unit_A>();
    ASSERT_NE(u, nullptr);
    g.tap_room(u->x, u->y - 30);
    g.run("wait 10");
    int shown = 0, all = 0;
    for (const ob_tock_kk& m : w.each<ob_tock_kk>()) {
        ++all;
        if (m.n_kntr == num(ControlPointKind::search_post)) ++shown;
    }
    // Shows that the tap did select a soldier and bring up markers, apart from the search post
    // itself.
    EXPECT_GT(all, 0);
    EXPECT_EQ(shown, 1);
}

TEST(BuildingSearch, AWarehouseTheSquadBuildsOffersTheSearchToTheNextSoldierPicked) {
    testing::RealGame g("search-built");
    g.enter("rm_maps_102", 100);
    // A soldier to the building spot upstairs; picked again, he builds the warehouse there
    // while the markers put up for him are still on screen.
    for (const char* l : {"wait 60", "tap 860 740", "wait 5", "tap 1199 494", "wait 300", "tap 1200 490", "wait 5",
                          "tap 1370 835", "wait 20", "tap-text WAREHOUSE", "wait 700"})
        g.run(l);
    engine::World& w = g.w();
    const str_sklad* store = w.first<str_sklad>();
    // The taps above must have led to a finished warehouse, or the marker count below would say
    // nothing about the search.
    ASSERT_TRUE(store && store->Aktiv_A == 1);
    g.run("tap 740 740");  // a soldier downstairs
    g.run("wait 2");
    int search = 0;
    for (const ob_tock_kk& m : w.each<ob_tock_kk>())
        if (m.n_kntr == num(ControlPointKind::search_post)) ++search;
    EXPECT_EQ(search, 1);
}

TEST(BuildingSearch, TheSoldierWhoPlacesTheWarehouseKeepsHisMarkersWithTheSearchAmongThem) {
    testing::RealGame g("search-builder");
    g.enter("rm_maps_102", 100);
    for (const char* l : {"wait 60", "tap 860 740", "wait 5", "tap 1199 494", "wait 300", "tap 1200 490", "wait 5"})
        g.run(l);
    engine::World& w = g.w();
    // Returns the number of markers in the shown state and writes the search posts among them to
    // the reference. Markers in other states are left out, so those on their way in or out do not
    // change the count.
    const auto markers = [&](int& search) {
        int all = 0;
        search = 0;
        for (const ob_tock_kk& m : w.each<ob_tock_kk>()) {
            if (m.Aktiv_D != ob_tock_kk::shown) continue;
            ++all;
            if (m.n_kntr == num(ControlPointKind::search_post)) ++search;
        }
        return all;
    };
    int search = 0;
    const int before = markers(search);
    ASSERT_GT(before, 0);
    EXPECT_EQ(search, 0);
    g.run("tap 1370 835");
    g.run("wait 20");
    g.run("tap-text WAREHOUSE");
    g.run("wait 5");
    // Still selected, at work on the site, he is offered every post as before, and the search.
    const ob_sis_boi* battle = w.first<ob_sis_boi>();
    // The soldier must still be selected, since the markers belong to his selection.
    ASSERT_TRUE(battle && battle->aktiv_id.get());
    // Exactly one more than before: the search post was added and the total lost none of the
    // earlier posts.
    EXPECT_EQ(markers(search), before + 1);
    EXPECT_EQ(search, 1);
}

}  // namespace
}  // namespace holdout
