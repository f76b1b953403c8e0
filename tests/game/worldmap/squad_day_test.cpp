// A squad's day in the real game, by taps: out of the shelter through the guard, one leg on
// the map, a supply search, a refused leg, and the night at the point; and the corner
// buttons' glides and briefings.

#include <gtest/gtest.h>

#include "game/dialogue/dialogue_bubbles.h"

#include "game/core/sistem.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/real_game.h"
#include "game/worldmap/corner_button.h"
#include "game/worldmap/hall_figure.h"
#include "game/worldmap/map_bar.h"
#include "game/worldmap/map_controller.h"
#include "game/worldmap/map_graph.h"
#include "game/worldmap/map_node.h"
#include "game/worldmap/squad_marker.h"
#include "game/worldmap/supply_search.h"

namespace holdout {
namespace {

double stock_total(const ob_sistem& s) {
    return s.rs_mt0 + s.rs_mt1 + s.rs_mt2 + s.rs_mt3 + s.rs_xl0 + s.rs_xl1 + s.rs_xl2 + s.rs_mk0 + s.rs_tp0 + s.rs_sm0 +
           s.rs_ed0 + s.rs_vd0 + s.rs_vd1 + s.rz_pak + s.rz_bin + s.rz_tab + s.rz_map + s.rz_vtm + s.rz_pat + s.grn_A1 +
           s.drd_A1;
}

/// A new game taken by taps from the start point to the shelter at 101, and out again.
struct SquadDay {
    testing::RealGame g{"squad-day"};

    ob_sistem& s() { return sistem(g.w()); }
    void tap_node(int id) {
        const MapNode& n = *find_map_node(id);
        g.tap_room(n.x, n.y);
    }
    /// Taps a hall figure where it stands (it strolls), above its feet.
    template <class T>
    void tap_figure(const T& f) {
        g.tap_room(f.x, f.y - 50);
    }

    void reach_shelter_and_leave() {
        g.enter("rm_map_Osn", 100);
        g.run("wait 30");
        tap_node(101);  // the start point offers its one road
        g.run("wait 150");
        ASSERT_EQ(g.w().scene().name, "rm_Sheld_Osn");
        const MapNode& site = *find_map_node(101);
        ASSERT_EQ(s().shild_sv_x, site.x);
        ASSERT_EQ(s().shild_sv_y, site.y);
        g.run("wait 10");
        ob_Miss_Un_Otr* leader = g.w().first<ob_Miss_Un_Otr>();
        ASSERT_NE(leader, nullptr);
        tap_figure(*leader);
        g.run("wait 3");
        ASSERT_EQ(leader->Aktiv_otr, 1);
        ob_Miss_Un_Zdn* guard = nullptr;
        for (ob_Miss_Un_Zdn& z : g.w().each<ob_Miss_Un_Zdn>())
            if (z.ris_unbr == static_cast<double>(GiverSkin::guard)) guard = &z;
        ASSERT_NE(guard, nullptr);
        tap_figure(*guard);
        g.run("wait 20");
        g.run("tap-text Yes, we are going out");
        g.run("wait 40");
        ASSERT_EQ(g.w().scene().name, "rm_map_Osn");
    }
};

TEST(SquadDay, OutOfTheShelterOneLegASearchARefusalAndTheNight) {
    SquadDay d;
    d.reach_shelter_and_leave();
    ob_sistem& s = d.s();
    EXPECT_EQ(s.vremia, 24);
    EXPECT_GE(s.rs_tp0, 20);

    d.tap_node(102);
    d.g.run("wait 80");
    const ob_GPS_Otr* marker = d.g.w().first<ob_GPS_Otr>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->n_toh, 102);
    EXPECT_EQ(s.vremia, 12) << "the starting car's leg costs 12 hours";
    EXPECT_EQ(d.g.w().count<ob_bar_Map>(), 6);

    const double before = stock_total(s);
    d.g.run("tap-text search supplies");
    d.g.run("wait 2");
    EXPECT_EQ(s.vremia, 6);
    const ob_poisk_map* panel = d.g.w().first<ob_poisk_map>();
    ASSERT_NE(panel, nullptr);
    double paid = 0;
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(panel->stopres[k], 1);
        EXPECT_GE(panel->kres[k], 1);
        paid += panel->kres[k];
    }
    EXPECT_EQ(stock_total(s) - before, paid) << "three finds, paid at once";

    const double fuel = s.rs_tp0;
    d.g.run("tap-text continue path");
    d.g.run("wait 2");
    EXPECT_EQ(s.vremia, 6);
    EXPECT_EQ(s.rs_tp0, fuel);
    EXPECT_EQ(s.go_car, TravelMode::none);
    EXPECT_EQ(d.g.w().count<ob_bar_Map>(), 6) << "a refused leg leaves the bar open";

    d.g.run("tap-text end day");
    d.g.run("wait 3");
    EXPECT_EQ(d.g.w().scene().name, "rm_maps_102");
    EXPECT_EQ(s.vremia, 0);
}

TEST(SquadDay, ARelaunchOnTheMapLeavesThePointAsItWas) {
    SquadDay d;
    d.reach_shelter_and_leave();
    d.tap_node(102);
    d.g.run("wait 80");
    ASSERT_EQ(d.g.w().first<ob_GPS_Otr>()->n_toh, 102);
    d.g.run("relaunch");
    d.g.run("wait 200");
    ASSERT_EQ(d.g.w().scene().name, "rm_map_Osn");
    const MapNode& n = *find_map_node(102);
    const ob_osnmap_a* p = map_node_at(d.g.w(), n.x, n.y);
    ASSERT_NE(p, nullptr);
    // The relaunched location holds the defaults (aggression 100), not this point's 50.
    EXPECT_EQ(p->agresB, 0);
    EXPECT_EQ(p->resyr, 100);
    EXPECT_EQ(d.g.w().count<ob_bar_Map>(), 6) << "the day goes on at the point";
    EXPECT_EQ(d.s().vremia, 12);
}

