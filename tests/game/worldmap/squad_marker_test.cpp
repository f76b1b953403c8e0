// The squad marker: handing a location back to its point, taking a point over on arrival,
// the travel orders (and their mends), the leg's hours and the driving speed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <assets/sheet_ids.h>

#include "engine/draw_list.h"
#include "game/core/sistem.h"
#include "game/core/top_bar.h"
#include "game/real_game.h"
#include "game/save/memory_folder.h"
#include "game/save/save.h"
#include "game/test_room.h"
#include "game/worldmap/map_bar.h"
#include "game/worldmap/map_camera.h"
#include "game/worldmap/map_controller.h"
#include "game/worldmap/map_graph.h"
#include "game/worldmap/map_node.h"
#include "game/worldmap/squad_marker.h"

namespace holdout {
namespace {

ob_osnmap_a& make_node(engine::World& w, int type, double x, double y) {
    switch (type) {
        case 6:
            return w.create<ob_map_6a>(x, y);
        case 7:
            return w.create<ob_map_7a>(x, y);
        case 9:
            return w.create<ob_map_9a>(x, y);
        default:
            return w.create<ob_map_3a>(x, y);
    }
}

/// Every point of the graph with its id, roads, level, aggression and temperature, as the
/// map's first frame leaves them; and the global state.
struct MarkerRoom {
    testing::TestRoom room{16.0 / 9.0, 6400, 3400};
    ob_sistem& s = room.w().create<ob_sistem>(0, 0);