TEST(SquadDay, ARelaunchAfterTheDaysEndRestsTheSquadOnce) {
    SquadDay d;
    d.reach_shelter_and_leave();
    d.tap_node(102);
    d.g.run("wait 80");
    d.s().dopol_xod = 2;  // two nights of regrowth pending
    d.s().S[1].EN = 10;
    d.g.run("tap-text end day");
    d.g.run("until-scene 600 rm_maps_102");
    const double points = d.s().vostan, pending = d.s().dopol_xod;
    EXPECT_EQ(points, 15) << "the guard's 10 and the day's 5";
    EXPECT_EQ(pending, 1);
    EXPECT_EQ(d.s().S[1].EN, 27) << "raised to 15, and the 12 hours left";

    // The end of the day was saved on the map, with the points, in the frame that left it: the
    // game relaunched in the night's first frame is there again, the day ended, and the only
    // way on is to end it once more.
    for (int relaunch = 1; relaunch <= 2; ++relaunch) {
        SCOPED_TRACE(relaunch);
        d.g.run("relaunch");
        d.g.run("wait 200");
        ASSERT_EQ(d.g.w().scene().name, "rm_map_Osn");
        EXPECT_EQ(d.s().vremia, 0);
        EXPECT_EQ(d.s().vostan, points);
        d.g.run("tap-text end day");
        d.g.run("until-scene 600 rm_maps_102");
        EXPECT_EQ(d.s().vostan, points) << "the day's recovery points come once";
        EXPECT_EQ(d.s().dopol_xod, pending) << "and so does its regrowth";
        EXPECT_EQ(d.s().S[1].EN, 27);
    }
}

TEST(SquadDay, MovingOnPaysTheRoadOnceThroughARelaunch) {
    SquadDay d;
    d.reach_shelter_and_leave();
    d.tap_node(102);
    d.g.run("wait 80");
    d.g.run("tap-text end day");
    d.g.run("until-scene 600 rm_maps_102");
    d.g.run("wait 100");
    d.s().aktv_exit_map = 1;  // as when the night's waves are held
    d.g.run("tap 500 835");
    d.g.run("until-text 300 move on");
    const double before = d.s().rs_tp0;
    d.g.run("tap-text move on");
    d.g.run("until-scene 600 rm_map_Osn");
    d.g.run("wait 100");
    const double fuel = d.s().rs_tp0;
    EXPECT_LT(fuel, before) << "moving on pays the road";
    EXPECT_EQ(d.g.w().count<ob_bar_Map>(), 0);

    // The game saved on the map; a relaunch there offers the paid roads again, not a bar whose
    // "continue path" would charge them a second time.
    d.g.run("relaunch");
    d.g.run("wait 200");
    ASSERT_EQ(d.g.w().scene().name, "rm_map_Osn");
    EXPECT_EQ(d.g.w().count<ob_bar_Map>(), 0);
    EXPECT_EQ(d.s().rs_tp0, fuel);
    EXPECT_EQ(d.s().go_car, TravelMode::choose_next);
    d.tap_node(104);
    d.g.run("wait 150");
    const ob_GPS_Otr* marker = d.g.w().first<ob_GPS_Otr>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->n_toh, 104);
    EXPECT_EQ(d.g.w().count<ob_bar_Map>(), 6);
    EXPECT_EQ(d.s().rs_tp0, fuel) << "the leg itself costs no more fuel";
    EXPECT_EQ(d.s().vremia, 12);
}

TEST(SquadDay, EachCornerButtonGlidesAndTheSignalsBriefOnce) {
    SquadDay d;
    d.reach_shelter_and_leave();
    d.g.run("wait 5");
    engine::World& w = d.g.w();
    ob_sistem& s = d.s();
    int signals = 0;
    for (ob_map_koordnt& b : w.each<ob_map_koordnt>()) {
        if (b.knop_kntr > 100) continue;
        SCOPED_TRACE(b.knop_kntr);
        const int kind = static_cast<int>(b.knop_kntr);
        const engine::Point at{b.x, b.y};
        d.g.tap_room(at.x, at.y);
        d.g.run("wait 1");
        if (kind >= 2) {
            ++signals;
            // The briefing pauses the map; the player reads it and answers until it closes.
            EXPECT_EQ(s.bl_koord[kind - 1], 1) << "the first tap of a kind opens its briefing";
            const ob_osn_chat* chat = w.first<ob_osn_chat>();
            ASSERT_NE(chat, nullptr);
            EXPECT_EQ(chat->N_Syget, b.Nmisng_a);
            for (int i = 1; i < 1200 && w.exists<ob_osn_chat>(); ++i) {
                d.g.run("wait 1");
                if (ob_chat_otvet* answer = w.first<ob_chat_otvet>(); answer && i % 30 == 0) answer->Aktiv_Klik = 1;
            }
            ASSERT_FALSE(w.exists<ob_osn_chat>());
            EXPECT_TRUE(w.exists<ob_map_gpkrd>()) << "and glides the view once the briefing is closed";
            d.g.run("wait 150");
            d.g.tap_room(b.x, b.y);
            d.g.run("wait 1");
            EXPECT_FALSE(w.exists<ob_osn_chat>()) << "the second tap only glides";
        }
        EXPECT_TRUE(w.exists<ob_map_gpkrd>()) << "a tap glides the view";
        d.g.run("wait 150");
    }
    EXPECT_GE(signals, 2) << "the first chapter and the first call for help are signalled";
}

}  // namespace
}  // namespace holdout