    MarkerRoom() {
        for (const MapNode& n : map_nodes()) {
            ob_osnmap_a& p = make_node(room.w(), n.type, n.x, n.y);
            p.n_toh = n.id;
            p.naprA = n.roads[0];
            p.naprB = n.roads[1];
            p.naprC = n.roads[2];
            p.naprD = n.roads[3];
            p.yrovg = n.level;
            p.agresA = n.aggression;
            p.temp_map = n.temp_base;
            p.resyr = 100;
        }
        s.tip_car = VehicleType::car;
        s.n_car = 1;  // 12 hours and 16 fuel a leg
    }
    ob_osnmap_a& node(int id) {
        const MapNode& n = *find_map_node(id);
        return *map_node_at(room.w(), n.x, n.y);
    }
    ob_GPS_Otr& marker_at(int id) {
        const MapNode& n = *find_map_node(id);
        s.x_coor_car = n.x;
        s.y_coor_car = n.y;
        return room.w().create<ob_GPS_Otr>(0, 0);
    }
    /// The squad at node id with a day's hours left, ordered to choose its next road.
    ob_GPS_Otr& choosing_at(int id) {
        s.vremia = 24;
        s.go_car = TravelMode::choose_next;
        return marker_at(id);
    }
    int targets() {
        int k = 0;
        for (const ob_osnmap_a& n : room.w().each<ob_osnmap_a>()) k += n.klik_GO == 1;
        return k;
    }
};

TEST(SquadMarker, HandsBackOnlyALocationThatCameFromItsPoint) {
    struct Case {
        const char* what;
        double loc_toh;
        BattleResume resume;
        double agres;
        bool handed;
        double agresB;
    };
    // Point 102 has a base aggression of 50 and an extra 30 from an earlier battle.
    const Case cases[] = {
        {"aggression above the base stores the whole difference", 102, BattleResume::none, 140, true, 90},
        {"at the base the extra stays", 102, BattleResume::none, 50, true, 30},
        {"below the base the extra stays", 102, BattleResume::none, 20, true, 30},
        {"after a relaunch the defaults are not this point's", 0, BattleResume::none, 100, false, 30},
        {"another point's location is not handed here", 103, BattleResume::none, 140, false, 30},
        {"a resumed battle's location is this point's", 0, BattleResume::restored, 140, true, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MarkerRoom r;
        ob_osnmap_a& p = r.node(102);
        p.agresB = 30;
        p.aktiv = 0;
        r.s.loc_toh = c.loc_toh;
        r.s.akt_battle = c.resume;
        r.s.agres = c.agres;
        r.s.res_gor = 40;
        r.s.go_car = TravelMode::choose_next;  // no bar: only the hand-back is looked at
        r.marker_at(102);
        r.room.frames(1);
        EXPECT_EQ(p.agresB, c.agresB);
        EXPECT_EQ(p.resyr, c.handed ? 40 : 100);
        EXPECT_EQ(p.aktiv, c.handed ? 1 : 0);
    }
}

TEST(SquadMarker, ClearedPilesGoBackToThePointOnce) {
    MarkerRoom r;
    r.s.loc_toh = 102;
    r.s.izm_skf = 1;
    for (int k = 1; k <= 7; ++k) r.s.intr[k] = k == 3 ? 0 : 101;
    r.marker_at(102);
    r.room.frames(1);
    EXPECT_EQ(r.node(102).intr_m101_a[3], 0);
    EXPECT_EQ(r.node(102).intr_m101_a[1], 101);
    EXPECT_EQ(r.s.izm_skf, 0);
}

TEST(SquadMarker, ArrivalTakesThePointOverAndOpensOneBar) {
    MarkerRoom r;
    ob_osnmap_a& p = r.node(102);
    p.agresB = 25;
    p.resyr = 70;
    p.temp_map = 20;
    ob_GPS_Otr& m = r.marker_at(102);
    r.room.frames(1);
    EXPECT_EQ(m.n_toh, 102);
    EXPECT_EQ(r.room.w().count<ob_bar_Map>(), 6);
    EXPECT_EQ(r.s.agres, p.agresA + 25);
    EXPECT_EQ(r.s.res_gor, 70);
    EXPECT_EQ(r.s.ob_tip_st, p.ob_tip_st);
    EXPECT_EQ(r.s.KNVoln, 0);
    EXPECT_EQ(r.s.loc_toh, 102);
    EXPECT_TRUE(r.s.rs_tmp_osn >= 10 && r.s.rs_tmp_osn <= 19) << r.s.rs_tmp_osn;
    EXPECT_EQ(m.naprav[1], 101);
    EXPECT_EQ(m.naprav[3], 104);

    // A second arrival while the bar stands opens no second bar and keeps its point.
    m.n_toh = 0;
    m.load_GPS = static_cast<double>(MarkerState::arrived);
    r.room.frames(1);
    EXPECT_EQ(r.room.w().count<ob_bar_Map>(), 6);
    EXPECT_EQ(m.n_toh, 0);
}

TEST(SquadMarker, AShelterSiteTakesTheShelterUnlessAnOrderIsPending) {
    {
        MarkerRoom r;
        r.s.pers[104] = CompanionState::away_on_quest;
        r.s.bl_koord[2] = 1;
        r.marker_at(101);
        r.room.frames(1);
        const MapNode& n = *find_map_node(101);
        EXPECT_EQ(r.s.shild_sv_x, n.x);
        EXPECT_EQ(r.s.shild_sv_y, n.y);
        EXPECT_EQ(r.s.Osn_Miss, 1);
        EXPECT_EQ(r.s.Sos_Miss, 1);
        EXPECT_EQ(r.s.pers[104], CompanionState::in_shelter);
        EXPECT_EQ(r.s.bl_koord[2], 0);
        EXPECT_FALSE(r.room.w().exists<ob_bar_Map>());
    }
    {
        MarkerRoom r;
        r.s.go_car = TravelMode::choose_next;
        r.marker_at(101);
        r.room.frames(1);
        EXPECT_EQ(r.s.shild_sv_x, 0) << "leaving the shelter does not move it";
        EXPECT_FALSE(r.room.w().exists<ob_bar_Map>());
        r.room.frames(2);
        EXPECT_EQ(r.node(102).klik_GO, 1) << "the pending order is taken next";
    }
}

TEST(SquadMarker, APaidRoadStaysOrderedUntilTheSquadSetsOff) {
    // The road's fuel is paid when it is ordered: until a target is tapped, the order stays in
    // the global state (and so in any save taken meanwhile), and the roads are offered once.
    MarkerRoom r;
    ob_GPS_Otr& m = r.choosing_at(102);
    r.room.frames(3);
    EXPECT_EQ(r.targets(), 3);
    EXPECT_EQ(r.s.go_car, TravelMode::choose_next);
    EXPECT_FALSE(r.room.w().exists<ob_bar_Map>());
    r.node(103).klik_GO = 0;  // a target unmarked is not marked again by the same order
    r.room.frames(30);
    EXPECT_EQ(r.targets(), 2);
    EXPECT_EQ(r.s.go_car, TravelMode::choose_next);

    r.node(104).Aktiv_Klik = 1;
    r.room.frames(2);
    EXPECT_EQ(m.state(), MarkerState::driving);
    EXPECT_EQ(r.s.go_car, TravelMode::none) << "setting off carries the order out";
    r.room.frames(200);
    EXPECT_EQ(m.n_toh, 104);
    EXPECT_EQ(r.room.w().count<ob_bar_Map>(), 6) << "the next point opens its bar";
    EXPECT_EQ(r.s.vremia, 12);
}

TEST(SquadMarker, ALegEndsWithTheSquadOnThePointAndTheViewWhereTheDriveLeftIt) {
    // A leg ends once the marker's box reaches the point, its middle still on the road; the
    // squad then rolls onto the point, where a relaunch would place it, and is not left
    // standing between two points. The view does not follow that last roll.
    MarkerRoom r;
    ob_sis_map& view = r.room.w().create<ob_sis_map>(0, 0);
    ob_GPS_Otr& m = r.choosing_at(102);
    r.room.frames(3);
    r.node(104).Aktiv_Klik = 1;
    r.room.frames(2);
    ASSERT_EQ(m.state(), MarkerState::driving);
    int frames = 0;
    while (m.state() == MarkerState::driving && frames++ < 400) r.room.frames(1);
    const ob_osnmap_a& to = r.node(104);
    EXPECT_GT(std::hypot(m.x - to.x, m.y - to.y), 10) << "the leg ends with the box on the point";
    const double view_x = view.x, view_y = view.y;
    r.room.frames(20);
    EXPECT_EQ(m.x, to.x);
    EXPECT_EQ(m.y, to.y);
    EXPECT_EQ(view.x, view_x);
    EXPECT_EQ(view.y, view_y);
    EXPECT_EQ(m.n_toh, 104);
    EXPECT_EQ(r.s.vremia, 12);
}

TEST(SquadMarker, ACampaignSavedOnTheWayHasTheLegStillToDrive) {
    // A leg's hours are paid on arrival. A save on the way (a reward taken, a squad healed)
    // that put the squad at the leg's end would let a relaunch arrive there with the hours
    // never paid: the save keeps it where the leg began, its paid order pending.
    struct Case {
        const char* name;
        TravelMode order;
        int tapped;  // the target tapped, 0 for a drive straight back to the shelter
    };
    for (const Case c : {Case{"a road", TravelMode::choose_next, 104},
                         Case{"back to the shelter", TravelMode::return_to_shelter, 0}}) {
        SCOPED_TRACE(c.name);
        MarkerRoom r;
        const MapNode& shelter = *find_map_node(101);
        r.s.shild_sv_x = shelter.x;
        r.s.shild_sv_y = shelter.y;
        r.s.vremia = 24;
        r.s.go_car = c.order;
        ob_GPS_Otr& m = r.marker_at(102);
        r.room.frames(3);
        if (c.tapped) r.node(c.tapped).Aktiv_Klik = 1;
        r.room.frames(4);
        ASSERT_EQ(m.state(), MarkerState::driving);
        const double to_x = r.s.x_coor_car, to_y = r.s.y_coor_car;

        testing::MemoryFolder disk;
        engine::Storage st{"save", disk};
        save_campaign(st, r.s);
        EXPECT_EQ(r.s.x_coor_car, to_x) << "the save changes nothing of the drive";
        EXPECT_EQ(r.s.y_coor_car, to_y);
        EXPECT_EQ(r.s.go_car, TravelMode::none);
        auto saved = std::make_unique<ob_sistem>();
        s_load_mps(st, *saved);
        EXPECT_EQ(saved->x_coor_car, find_map_node(102)->x);
        EXPECT_EQ(saved->y_coor_car, find_map_node(102)->y);
        EXPECT_EQ(saved->go_car, c.order);
        EXPECT_EQ(saved->vremia, 24);

        // Relaunched on that save, the squad sets off again and pays the leg once it is driven.
        r.room.w().destroy(m);
        r.room.frames(1);
        r.s.go_car = saved->go_car;
        r.marker_at(102);
        r.room.frames(3);
        EXPECT_FALSE(r.room.w().exists<ob_bar_Map>()) << "no bar asks for the fuel again";
        if (c.tapped) {
            EXPECT_EQ(r.node(c.tapped).klik_GO, 1);
            r.node(c.tapped).Aktiv_Klik = 1;
        }
        r.room.frames(300);
        EXPECT_EQ(r.s.vremia, 12);
        save_campaign(st, r.s);
        s_load_mps(st, *saved);
        EXPECT_EQ(saved->x_coor_car, to_x) << "once arrived, the squad is saved where it arrived";
        EXPECT_EQ(saved->vremia, 12);
    }
}

TEST(SquadMarker, ATapOnAPointNotOfferedIsRefusedAndShowsWhereTheSquadStandsAndWhereItCanGo) {
    // A tap on a point that is not offered moves nothing and plays nothing, on the squad's own
    // point as on one out of reach: it is refused where it was tapped, and the ring and the nod
    // of the offered points' arrows say why: the squad goes one road at a time from where it
    // stands. A ring alone on the squad's own point read as no answer at all.
    MarkerRoom r;
    ob_GPS_Otr& m = r.choosing_at(102);
    r.room.frames(3);
    ASSERT_EQ(r.targets(), 3);
    for (const int id : {102, 201}) {
        SCOPED_TRACE(id);
        r.s.refusal_mark = RefusalMark{};
        r.s.Klass_4 = 0;
        r.node(id).Aktiv_Klik = 1;
        r.room.frames(1);
        EXPECT_GT(m.ping, 0);
        EXPECT_TRUE(r.s.refusal_mark.showing());
        r.room.frames(10);
        EXPECT_GT(m.offer_nod_scale(), 1) << "the offered arrows swell";
        EXPECT_EQ(r.s.Klass_4, 0);
        EXPECT_EQ(m.state(), MarkerState::idle);
        EXPECT_EQ(r.targets(), 3);
        r.room.frames(80);
        EXPECT_EQ(m.ping, 0) << "the ring fades out";
        EXPECT_EQ(m.offer_nod_scale(), 1) << "the arrows come back to rest";
    }
}

TEST(SquadMarker, WhileItsRoadsAreOfferedTheSquadsOwnPointKeepsItsLook) {
    // The points the squad cannot take stand back while it chooses, but not the one it stands
    // on: dimmed, it left the pin looking as if the squad stood between two points.
    MarkerRoom r;
    ob_GPS_Otr& m = r.choosing_at(102);
    r.room.frames(3);
    r.node(104).Aktiv_Klik = 1;
    r.room.frames(300);
    ASSERT_EQ(m.n_toh, 104);
    r.s.go_car = TravelMode::choose_next;  // "continue path"
    r.room.frames(3);
    ASSERT_EQ(m.roads_offered, 1);
    for (int id : {102, 104, 101}) r.node(id).aktiv = 1;
    auto tint_of = [&](int id) {
        engine::DrawList list = testing::drawn(r.node(id));
        for (const engine::DrawRequest& q : list.requests())
            if (q.kind == engine::DrawRequest::Kind::sprite && q.sprite.sheet == sheets::map_node) return q.sprite;
        ADD_FAILURE() << id << " drew no point";
        return engine::SpriteRequest{};
    };
    const engine::SpriteRequest own = tint_of(104), offered = tint_of(102), other = tint_of(101);
    EXPECT_EQ(own.tint, engine::Color::white());
    EXPECT_EQ(own.alpha, offered.alpha);
    EXPECT_NE(other.tint, engine::Color::white()) << "a point out of reach still stands back";
}

TEST(SquadMarker, ThePinStaysWholeBelowTheTopBar) {
    // A view dragged until the squad's point is close under the top bar, or under it, would put
    // the pin under the bar: it hangs from the point then, its tip still at the point's ring,
    // and from the bar's edge where that place on the ring is under the bar too. It stays there
    // whole while the point is up to a pin's length past the view's top edge (a glide to a
    // signal left the view at rest with the pin cut in half by the bar), then fades out.
    MarkerRoom r;
    ob_GPS_Otr& m = r.marker_at(102);
    r.room.frames(3);
    const double bar = top_bar_height;
    struct Case {
        double point_below_bar;  // the point's distance below the bar's edge (less than -bar: past the view's top)
        double alpha_below;      // the pin drawn fainter than this (2: no fainter than usual; 0: not drawn)
    };
    for (const Case k : {Case{300, 2}, Case{60, 2}, Case{10, 2}, Case{-20, 2}, Case{-40, 2}, Case{-70, 2},
                         Case{-130, 2}, Case{-160, 0.9}, Case{-200, 0}, Case{-600, 0}}) {
        SCOPED_TRACE(k.point_below_bar);
        r.room.w().camera().x = m.x - 800;
        r.room.w().camera().y = m.y - bar - k.point_below_bar;
        engine::DrawList list = testing::drawn(m);
        const engine::DrawRequest* pin = nullptr;
        for (const engine::DrawRequest& q : list.requests())
            if (q.kind == engine::DrawRequest::Kind::sprite && q.sprite.sheet == sheets::squad_pin) pin = &q;
        if (k.alpha_below == 0) {
            EXPECT_EQ(pin, nullptr) << "a pin far from its point, which is out of the view";
            EXPECT_FALSE(m.pin_box().overlaps(r.room.w().camera().view())) << "nothing is there to tap";
            continue;
        }
        ASSERT_NE(pin, nullptr);
        if (k.alpha_below < 2) {
            EXPECT_LT(pin->sprite.alpha, k.alpha_below);
            EXPECT_GT(pin->sprite.alpha, 0);
        } else {
            EXPECT_GE(pin->sprite.alpha, 0.75);
        }
        const engine::Rect cover = engine::request_cover(*pin, testing::baked_data().sheets);
        EXPECT_GE(cover.top, r.room.w().camera().y + bar) << "nothing of it under the bar";
        const double seen_point_y = std::max(m.y, r.room.w().camera().y + bar);
        EXPECT_LT(std::abs((cover.top + cover.bottom) / 2 - seen_point_y), 110) << "the pin stays by its point";
        EXPECT_EQ(pin->sprite.scale_y < 0, k.point_below_bar < 100) << "upright where there is room";
    }
}

TEST(SquadMarker, TheStartPointOffersItsRoadInsteadOfABar) {
    MarkerRoom r;
    r.s.vremia = 0;  // a squad out of hours still has its way on
    r.marker_at(start_node);
    r.room.frames(3);
    EXPECT_FALSE(r.room.w().exists<ob_bar_Map>());
    EXPECT_EQ(r.node(101).klik_GO, 1);
    EXPECT_EQ(r.targets(), 1);
}

TEST(SquadMarker, DrivingBackWithoutAShelterChoosesTheWayInstead) {
    MarkerRoom r;
    r.s.go_car = TravelMode::return_to_shelter;
    ob_GPS_Otr& m = r.marker_at(103);
    r.room.frames(3);
    EXPECT_NE(m.state(), MarkerState::driving) << "no drive to the map's corner";
    EXPECT_EQ(r.s.go_car, TravelMode::choose_next) << "a road order, pending until the squad sets off";
    EXPECT_EQ(r.node(102).klik_GO, 1);
    EXPECT_EQ(r.node(105).klik_GO, 1);

    MarkerRoom with_shelter;
    const MapNode& home = *find_map_node(101);
    with_shelter.s.shild_sv_x = home.x;
    with_shelter.s.shild_sv_y = home.y;
    with_shelter.s.go_car = TravelMode::return_to_shelter;
    ob_GPS_Otr& m2 = with_shelter.marker_at(103);
    with_shelter.room.frames(3);
    EXPECT_EQ(m2.state(), MarkerState::driving);
    EXPECT_EQ(with_shelter.s.x_coor_car, home.x);
}

TEST(SquadMarker, TheDriveHomeShowsItsWayAndSaysWhereTheSquadGoes) {
    // After an evacuation the squad drives straight across the land to the shelter, off the
    // roads, with no bar and no point to tap: the pin was seen adrift between the points with
    // nothing to say what went on. The shelter draws the way to the pin's tip, and the day's
    // plate says where the squad goes; both go once it is there.
    MarkerRoom r;
    const MapNode& home = *find_map_node(101);
    r.s.shild_sv_x = home.x;
    r.s.shild_sv_y = home.y;
    r.s.vremia = 24;
    r.s.day = 5;
    r.s.go_car = TravelMode::return_to_shelter;
    for (ob_osnmap_a& n : r.room.w().each<ob_osnmap_a>()) n.aktiv = 1;
    ob_GPS_Otr& m = r.marker_at(105);
    const auto ways_home = [&] {
        const engine::Point tip = m.pin_tip();
        int found = 0;
        for (const engine::DrawRequest& d : r.room.w().draw_list().requests())
            if (d.kind == engine::DrawRequest::Kind::line && d.line.x1 == home.x && d.line.y1 == home.y &&
                std::abs(d.line.x2 - tip.x) < 1e-9 && std::abs(d.line.y2 - tip.y) < 1e-9)
                ++found;
        return found;
    };
    const auto plate_texts = [&] {
        engine::DrawList list;
        engine::Draw d(list, testing::baked_data().sheets, testing::baked_data().fonts);
        draw_road_choice_plate(d, r.room.w());
        std::vector<std::string> out;
        for (const engine::DrawRequest& q : list.requests())
            if (q.kind == engine::DrawRequest::Kind::text) out.push_back(q.text.text);
        return out;
    };
    r.room.frames(12);
    ASSERT_EQ(m.state(), MarkerState::driving);
    ASSERT_TRUE(m.drives_home());
    EXPECT_EQ(ways_home(), 2) << "the way home, drawn as a target's road";
    EXPECT_GT(r.node(101).depth, r.node(104).depth) << "beneath the points it crosses";
    // The view rides with the pin; points pass under the plate, which stays.
    r.room.w().camera().x = home.x - 250;
    r.room.w().camera().y = home.y - 200;
    r.room.frames(1);
    const auto plate = road_choice_plate(r.room.w());
    ASSERT_TRUE(plate.has_value());
    const std::vector<std::string> texts = plate_texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "DAY - 5#time left  24:00");
    EXPECT_NE(texts[1].find("back to the shelter"), std::string::npos) << texts[1];
    EXPECT_TRUE(plate->contains(home.x, home.y + 60)) << "a point's values under it leave it in place";

    r.room.frames(120);
    EXPECT_NE(m.state(), MarkerState::driving);
    EXPECT_FALSE(m.drives_home());
    EXPECT_EQ(ways_home(), 0);
    EXPECT_TRUE(plate_texts().empty());

    // A leg to a tapped point draws no way home, and its plate has gone with the choice.
    MarkerRoom road;
    ob_GPS_Otr& leg = road.choosing_at(102);
    road.room.frames(3);
    road.node(104).Aktiv_Klik = 1;
    road.room.frames(4);
    ASSERT_EQ(leg.state(), MarkerState::driving);
    EXPECT_FALSE(leg.drives_home());
    EXPECT_FALSE(road_choice_plate(road.room.w()).has_value());
}

TEST(SquadMarker, AShipWithNowhereToSailGoesOnByRoad) {
    MarkerRoom r;
    r.s.go_car = TravelMode::ship;
    r.node(108).aktiv = 1;  // only the port it stands on is opened
    ob_GPS_Otr& m = r.marker_at(108);
    r.room.frames(3);
    EXPECT_EQ(m.rashodx, 0);
    EXPECT_GT(r.targets(), 0) << "its roads are offered";
    for (const ob_osnmap_a& n : r.room.w().each<ob_osnmap_a>()) EXPECT_EQ(n.aktport, 0);

    MarkerRoom r2;
    r2.s.go_car = TravelMode::ship;
    r2.node(108).aktiv = 1;
    r2.node(201).aktiv = 1;  // another opened port
    ob_GPS_Otr& m2 = r2.marker_at(108);
    r2.room.frames(3);
    EXPECT_EQ(m2.rashodx, 12);
    EXPECT_EQ(r2.node(201).klik_GO, 1);
}

TEST(SquadMarker, AnOfferedPlacesLineRunsBeneathThePoints) {
    // The line from an offered airport to the squad was drawn over the point the squad stands
    // on, through its disc and the figures on its plates. The map makes the marker before its
    // points, so the points' roads handed over on arrival reached them in the same step as the
    // plane's call and put the target back among the others.
    testing::TestRoom room{16.0 / 9.0, 6400, 3400};
    ob_sistem& s = room.w().create<ob_sistem>(0, 0);
    s.vremia = 24;
    s.go_car = TravelMode::plane;
    s.x_coor_car = find_map_node(110)->x;
    s.y_coor_car = find_map_node(110)->y;
    room.w().create<ob_GPS_Otr>(0, 0);
    for (const MapNode& n : map_nodes()) {
        ob_osnmap_a& p = make_node(room.w(), n.type, n.x, n.y);
        p.n_toh = n.id;
        p.naprA = n.roads[0];
        p.naprB = n.roads[1];
        p.yrovg = n.level;
        p.resyr = 100;
        p.aktiv = n.id == 110 || n.id == 206 ? 1 : 0;
    }
    // The view on the airport: a point out of it draws no values.
    room.w().camera().x = find_map_node(110)->x - 800;
    room.w().camera().y = find_map_node(110)->y - 450;
    room.frames(5);
    ob_osnmap_a& from = *map_node_at(room.w(), find_map_node(110)->x, find_map_node(110)->y);
    ob_osnmap_a& to = *map_node_at(room.w(), find_map_node(206)->x, find_map_node(206)->y);
    ASSERT_EQ(to.klik_GO, 1);
    const auto& drawn = room.w().draw_list().requests();
    std::ptrdiff_t line = -1, departure = -1;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const engine::DrawRequest& d = drawn[i];
        if (d.kind == engine::DrawRequest::Kind::line && line < 0) line = static_cast<std::ptrdiff_t>(i);
        if (d.kind == engine::DrawRequest::Kind::text && d.text.text.find('%') != std::string::npos &&
            std::abs(d.text.layout.anchor_x - (from.x + 20)) < 1)
            departure = static_cast<std::ptrdiff_t>(i);
    }
    ASSERT_GE(line, 0) << "the offered airport draws its line to the squad";
    ASSERT_GE(departure, 0) << "the airport the squad stands on shows its values";
    EXPECT_LT(line, departure);
}

TEST(SquadMarker, EveryOfferedPlaceShowsTheHoursItsLegWillTake) {
    // A squad leaving a location chooses its next place with no bar open, so the leg's cost
    // was seen nowhere until the squad had arrived. A ship or plane leg takes its own hours,
    // not the vehicle's.
    MarkerRoom r;
    ob_GPS_Otr& m = r.choosing_at(102);
    r.room.frames(5);
    ASSERT_GT(r.targets(), 0);
    // The view on the squad, its roads' ends in sight.
    r.room.w().camera().x = m.x - 800;
    r.room.w().camera().y = m.y - 450;
    for (const double fare : {0.0, 6.0}) {
        m.rashodx = fare;
        r.room.frames(1);
        const std::string hours = fare == 0 ? "-12:00" : "-6:00";
        SCOPED_TRACE(hours);
        for (const ob_osnmap_a& n : r.room.w().each<ob_osnmap_a>()) {
            int shown = 0;
            for (const engine::DrawRequest& d : r.room.w().draw_list().requests())
                if (d.kind == engine::DrawRequest::Kind::text && d.text.text.find(":00") != std::string::npos &&
                    std::abs(d.text.layout.anchor_x - n.x) < 1 && std::abs(d.text.layout.anchor_y - n.y) < 80) {
                    EXPECT_EQ(d.text.text, hours);
                    ++shown;
                }
            EXPECT_EQ(shown, n.klik_GO == 1 ? 1 : 0) << "point " << n.n_toh;
        }
    }
    // Out of the view a target takes its hours with it, as its values go, rather than leave
    // them under the top bar over another's.
    r.room.w().camera().y = m.y + 1000;
    r.room.frames(1);
    for (const engine::DrawRequest& d : r.room.w().draw_list().requests())
        if (d.kind == engine::DrawRequest::Kind::text) {
            EXPECT_EQ(d.text.text.find(":00"), std::string::npos);
        }
}

TEST(SquadMarker, AnOfferedPlacesHoursStepAsideOfASignalOverIt) {
    // A signal standing on an offered place put its ring over the hours' plate, so that only
    // a corner of "-12:00" showed. The hours step aside of the ring, to the left when the
    // view's right edge leaves no room.
    MarkerRoom r;
    r.s.vremia = 24;
    r.s.go_car = TravelMode::choose_next;
    r.s.x_coor_car = find_map_node(102)->x;
    r.s.y_coor_car = find_map_node(102)->y;
    // The map brings its own squad marker.
    auto& map = r.room.w().create<ob_load_map>(0, 0);
    map.start_load = 2;
    map.load_signal = 0;
    r.room.frames(5);
    const ob_osnmap_a* target = nullptr;
    for (const ob_osnmap_a& n : r.room.w().each<ob_osnmap_a>())
        if (n.klik_GO == 1) target = &n;
    ASSERT_NE(target, nullptr);
    map.sos = {target->x, target->y, 5};
    engine::Camera& cam = r.room.w().camera();
    for (const double room_right : {800.0, 60.0}) {
        SCOPED_TRACE(room_right);
        cam.x = target->x + room_right - cam.view().width();
        cam.y = target->y - 450;
        r.room.frames(1);
        ASSERT_EQ(target->klik_GO, 1);
        const engine::Rect view = cam.view();
        int shown = 0;
        for (const engine::DrawRequest& d : r.room.w().draw_list().requests()) {
            if (d.kind != engine::DrawRequest::Kind::text || d.text.text != "-12:00") continue;
            const double hx = d.text.layout.anchor_x, hy = d.text.layout.anchor_y;
            if (std::abs(hx - target->x) > 150 || std::abs(hy - target->y) > 80) continue;
            ++shown;
            const engine::Rect plate{hx - 36.8, hy - 12, hx + 36.8, hy + 12};
            for (const engine::Rect& ring : map.signal_reaches()) EXPECT_FALSE(plate.overlaps(ring));
            EXPECT_LE(plate.right, view.right);
            if (room_right < 100) {
                EXPECT_LT(hx, target->x);
            }
        }
        EXPECT_EQ(shown, 1);
    }
}

TEST(SquadMarker, APaidFareStaysOrderedUntilTheSquadSetsOff) {
    // The ship's or plane's fare is paid on leaving the location: until a port or airport is
    // tapped the order stays in the global state (and so in any save taken meanwhile), each
    // call is answered once, and a new marker (a relaunch) offers the same places again.
    struct Case {
        TravelMode mode;
        int from, to;
        double hours;
    };
    for (const Case c : {Case{TravelMode::ship, 108, 201, 12}, Case{TravelMode::plane, 110, 206, 6}}) {
        SCOPED_TRACE(c.from);
        MarkerRoom r;
        r.s.vremia = 24;
        r.s.go_car = c.mode;
        r.node(c.from).aktiv = 1;
        r.node(c.to).aktiv = 1;
        ob_GPS_Otr& m = r.marker_at(c.from);
        r.room.frames(3);
        EXPECT_EQ(r.targets(), 1);
        EXPECT_EQ(r.node(c.to).klik_GO, 1);
        EXPECT_EQ(m.rashodx, c.hours);
        EXPECT_EQ(r.s.go_car, c.mode);
        EXPECT_FALSE(r.room.w().exists<ob_bar_Map>());
        r.node(c.to).klik_GO = 0;  // a target unmarked is not marked again by the same call
        r.room.frames(30);
        EXPECT_EQ(r.targets(), 0);
        EXPECT_EQ(r.s.go_car, c.mode);

        // The game relaunched here: a fresh marker offers the paid fare's places again.
        r.room.w().destroy(m);
        r.room.frames(1);
        ob_GPS_Otr& again = r.marker_at(c.from);
        r.room.frames(3);
        EXPECT_EQ(r.node(c.to).klik_GO, 1);
        EXPECT_EQ(again.rashodx, c.hours);
        EXPECT_FALSE(r.room.w().exists<ob_bar_Map>());

        r.node(c.to).Aktiv_Klik = 1;
        r.room.frames(2);
        EXPECT_EQ(again.state(), MarkerState::driving);
        EXPECT_EQ(r.s.go_car, TravelMode::none) << "setting off carries the order out";
        EXPECT_EQ(r.targets(), 0) << "no place stays offered during the journey";
        r.room.frames(1500);
        EXPECT_EQ(again.n_toh, c.to);
        EXPECT_EQ(r.s.vremia, 24 - c.hours);
        EXPECT_EQ(r.room.w().count<ob_bar_Map>(), 6) << "the place reached opens its bar";
    }
}

TEST(SquadMarker, AShipLegCostsTwelveHoursAndTheNextRoadLegTheCars) {
    MarkerRoom r;
    ob_GPS_Otr& m = r.choosing_at(102);
    r.room.frames(2);
    EXPECT_EQ(m.taim_car, 12);
    EXPECT_EQ(m.topl_car, 16);
    m.rashodx = 12;
    const MapNode& to = *find_map_node(103);
    r.s.x_coor_car = to.x;
    r.s.y_coor_car = to.y;
    m.load_GPS = static_cast<double>(MarkerState::driving);
    r.room.frames(120);
    EXPECT_EQ(r.s.vremia, 12);
    EXPECT_EQ(m.rashodx, 0);
}

TEST(SquadMarker, BrakesToACrawlNearItsTarget) {
    MarkerRoom r;
    r.s.go_car = TravelMode::choose_next;
    ob_GPS_Otr& m = r.marker_at(102);
    r.room.frames(2);
    // 100 px short of the target, between points.
    r.s.x_coor_car = m.x + 120;
    r.s.y_coor_car = m.y;
    m.skor = 5.2;
    m.load_GPS = static_cast<double>(MarkerState::driving);
    r.room.frames(1);
    EXPECT_DOUBLE_EQ(m.skor, 4.45);
    r.room.frames(1);
    EXPECT_DOUBLE_EQ(m.skor, 4.45);
}

TEST(SquadMarker, OutdoorBaseByTemperature) {
    struct Case {
        double t, low, high;
    };
    const Case cases[] = {{20, 10, 19}, {-20, -19, -10}, {10, 5, 14}, {0, -5, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const double a = outdoor_base(c.t, 10, [](double n) { return n; });
        const double b = outdoor_base(c.t, 10, [](double) { return 1.0; });
        EXPECT_EQ(std::min(a, b), c.low);
        EXPECT_EQ(std::max(a, b), c.high);
    }
}

}  // namespace
}  // namespace holdout
